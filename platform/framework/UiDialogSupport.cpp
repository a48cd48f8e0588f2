/*
 * Loads dialog templates, runs the initialisation of framework dialogs, finds the owner for modal
 * windows and registers the common controls. The dialog procedure acts on WM_INITDIALOG alone: it
 * looks up the CDialog already mapped to the handle, runs its OnInitDialog and then compares the
 * window with its earlier style and position to decide on centring. Exceptions from that handler
 * go to the current thread object, or to a static reporter when there is none.
 */
#include "platform/framework/UiDialogSupport.h"
#include "platform/framework/Dialogs.h"
#include "platform/framework/Exception.h"
#include "platform/framework/Module.h"
#include "platform/framework/WinApp.h"

LPCDLGTEMPLATEA AfxUiLoadDialogTemplate(LPCSTR lpszTemplateName) {
    const HINSTANCE hInst = AfxGetResourceHandle();
    const HRSRC hResource =
        ::FindResourceA(hInst, lpszTemplateName, reinterpret_cast<LPCSTR>(RT_DIALOG));
    if (!hResource) return nullptr;
    const HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    // The pointer leads into the module's own resource data: nobody frees it, and it holds while
    // the module stays loaded.
    return hTemplate ? static_cast<LPCDLGTEMPLATEA>(::LockResource(hTemplate)) : nullptr;
}

namespace {

// A handler's exception reported as the window procedure reports it.
void ReportDialogException(CException* e, const MSG& msg) {
    if (CWinThread* pThread = AfxGetThread())
        pThread->ProcessWndProcException(e, &msg);
    else
        CWinThread::ReportException(e, &msg);
}

// A dialog that was hidden while it initialised, stayed where its template put it and whose
// owner is disabled (a modal dialog) or that has none is centred over its owner, else on the
// screen.
void CenterIfUnplaced(CDialog& dialog, DWORD dwStyleBefore, const RECT& rcBefore) {
    if ((dwStyleBefore & WS_VISIBLE) || (dialog.GetStyle() & (WS_VISIBLE | WS_CHILD))) return;
    RECT rcAfter;
    dialog.GetWindowRect(&rcAfter);
    if (rcAfter.left != rcBefore.left || rcAfter.top != rcBefore.top) return;
    const HWND hWndOwner = ::GetWindow(dialog.m_hWnd, GW_OWNER);
    if (hWndOwner && ::IsWindowEnabled(hWndOwner)) return;
    dialog.CenterWindow();
}

}  // namespace

INT_PTR CALLBACK AfxUiDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    auto* pDialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    if (!pDialog) return TRUE;  // a form: the default focus
    const MSG msg{hWnd, message, wParam, lParam, 0, {0, 0}};
    // Style and position are taken before OnInitDialog, which may show or move the window.
    const DWORD dwStyleBefore = static_cast<DWORD>(::GetWindowLongA(hWnd, GWL_STYLE));
    RECT rcBefore;
    ::GetWindowRect(hWnd, &rcBefore);
    // Stays TRUE when OnInitDialog throws, so the system still sets the default focus.
    INT_PTR nResult = TRUE;
    try {
        nResult = pDialog->OnInitDialog();
    } catch (CException* e) {
        ReportDialogException(e, msg);
        e->Delete();
    } catch (...) {
        ReportDialogException(nullptr, msg);
    }
    CenterIfUnplaced(*pDialog, dwStyleBefore, rcBefore);
    return nResult;
}

// Climbs from the given window, or from the main window when the parent is null or has no handle
// yet. GetParent is asked only while WS_CHILD is set, because for a popup it would return the
// owner. From a button in a child view the path is button, view, frame.
HWND AfxUiModalOwner(CWnd* pParentWnd) {
    HWND hWnd = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    if (!hWnd) {
        CWnd* pMainWnd = AfxGetMainWnd();
        hWnd = pMainWnd ? pMainWnd->GetSafeHwnd() : nullptr;
    }
    while (hWnd && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD)) hWnd = ::GetParent(hWnd);
    return hWnd;
}

void AfxUiInitCommonControls() {
    // The initialiser runs on the first call only, even when threads race; a failed registration
    // is not tried again.
    static const bool s_bDone = [] {
        INITCOMMONCONTROLSEX init{sizeof(init),
                                  ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_WIN95_CLASSES};
        return ::InitCommonControlsEx(&init) != FALSE;
    }();
    (void)s_bDone;
}
