/*
 * Wraps the standard Windows controls. Create makes a window of the class named by kClassName, and
 * the other calls become messages to that window, so it must exist first. Owner drawing runs the
 * other way: OnChildNotify turns the owner's messages into virtual calls on the list box.
 */
#include "platform/framework/Controls.h"
#include "platform/framework/UiDialogSupport.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

BOOL CButton::Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    return CWnd::Create(kClassName, lpszCaption, dwStyle, rect, pParentWnd, nID);
}

BOOL CStatic::Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(kClassName, lpszText, dwStyle, rect, pParentWnd, nID);
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(kClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    // The ends come back through pointers because the message's return value has only 16 bits for
    // each.
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}

// By the edit control's rules, 0 and -1 select all the text, and a start of -1 removes the
// selection.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
    ::SendMessageA(m_hWnd, EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
    // EM_SETSEL does not bring the caret into view by itself.
    if (!bNoScroll) ::SendMessageA(m_hWnd, EM_SCROLLCARET, 0, 0);
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(kClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CListBox::GetText(int nIndex, CString& rString) const {
    // Asked first both to size the buffer and to catch a bad index, which gives an empty string.
    // LB_GETTEXT also writes a terminating null, so the buffer needs room for one character more
    // than nLength.
    const int nLength = GetTextLen(nIndex);
    if (nLength == LB_ERR) {
        rString.Empty();
        return;
    }
    Send(LB_GETTEXT, static_cast<WPARAM>(nIndex),
         reinterpret_cast<LPARAM>(rString.GetBuffer(nLength)));
    rString.ReleaseBuffer(nLength);
}

// Does nothing here; an owner-drawn list overrides it to paint its items.
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// Windows sends these two messages to the control's owner, so they reach the list box only when
// passed back to it.
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
        case WM_DRAWITEM:
            DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
            break;
        case WM_MEASUREITEM:
            MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
            break;
        default:
            return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    // TRUE tells Windows the message was processed; the caller may pass no result pointer.
    if (pResult) *pResult = TRUE;
    return TRUE;
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(kClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // The trackbar class comes from the common controls library and must be registered before a
    // window can be made from it. Buttons, edits and list boxes need no such step.
    AfxUiInitCommonControls();
    return CWnd::Create(kClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
    // Separate messages: TBM_SETRANGE packs both bounds into 16 bits each.
    ::SendMessageA(m_hWnd, TBM_SETRANGEMIN, FALSE, nMin);
    ::SendMessageA(m_hWnd, TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax);
    // The position is read again after the change, since the trackbar moves it when it falls
    // outside the new range.
    if (bRedraw) PlaceThumb(m_hWnd, GetPos());
}

// In a range of 0 to 100, position 40 goes by way of 0, and position 0 by way of 100. Being static
// and taking a window handle, it also works on a trackbar with no CSliderCtrl object.
void CSliderCtrl::PlaceThumb(HWND hWndTrackbar, int nPos) {
    // Through another position, silently, so that the trackbar sees a change to draw.
    const int nMin = static_cast<int>(::SendMessageA(hWndTrackbar, TBM_GETRANGEMIN, 0, 0));
    const int nMax = static_cast<int>(::SendMessageA(hWndTrackbar, TBM_GETRANGEMAX, 0, 0));
    ::SendMessageA(hWndTrackbar, TBM_SETPOS, FALSE, nPos == nMin ? nMax : nMin);
    ::SendMessageA(hWndTrackbar, TBM_SETPOS, TRUE, nPos);
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // Progress bars belong to the common controls too, so the same registration comes first.
    AfxUiInitCommonControls();
    return CWnd::Create(kClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}
