// The shell's open of a document in a running copy: a DDE conversation with the main frame on
// the service named after the program and the topic "system", whose execute command is
// [open("path")].
#include "platform/framework/FrameWnd.h"
#include "platform/framework/WinApp.h"

namespace {
// The receiver of an acknowledgement frees its atoms: it gets references of its own.
ATOM AddAtomReference(ATOM atom) {
    char szName[MAX_PATH];
    return GlobalGetAtomNameA(atom, szName, sizeof szName) ? GlobalAddAtomA(szName) : 0;
}
}  // namespace

LRESULT CFrameWnd::OnDDEInitiate(WPARAM wParam, LPARAM lParam) {
    CWinApp* pApp = AfxGetApp();
    const ATOM atomService = LOWORD(lParam);
    const ATOM atomTopic = HIWORD(lParam);
    if (pApp && pApp->m_atomApp && (atomService == 0 || atomService == pApp->m_atomApp) &&
        (atomTopic == 0 || atomTopic == pApp->m_atomSystemTopic)) {
        ::SendMessageA(reinterpret_cast<HWND>(wParam), WM_DDE_ACK, reinterpret_cast<WPARAM>(m_hWnd),
                       MAKELPARAM(AddAtomReference(pApp->m_atomApp),
                                  AddAtomReference(pApp->m_atomSystemTopic)));
    }
    return 0;
}

LRESULT CFrameWnd::OnDDEExecute(WPARAM wParam, LPARAM lParam) {
    UINT_PTR uiUnused = 0;
    UINT_PTR uiData = 0;
    UnpackDDElParam(WM_DDE_EXECUTE, lParam, &uiUnused, &uiData);
    const auto hData = reinterpret_cast<HGLOBAL>(uiData);
    CString strCommand;
    if (const auto* lpsz = static_cast<LPCSTR>(::GlobalLock(hData))) {
        // the command is outside input: never read past the memory block
        strCommand = CString(lpsz, static_cast<int>(strnlen(lpsz, ::GlobalSize(hData))));
        ::GlobalUnlock(hData);
    }
    // acknowledged before it runs, as the protocol asks
    ::PostMessageA(reinterpret_cast<HWND>(wParam), WM_DDE_ACK, reinterpret_cast<WPARAM>(m_hWnd),
                   ReuseDDElParam(lParam, WM_DDE_EXECUTE, WM_DDE_ACK, 0x8000, uiData));
    if (!IsWindowEnabled()) return 0;  // a modal dialog is up
    if (CWinApp* pApp = AfxGetApp()) pApp->OnDDECommand(strCommand.GetBuffer(0));
    return 0;
}

LRESULT CFrameWnd::OnDDETerminate(WPARAM wParam, LPARAM lParam) {
    ::PostMessageA(reinterpret_cast<HWND>(wParam), WM_DDE_TERMINATE,
                   reinterpret_cast<WPARAM>(m_hWnd), lParam);
    return 0;
}

BOOL CWinApp::OnDDECommand(LPSTR lpszCommand) {
    CString strCommand = lpszCommand;
    const char szOpen[] = "[open(\"";
    if (strCommand.Left(static_cast<int>(sizeof szOpen - 1)) != szOpen) return FALSE;
    strCommand = strCommand.Mid(static_cast<int>(sizeof szOpen - 1));
    const int nQuote = strCommand.Find('"');
    if (nQuote < 0) return FALSE;
    strCommand = strCommand.Left(nQuote);

    if (CWnd* pMainWnd = GetMainWnd(); pMainWnd && pMainWnd->m_hWnd) {
        int nCmdShow = m_nCmdShow;
        if (nCmdShow == -1 || nCmdShow == SW_SHOWNORMAL || nCmdShow == SW_HIDE)
            nCmdShow = pMainWnd->IsIconic() ? SW_RESTORE : SW_SHOW;
        pMainWnd->ShowWindow(nCmdShow);
        if (nCmdShow != SW_MINIMIZE) pMainWnd->SetForegroundWindow();
    }
    OpenDocumentFile(strCommand);
    m_nCmdShow = -1;
    return TRUE;
}
