#include "platform/framework/WinApp.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/MessageBox.h"
#include "platform/framework/ThreadState.h"

#include <vector>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() = default;

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::Run() {
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        while (bIdle && !::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++)) bIdle = FALSE;
        }
        do {
            if (!PumpMessage()) return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage() {
    if (m_bQuitReceived) {
        // Quitting: drop what is still queued so that a nested loop that keeps asking drains
        // the queue and returns; a paint is validated, or it would come back at once.
        MSG msg;
        if (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_PAINT)
            ::ValidateRect(msg.hwnd, nullptr);
        m_msgCur.message = WM_QUIT;
        m_msgCur.wParam = static_cast<WPARAM>(m_nQuitCode);
        return FALSE;
    }
    if (!::GetMessageA(&m_msgCur, nullptr, 0, 0)) {
        m_bQuitReceived = TRUE;
        m_nQuitCode = static_cast<int>(m_msgCur.wParam);
        return FALSE;
    }
    if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

namespace {
BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd)) {
            if (pWnd->PreTranslateMessage(pMsg)) return TRUE;
        }
        if (hWnd == hWndStop) break;
    }
    return FALSE;
}
}  // namespace

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    CWnd* pMainWnd = GetMainWnd();
    if (WalkPreTranslateTree(pMainWnd->GetSafeHwnd(), pMsg)) return TRUE;
    // A message for another top-level window (a modeless dialog) still gets the main
    // window's accelerators.
    if (pMainWnd && pMainWnd->m_hWnd && pMsg->hwnd) {
        CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
        if (pWnd->GetTopLevelParent() != pMainWnd) return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

namespace {

// The windows of this thread's objects that lie anywhere below `ancestor`, in no particular
// order. Under Wine each step down the window tree (GetTopWindow, GetNextWindow) is a call to
// the server of some 50 microseconds, while a window's parent is looked up in the process:
// walking up from each known window keeps the refresh that runs before every message cheap.
std::vector<HWND> PermanentWindowsBelow(HWND ancestor) {
    std::vector<HWND> below;
    for (const auto& entry : AfxGetThreadState()->m_permanentWnds) {
        for (HWND up = ::GetAncestor(entry.first, GA_PARENT); up != nullptr;
             up = ::GetAncestor(up, GA_PARENT)) {
            if (up != ancestor) continue;
            below.push_back(entry.first);
            break;
        }
    }
    return below;
}

}  // namespace

BOOL CWinThread::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        CWnd* pMainWnd = m_pMainWnd;
        if (pMainWnd && pMainWnd->m_hWnd && pMainWnd->IsWindowVisible()) {
            AfxCallWndProc(pMainWnd, pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            // A handler may destroy windows: each is looked up again before it is called.
            for (HWND hWnd : PermanentWindowsBelow(pMainWnd->m_hWnd))
                if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd))
                    AfxCallWndProc(pWnd, hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
        }
    } else {
        AfxDeleteTempObjects();
    }
    return lCount < 0;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        if (m_ptCursorLast == pMsg->pt && pMsg->message == m_nMsgLast) return FALSE;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    // WM_PAINT and the caret's system timer do not count.
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

int CWinThread::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

LRESULT CWinThread::ProcessWndProcException(CException* e, const MSG* pMsg) {
    return ReportException(e, pMsg);
}

LRESULT CWinThread::ReportException(CException* e, const MSG* pMsg) {
    LRESULT lResult = 0;
    UINT nIDP = AFX_IDP_INTERNAL_FAILURE;
    if (pMsg->message == WM_CREATE) {
        lResult = -1;  // the window is not made
    } else if (pMsg->message == WM_PAINT) {
        ::ValidateRect(pMsg->hwnd, nullptr);  // or the paint would come back at once
    } else if (pMsg->message == WM_COMMAND && pMsg->lParam == 0) {
        nIDP = AFX_IDP_COMMAND_FAILURE;
        lResult = TRUE;  // the command counts as handled
    }
    if (e && e->IsKindOf(RUNTIME_CLASS(CUserException))) return lResult;  // the user has been told
    if (e)
        e->ReportError(MB_ICONEXCLAMATION, nIDP);
    else
        AfxMessageBox(nIDP, MB_ICONSTOP);
    return lResult;
}

void AFXAPI AfxPostQuitMessage(int nExitCode) { ::PostQuitMessage(nExitCode); }
