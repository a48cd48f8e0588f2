// The standard and common controls as thin wrappers over their window messages. A control
// object is bound to its window by Create or, for a dialog's control, by DDX_Control; a dialog
// reaches a control it holds no object for through GetDlgItemAs, which checks the control's
// window class (kClassName).
#pragma once

#include "platform/framework/Core.h"
#include "platform/framework/TempObjects.h"
#include "platform/framework/Wnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
    static constexpr char kClassName[] = "BUTTON";

public:
    BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
};

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
    static constexpr char kClassName[] = "STATIC";

public:
    BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID = 0xFFFF);
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
    static constexpr char kClassName[] = "EDIT";

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void GetSel(int& nStartChar, int& nEndChar) const;
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE) {
        ::SendMessageA(m_hWnd, EM_REPLACESEL, static_cast<WPARAM>(bCanUndo),
                       reinterpret_cast<LPARAM>(lpszNewText));
    }
};

// The type a scroll notification names its sender by.
class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
    static constexpr char kClassName[] = "SCROLLBAR";
};

// An owner-drawn list box draws and measures its entries in DrawItem and MeasureItem; both
// reach the list object also while the list window is still being created.
class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
    static constexpr char kClassName[] = "LISTBOX";

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const { return Send(LB_GETCOUNT); }
    int GetCurSel() const { return Send(LB_GETCURSEL); }
    int SetCurSel(int nSelect) { return Send(LB_SETCURSEL, static_cast<WPARAM>(nSelect)); }
    int GetTopIndex() const { return Send(LB_GETTOPINDEX); }
    int GetItemHeight(int nIndex) const {
        return Send(LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex));
    }
    int GetItemRect(int nIndex, LPRECT lpRect) const {
        return Send(LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect));
    }
    int GetTextLen(int nIndex) const { return Send(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)); }
    void GetText(int nIndex, CString& rString) const;
    int AddString(LPCSTR lpszItem) {
        return Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem));
    }
    int InsertString(int nIndex, LPCSTR lpszItem) {
        return Send(LB_INSERTSTRING, static_cast<WPARAM>(nIndex),
                    reinterpret_cast<LPARAM>(lpszItem));
    }
    int DeleteString(UINT nIndex) { return Send(LB_DELETESTRING, nIndex); }
    void ResetContent() { Send(LB_RESETCONTENT); }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    int Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return static_cast<int>(::SendMessageA(m_hWnd, msg, wParam, lParam));
    }
};

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
    static constexpr char kClassName[] = "COMBOBOX";

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const { return Send(CB_GETCOUNT); }
    int GetCurSel() const { return Send(CB_GETCURSEL); }
    int SetCurSel(int nSelect) { return Send(CB_SETCURSEL, static_cast<WPARAM>(nSelect)); }
    int AddString(LPCSTR lpszString) {
        return Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString));
    }
    int InsertString(int nIndex, LPCSTR lpszString) {
        return Send(CB_INSERTSTRING, static_cast<WPARAM>(nIndex),
                    reinterpret_cast<LPARAM>(lpszString));
    }
    void ResetContent() { Send(CB_RESETCONTENT); }

private:
    int Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return static_cast<int>(::SendMessageA(m_hWnd, msg, wParam, lParam));
    }
};

class CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)
    static constexpr char kClassName[] = TRACKBAR_CLASSA;

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetPos() const { return static_cast<int>(::SendMessageA(m_hWnd, TBM_GETPOS, 0, 0)); }
    void SetPos(int nPos) { PlaceThumb(m_hWnd, nPos); }
    // With bRedraw the thumb is drawn again where the position lies in the new range.
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);

    // Moves the trackbar's thumb to nPos and draws it there. The common trackbar works out
    // where its thumb goes only when the position changes, so a range set after the thumb
    // was placed would leave it where the old range put it.
    static void PlaceThumb(HWND hWndTrackbar, int nPos);
};

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
    static constexpr char kClassName[] = PROGRESS_CLASSA;

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(short nLower, short nUpper) {
        ::SendMessageA(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper));
    }
    int SetPos(int nPos) {
        return static_cast<int>(::SendMessageA(m_hWnd, PBM_SETPOS, static_cast<WPARAM>(nPos), 0));
    }
    int GetPos() const { return static_cast<int>(::SendMessageA(m_hWnd, PBM_GETPOS, 0, 0)); }
    int SetStep(int nStep) {
        return static_cast<int>(::SendMessageA(m_hWnd, PBM_SETSTEP, static_cast<WPARAM>(nStep), 0));
    }
    int StepIt() { return static_cast<int>(::SendMessageA(m_hWnd, PBM_STEPIT, 0, 0)); }
};

template <class T>
T* CWnd::GetDlgItemAs(int nID) const {
    const HWND hWndItem = ::GetDlgItem(m_hWnd, nID);
    if (!hWndItem || !AfxIsWindowOfClass(hWndItem, T::kClassName)) return nullptr;
    if (T* pItem = dynamic_cast<T*>(FromHandlePermanent(hWndItem))) return pItem;
    return CTempObjects<T, &CWnd::m_hWnd>::Get(hWndItem);
}
