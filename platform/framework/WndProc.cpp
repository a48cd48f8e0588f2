// The framework's window procedure and its exception boundary, the creation hook that binds
// an object to its window before the first message, and the per-thread state they share.
#include "platform/framework/MessageBox.h"
#include "platform/framework/ThreadState.h"
#include "platform/framework/WinApp.h"

AFX_THREAD_STATE* AfxGetThreadState() {
    thread_local AFX_THREAD_STATE s_state;
    return &s_state;
}

void AFXAPI AfxAddTempObjectCleaner(void (*pfnCleaner)()) {
    AfxGetThreadState()->m_tempCleaners.push_back(pfnCleaner);
}

void AFXAPI AfxDeleteTempObjects() {
    for (auto* pfnCleaner : AfxGetThreadState()->m_tempCleaners) pfnCleaner();
}

namespace {

// What a handler's exception becomes: a message to the user, and a result that keeps the
// window usable (a failed creation, a validated paint).
LRESULT ReportWndProcException(CException* e, const MSG& msg) {
    // the report itself must not let anything out either
    try {
        if (CWinThread* pThread = AfxGetThread()) return pThread->ProcessWndProcException(e, &msg);
        return CWinThread::ReportException(e, &msg);
    } catch (CException* eReport) {
        eReport->Delete();
    } catch (...) {
    }
    return msg.message == WM_CREATE ? -1 : 0;
}

// Binds the window being created to the waiting object; a failure here fails the creation
// instead of unwinding through the system.
void BindCreatedWindow(CWnd* pWndInit, HWND hWnd) {
    pWndInit->Attach(hWnd);
    pWndInit->PreSubclassWindow();
    const auto oldProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    if (oldProc != &AfxWndProc) {
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
        pWndInit->m_pfnSuper = oldProc;
    }
}

// Whether the window being made is the one the waiting object is for.
bool IsAwaitedWindow(const AFX_THREAD_STATE& state, HWND hWnd, const CREATESTRUCTA& cs) {
    if (cs.hwndParent != state.m_hWndParentInit) return false;
    return !state.m_lpszClassInit || AfxIsWindowOfClass(hWnd, state.m_lpszClassInit);
}

void RemoveCreationHook(AFX_THREAD_STATE& state) {
    if (state.m_hHookCbt) ::UnhookWindowsHookEx(state.m_hHookCbt);
    state.m_hHookCbt = nullptr;
}

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    const HHOOK hHook = pState->m_hHookCbt;
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && pState->m_pWndInit &&
        IsAwaitedWindow(*pState, hWnd, *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs)) {
        CWnd* pWndInit = pState->m_pWndInit;
        try {
            BindCreatedWindow(pWndInit, hWnd);
        } catch (CException* e) {
            // the creator sees that no window was made
            e->Delete();
            pWndInit->Detach();
            return 1;  // a nonzero answer to HCBT_CREATEWND cancels the creation
        } catch (...) {
            pWndInit->Detach();
            return 1;
        }
        pState->m_pWndInit = nullptr;
        RemoveCreationHook(*pState);
    }
    return CallNextHookEx(hHook, code, wParam, lParam);
}

}  // namespace

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    // Nested loops run further messages inside this one: keep its record and put it back.
    const MSG oldMsg = pState->m_lastSentMsg;
    MSG& msg = pState->m_lastSentMsg;
    msg.hwnd = hWnd;
    msg.message = nMsg;
    msg.wParam = wParam;
    msg.lParam = lParam;
    LRESULT lResult = 0;
    try {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    } catch (CException* e) {
        lResult = ReportWndProcException(e, msg);
        e->Delete();
    } catch (...) {
        lResult = ReportWndProcException(nullptr, msg);
    }
    pState->m_lastSentMsg = oldMsg;
    return lResult;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd) return DefWindowProcA(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

void AFXAPI AfxHookWindowCreate(CWnd* pWnd, HWND hWndParent, LPCSTR lpszClass) {
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (!pState->m_hHookCbt)
        pState->m_hHookCbt =
            SetWindowsHookExA(WH_CBT, &AfxCbtFilterHook, nullptr, GetCurrentThreadId());
    pState->m_pWndInit = pWnd;
    pState->m_hWndParentInit = hWndParent;
    pState->m_lpszClassInit = lpszClass;
}

BOOL AFXAPI AfxUnhookWindowCreate() {
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    RemoveCreationHook(*pState);
    const BOOL bBound = pState->m_pWndInit == nullptr;
    pState->m_pWndInit = nullptr;
    return bBound;
}
