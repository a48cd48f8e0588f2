// CWnd's default handlers: each runs the window's default processing for the message being
// handled; the reflecting ones first offer the message to the child control concerned.
#include "platform/framework/DC.h"
#include "platform/framework/ThreadState.h"
#include "platform/framework/Wnd.h"

// These handlers ignore their decoded arguments: Default() takes none and works on the message
// recorded for the thread, so an override that passes changed values to the base handler does not
// alter the default processing. The reflecting handlers further down find the child control from
// an argument or from the message's own structure, offer it the recorded message, and call
// Default() only when there is no child or it declines.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
void CWnd::OnEnterMenuLoop(BOOL) { Default(); }
void CWnd::OnExitMenuLoop(BOOL) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
    LRESULT lResult = 0;
    // The child's result is the brush itself, so it is handed back to Windows unchanged.
    if (pWnd && pWnd->SendChildNotifyLastMsg(&lResult)) return reinterpret_cast<HBRUSH>(lResult);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // For a menu item hwndItem holds a menu handle, not a window, so it must not be used for
    // reflection.
    if (lpDrawItemStruct->CtlType != ODT_MENU && ReflectLastMsg(lpDrawItemStruct->hwndItem)) return;
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    if (lpMeasureItemStruct->CtlType != ODT_MENU) {
        // This structure carries a control id but no window handle, hence the search by id. TRUE
        // limits it to attached objects and creates no temporary ones.
        CWnd* pChild = GetDescendantWindow(static_cast<int>(lpMeasureItemStruct->CtlID), TRUE);
        if (pChild && pChild->SendChildNotifyLastMsg()) return;
    }
    Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar) {
    if (pScrollBar && ReflectLastMsg(reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd())) return;
    Default();
}

int CWnd::OnVKeyToItem(UINT, CWnd* pListBox, UINT) {
    LRESULT lResult = 0;
    // The child's answer goes back to the list box, where -2 means no further action, -1 the
    // default action, and 0 or more an item index.
    if (pListBox && pListBox->SendChildNotifyLastMsg(&lResult)) return static_cast<int>(lResult);
    return static_cast<int>(Default());
}

int CWnd::OnCharToItem(UINT, CWnd* pListBox, UINT) {
    LRESULT lResult = 0;
    if (pListBox && pListBox->SendChildNotifyLastMsg(&lResult)) return static_cast<int>(lResult);
    return static_cast<int>(Default());
}

LRESULT CWnd::OnReflectedDefault(WPARAM, LPARAM lParam) {
    // One handler serves several messages and receives only their parameters, so the thread's
    // record tells how lParam must be read.
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    // Stays null for any other message, and for a scroll message from the window's own scroll bar,
    // whose lParam is 0; both end in Default().
    HWND hWndChild = nullptr;
    if (msg.message == WM_HSCROLL || msg.message == WM_VSCROLL)
        hWndChild = reinterpret_cast<HWND>(lParam);
    else if (msg.message == WM_COMPAREITEM)
        hWndChild = reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem;
    else if (msg.message == WM_DELETEITEM)
        hWndChild = reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
    LRESULT lResult = 0;
    if (hWndChild && ReflectLastMsg(hWndChild, &lResult)) return lResult;
    return Default();
}
