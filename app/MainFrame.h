// The program's top-level window: toolbar, status bar, the fixed splitter with the side panel
// and the board view, the turn timer, the three window sizes and the quit question.
#pragma once

#include <optional>

#include "platform/framework/Framework.h"
#include "app/FixedSplitterWnd.h"
#include "app/WindowSizes.h"
#include "graphics/QdpFont.h"

constexpr UINT TIMER_ID_TURN = 2;
constexpr UINT WM_USER_402 = WM_USER + 2;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL RestoreWindowPlacement();
    BOOL SaveWindowPlacement();

    void SetSizeMode(int nMode) { m_nSizeMode = nMode; }
    int GetSizeMode() const { return m_nSizeMode < 0 ? SIZE_SMALL : m_nSizeMode; }

    void SetStatusText(LPCTSTR lpszText, int nPane, BOOL bUpdate);
    BOOL EnableToolBar(BOOL bEnable);
    CPalette* SetPalette(CPalette* pPalette);

    afx_msg void OnClose();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg LRESULT OnUserMessage402(WPARAM wParam, LPARAM lParam);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnEnterSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnEnterMenuLoop(BOOL bIsTrackPopupMenu);
    afx_msg void OnExitMenuLoop(BOOL bIsTrackPopupMenu);
    afx_msg void OnFileOpen();
    afx_msg LRESULT OnMusicEnded(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CQdpFont m_font;
    CFixedSplitterWnd m_wndSplitter;
    int m_nSizeMode = SIZE_SMALL;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    UINT_PTR m_nTimerId = 0;
    BOOL m_bInactive = TRUE;
    CPalette* m_pPalette = nullptr;
    // Where the window and the pointer were when the border drag under way began, and its
    // size class then.
    std::optional<BorderDrag> m_drag;
    int m_nSizeModeAtDragStart = SIZE_SMALL;
};

// The main frame, or null before it exists.
CMainFrame* QdpMainFrame();
