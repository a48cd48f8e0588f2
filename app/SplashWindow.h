// The picture shown at start-up while the main window is still hidden.
#pragma once

#include "platform/framework/Framework.h"

constexpr UINT TIMER_ID_SPLASH = 1;

class CSplashWindow : public CWnd {
public:
    ~CSplashWindow() override;

    static void Enable(BOOL bEnable);
    static void Show(CWnd* pParentWnd);
    static BOOL FilterAppMessage(MSG* pMsg);
    static BOOL IsOver();
    static BOOL IsOpen() { return s_pSplash != nullptr; }

    BOOL Create(CWnd* pParentWnd);
    void Hide();
    CPalette* SetPalettePtr(CPalette* pPalette);

protected:
    CSplashWindow() = default;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    DECLARE_MESSAGE_MAP()

private:
    friend struct SplashTestAccess;  // lets the tests open the splash more than once per run

    CPalette m_palette;
    CPalette* m_pPalette = nullptr;
    CBitmap m_bitmap;

    static BOOL s_bEnabled;
    static CSplashWindow* s_pSplash;
    static UINT s_nShown;
    static BOOL s_bOver;
};

// Shows the hidden main window at its saved placement, or normally when none applies.
void ShowMainWindowAtPlacement();
