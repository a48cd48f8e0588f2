// The side panel: banner, move list and the pictures of whose turn it is and what kind of
// player that side is. The game controller fills it through the operations below.
#pragma once

#include "platform/framework/Framework.h"
#include "app/MoveListBox.h"
#include "app/PanelSeparator.h"

class CQdpStatsView : public CFormView {
    DECLARE_DYNCREATE(CQdpStatsView)
public:
    CQdpStatsView();
    ~CQdpStatsView() override;

    void ResetMoves();
    void AddMove(LPCTSTR lpszMove);
    void AddMoveEx(LPCTSTR lpszMove, BOOL bRedraw);
    void SelectMove(int n);
    void RedrawMoves();
    void RemoveLastMove();
    void ShowTurn(int nSide);
    void ShowPlayerType(int nType);

    CMoveListBox& MoveList() { return m_wndMoveList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    HBITMAP m_hbmBanner = nullptr;
    HBITMAP m_hbmBlackTurn = nullptr;
    HBITMAP m_hbmWhiteTurn = nullptr;
    HBITMAP m_hbmComputer = nullptr;
    HBITMAP m_hbmHuman = nullptr;
    HBITMAP m_hbmRemote = nullptr;
    HBITMAP m_hbmBlank = nullptr;
    CRect m_rcPlayerType;
    CRect m_rcTurn;
    int m_nPlayerTypeShown = 0;
    int m_nTurnShown = -1;
    CMoveListBox m_wndMoveList;
    CPanelSeparator m_wndSeparatorTop;
    CPanelSeparator m_wndSeparatorBottom;
};
