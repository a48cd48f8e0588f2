#include "platform/framework/UiDialogSupport.h"
#include "platform/framework/Dialogs.h"
#include "platform/framework/Exception.h"
#include "platform/framework/Module.h"
#include "platform/framework/WinApp.h"

LPCDLGTEMPLATEA AfxUiLoadDialogTemplate(LPCSTR lpszTemplateName)
{
    const HINSTANCE hInst = AfxGetResourceHandle();
    const HRSRC hResource = ::FindResourceA(hInst, lpszTemplateName, reinterpret_cast<LPCSTR>(RT_DIALOG));
    if (!hResource)
        return nullptr;
    const HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    return hTemplate ? static_cast<LPCDLGTEMPLATEA>(::LockResource(hTemplate)) : nullptr;
}

namespace {

// A handler's exception reported as the window procedure reports it.
void ReportDialogException(CException* e, const MSG& msg)
{
    if (CWinThread* pThread = AfxGetThread())
        pThread->ProcessWndProcException(e, &msg);
    else
        CWinThread::ReportException(e, &msg);
}

}  // namespace

INT_PTR CALLBACK AfxUiDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* pDialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    if (!pDialog)
        return TRUE;   // a form: the default focus
    const MSG msg{hWnd, message, wParam, lParam, 0, {0, 0}};
    try {
        return pDialog->OnInitDialog();
    } catch (CException* e) {
        ReportDialogException(e, msg);
        e->Delete();
    } catch (...) {
        ReportDialogException(nullptr, msg);
    }
    return TRUE;
}

HWND AfxUiModalOwner(CWnd* pParentWnd)
{
    HWND hWnd = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    if (!hWnd) {
        CWnd* pMainWnd = AfxGetMainWnd();
        hWnd = pMainWnd ? pMainWnd->GetSafeHwnd() : nullptr;
    }
    while (hWnd && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    return hWnd;
}

void AfxUiInitCommonControls()
{
    static const bool s_bDone = [] {
        INITCOMMONCONTROLSEX init{sizeof(init), ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_WIN95_CLASSES};
        return ::InitCommonControlsEx(&init) != FALSE;
    }();
    (void)s_bDone;
}
