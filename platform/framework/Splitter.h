// A static splitter: a fixed grid of panes (one view each) separated by split bars that the
// user may drag. Pane (row, col) has the id AFX_IDW_PANE_FIRST + row * 16 + col.
#pragma once

#include "platform/framework/Core.h"
#include "platform/framework/Wnd.h"
#include <vector>

struct CCreateContext;

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd() = default;
    ~CSplitterWnd() override = default;

    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // Creates pane (row, col) as a view of the class; sizeInit gives the column's and row's
    // ideal size. FALSE when the view cannot be made or its window not created.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit,
                            CCreateContext* pContext);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_cols.size()); }
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
    // Lays the panes out again from the ideal sizes.
    virtual void RecalcLayout();

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    struct RowColInfo {
        int nIdealSize = 0;
        int nMinSize = 0;
        int nCurSize = 0;
    };
    std::vector<RowColInfo> m_rows;
    std::vector<RowColInfo> m_cols;

    // Each pane is framed by a sunken border; split bars of this width lie between the frames.
    static constexpr int kBorder = 2;
    static constexpr int kBar = 3;

private:
    struct BarHit {
        bool bColumn;
        int nIndex;  // the row or column before the bar
    };
    bool HitTestBar(CPoint point, BarHit& hit) const;
    void SetSplitCursor(const BarHit* hit) const;
    static void Distribute(std::vector<RowColInfo>& infos, int nTotal);

    bool m_bTracking = false;
    BarHit m_tracked{};
    int m_nTrackOffset = 0;  // pointer position minus the dragged bar's leading edge
};
