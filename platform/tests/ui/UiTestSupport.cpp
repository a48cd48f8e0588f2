/*
 * Sets up the framework once for the test program and supplies a message pump and an owner window.
 * The global application object comes first; the other helpers reach it through AfxGetApp().
 */
#include "UiTestSupport.h"

int g_nMessageBoxes = 0;

namespace {

// Settings under HKCU\Software\QdpUiTests\QdpUiTests; message boxes (reported exceptions)
// are counted instead of waiting for a user.
class CUiTestApp : public CWinApp {
public:
    CUiTestApp() : CWinApp("QdpUiTests") {
        AfxWinInit(::GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOW);
        SetRegistryKey("QdpUiTests");
    }
    int DoMessageBox(LPCSTR, UINT, UINT) override {
        ++g_nMessageBoxes;
        return IDOK;
    }
};

// Constructed before main runs, so the framework is initialised before the first test.
CUiTestApp theApp;

}  // namespace

void PumpPending() {
    for (int round = 0; round < 50; ++round) {
        MSG msg;
        bool bAny = false;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            bAny = true;
            if (!AfxGetApp()->PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
            }
        }
        // A pass that finds the queue empty ends the pumping.
        if (!bAny) return;
    }
}

CTestOwnerWnd::CTestOwnerWnd() {
    CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
             CRect(10, 10, 410, 310), nullptr, 0);
    AfxGetApp()->m_pMainWnd = this;
}

CTestOwnerWnd::~CTestOwnerWnd() {
    // Cleared only if it still points here, so a main window set later is kept.
    if (AfxGetApp()->m_pMainWnd == this) AfxGetApp()->m_pMainWnd = nullptr;
    DestroyWindow();
}
