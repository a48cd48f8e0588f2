// CWnd's thin wrappers over the Win32 window functions.
#include "platform/framework/DC.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/Gdi.h"
#include "platform/framework/Menu.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/Wnd.h"

#include <memory>

// Most methods pass m_hWnd straight to the Win32 function of the same name and turn returned
// handles into objects through FromHandle, so such a result may be a temporary object that must
// not be kept past idle time. The longer methods add logic of their own: changing style bits,
// centering, sharing the client area among control bars, and searching parents or descendants. The
// object should be bound to a window before they are called.
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }

namespace {
BOOL ModifyStyleOf(HWND hWnd, int nStyleOffset, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    const DWORD dwStyle = static_cast<DWORD>(GetWindowLongA(hWnd, nStyleOffset));
    // Bits are removed first and added second, so a bit in both masks ends up set. Style 5 with
    // remove 1 and add 2 gives 6.
    const DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    // FALSE means that nothing changed; in that case nFlags is not applied either.
    if (dwStyle == dwNewStyle) return FALSE;
    SetWindowLongA(hWnd, nStyleOffset, static_cast<LONG>(dwNewStyle));
    // Windows caches some style data, so a frame change needs SWP_FRAMECHANGED in nFlags. The
    // fixed flags keep size, position, z-order and activation as they are.
    if (nFlags != 0)
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}
}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyleOf(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyleOf(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// The result is the previous id, or 0 on failure.
int CWnd::SetDlgCtrlID(int nID) { return static_cast<int>(SetWindowLongA(m_hWnd, GWL_ID, nID)); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, pWnd->GetSafeHwnd()); }

void CWnd::SetWindowText(LPCSTR lpszString) { ::SetWindowTextA(m_hWnd, lpszString); }
int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }

void CWnd::GetWindowText(CString& rString) const {
    // The extra character is for the terminating null: a text of 5 characters needs a buffer of 6.
    const int nLen = GetWindowTextLength();
    ::GetWindowTextA(m_hWnd, rString.GetBufferSetLength(nLen + 1), nLen + 1);
    rString.ReleaseBuffer();
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    // A null font sends a null handle, which makes the control draw with the system font.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const {
    const auto hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    // A control that uses the system font answers null, so a null result is not an error.
    return hFont ? CFont::FromHandle(hFont) : nullptr;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, bRepaint);
}
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    // A null pWndInsertAfter equals HWND_TOP, so the window rises to the top of the z-order unless
    // nFlags holds SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy,
                          nFlags);
}
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
// The rectangle is converted as two points in one call. With a count of 2 Windows treats them as a
// rectangle and keeps left and right in order for mirrored windows.
void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}
BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const {
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}
BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) {
    return ::SetWindowPlacement(m_hWnd, lpwndpl);
}
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    HWND hWndCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : nullptr;
    // Without an alternate, a child is centered in its parent and another window on its owner.
    if (!hWndCenter)
        hWndCenter = (GetStyle() & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    RECT rcArea;
    // A child is positioned in its parent's client coordinates, so the client rectangle is used;
    // other windows use screen coordinates.
    if (hWndCenter && (GetStyle() & WS_CHILD)) {
        ::GetClientRect(hWndCenter, &rcArea);
    } else if (hWndCenter && ::IsWindowVisible(hWndCenter) && !::IsIconic(hWndCenter)) {
        ::GetWindowRect(hWndCenter, &rcArea);
    } else {
        // With no owner, or one that is hidden or minimized, the window is centered in the primary
        // monitor's work area, which leaves out the taskbar.
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcArea, 0);
    }
    RECT rcDlg;
    ::GetWindowRect(m_hWnd, &rcDlg);
    const int w = rcDlg.right - rcDlg.left;
    const int h = rcDlg.bottom - rcDlg.top;
    // For an area from 100 to 900 and a width of 200, x is (100 + 900 - 200) / 2 = 400, which
    // leaves 300 on each side.
    const int x = (rcArea.left + rcArea.right - w) / 2;
    const int y = (rcArea.top + rcArea.bottom - h) / 2;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// One layout structure passes through the bars in turn, and what remains of its rectangle goes to
// the leftover child. With reposQuery only the result is reported, through lpRectParam, and this
// method moves no window.
void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags,
                          LPRECT lpRectParam, LPCRECT lpRectClient, BOOL bStretch) {
    AFX_SIZEPARENTPARAMS layout{};
    layout.bStretch = bStretch;
    // The 8 is only an initial capacity; the batch grows when more windows are added. A query
    // opens no batch.
    layout.hDWP = (nFlags & reposQuery) ? nullptr : ::BeginDeferWindowPos(8);
    if (lpRectClient)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);

    HWND hWndLeftOver = nullptr;
    // Children are visited from the top of the z-order down, so a bar higher in it takes its share
    // first and the later ones see a smaller rectangle.
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild;
         hWndChild = ::GetNextWindow(hWndChild, GW_HWNDNEXT)) {
        const UINT nIDC = static_cast<UINT>(::GetDlgCtrlID(hWndChild));
        // Tested before the range, so the leftover child is not asked for a share even if its id
        // lies between nIDFirst and nIDLast.
        if (nIDC == nIDLeftOver)
            hWndLeftOver = hWndChild;
        else if (nIDC >= nIDFirst && nIDC <= nIDLast)
            ::SendMessageA(hWndChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }

    if (nFlags & reposQuery) {
        if (lpRectParam) {
            // A stretched query returns the rectangle the bars left over; otherwise it returns the
            // total size they reported, placed at the origin.
            if (bStretch)
                ::CopyRect(lpRectParam, &layout.rect);
            else {
                lpRectParam->left = lpRectParam->top = 0;
                lpRectParam->right = layout.sizeTotal.cx;
                lpRectParam->bottom = layout.sizeTotal.cy;
            }
        }
        return;
    }
    // An id of 0 means that no child takes the rest.
    if (nIDLeftOver != 0 && hWndLeftOver) {
        RECT rc = layout.rect;
        // Here lpRectParam holds four margins, not a rectangle: with 2 in each field, (0, 0, 400,
        // 300) becomes (2, 2, 398, 298).
        if ((nFlags & reposExtra) && lpRectParam) {
            rc.left += lpRectParam->left;
            rc.top += lpRectParam->top;
            rc.right -= lpRectParam->right;
            rc.bottom -= lpRectParam->bottom;
        }
        // The call may return a different handle, so the new one must replace the old. It is null
        // on failure, and then the batch must not be ended.
        layout.hDWP =
            ::DeferWindowPos(layout.hDWP, hWndLeftOver, nullptr, rc.left, rc.top,
                             rc.right - rc.left, rc.bottom - rc.top, SWP_NOACTIVATE | SWP_NOZORDER);
    }
    // The windows collected in the batch move together here, which avoids repainting between the
    // single moves.
    if (layout.hDWP) ::EndDeferWindowPos(layout.hDWP);
}

// Each successful call needs a matching ReleaseDC on the same window.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, pDC->m_hDC); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
// Turning redraw back on does not repaint what changed meanwhile; the caller invalidates the
// window for that.
void CWnd::SetRedraw(BOOL bRedraw) { SendMessage(WM_SETREDRAW, bRedraw); }
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hrgnUpdate, UINT flags) {
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags);
}
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    // A null new parent makes the desktop the parent. The result is the previous parent.
    return FromHandle(::SetParent(m_hWnd, pWndNewParent->GetSafeHwnd()));
}

// An owner set through SetOwner wins; without one the parent serves.
CWnd* CWnd::GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }

CWnd* CWnd::GetTopLevelParent() const {
    // The climb stops at the first window without WS_CHILD, so an owned popup is its own top level
    // and its owner is not reached.
    HWND hWnd = m_hWnd;
    while (hWnd && (GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD)) hWnd = ::GetParent(hWnd);
    return FromHandle(hWnd);
}

CFrameWnd* CWnd::GetParentFrame() const {
    // The search starts at the parent, so a frame does not find itself. For a popup GetParent
    // gives the owner, which lets the walk go on from a dialog to the frame that owns it.
    for (CWnd* pWnd = GetParent(); pWnd; pWnd = pWnd->GetParent())
        if (pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(pWnd);
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

namespace {
// Direct children are matched by id first, then each child that has children of its own is
// searched in z-order. If a child with id 5 itself contains a child with id 5, the inner one is
// returned.
CWnd* DescendantOf(HWND hWnd, int nID, BOOL bOnlyPerm) {
    if (const HWND hWndChild = ::GetDlgItem(hWnd, nID)) {
        if (::GetTopWindow(hWndChild)) {
            // children with the same id as their parent come first
            if (CWnd* pWnd = DescendantOf(hWndChild, nID, bOnlyPerm)) return pWnd;
        }
        // With bOnlyPerm a matching window without an attached object does not count, and the
        // search goes on.
        CWnd* pWnd = bOnlyPerm ? CWnd::FromHandlePermanent(hWndChild) : CWnd::FromHandle(hWndChild);
        if (pWnd) return pWnd;
    }
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild;
         hWndChild = ::GetNextWindow(hWndChild, GW_HWNDNEXT)) {
        if (::GetTopWindow(hWndChild)) {
            if (CWnd* pWnd = DescendantOf(hWndChild, nID, bOnlyPerm)) return pWnd;
        }
    }
    return nullptr;
}
}  // namespace

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
    return DescendantOf(m_hWnd, nID, bOnlyPerm);
}
// The result is the window that had the focus before, not this one.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString) {
    ::SetDlgItemTextA(m_hWnd, nID, lpszString);
}
int CWnd::GetDlgItemText(int nID, CString& rString) const {
    const HWND hItem = ::GetDlgItem(m_hWnd, nID);
    if (!hItem) {
        // Clearing the string keeps text from an earlier call from passing for the missing item's
        // text.
        rString.Empty();
        return 0;
    }
    const int nLen = ::GetWindowTextLengthA(hItem);
    ::GetWindowTextA(hItem, rString.GetBufferSetLength(nLen + 1), nLen + 1);
    rString.ReleaseBuffer();
    // The length is taken from the string, since the length Windows announced may be larger than
    // the text copied.
    return rString.GetLength();
}
void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    ::CheckDlgButton(m_hWnd, nIDButton, nCheck);
}
UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    return ::IsDlgButtonChecked(m_hWnd, nIDButton);
}
LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessageA(m_hWnd, nID, message, wParam, lParam);
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    // With a null lpfnTimer the ticks arrive as WM_TIMER. Reusing an id on this window replaces
    // its running timer.
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
void CWnd::DragAcceptFiles(BOOL bAccept) { ::DragAcceptFiles(m_hWnd, bAccept); }
int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    // The application's name is the default title; without an application object the caption stays
    // null and Windows shows its own default title.
    if (!lpszCaption) {
        CWinApp* pApp = AfxGetApp();
        lpszCaption = pApp ? pApp->m_pszAppName : nullptr;
    }
    return ::MessageBoxA(m_hWnd, lpszText, lpszCaption, nType);
}

void CWnd::WinHelp(DWORD dwData, UINT nCmd) {
    // Help is delegated to the application object; without one the request is dropped.
    if (CWinApp* pApp = AfxGetApp()) pApp->WinHelp(dwData, nCmd);
}
