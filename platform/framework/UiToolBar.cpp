// CToolBar: the common toolbar control, filled from a TOOLBAR resource. The control sends its
// notifications to itself; clicks go on to the frame as commands, tool tips and status-bar
// prompts come from the commands' strings ("prompt\ntip").
#include "platform/framework/ControlBars.h"
#include "platform/framework/Module.h"
#include <algorithm>

namespace {

const LPCSTR kToolBarResourceType = MAKEINTRESOURCEA(241);

// The layout of a TOOLBAR resource as the resource compiler (windres) writes it: 32-bit
// button width, height and item count, then one 32-bit command id per item, 0 for a separator.
struct ToolBarData {
    // These fields are laid directly over the resource bytes, so their order and size must not
    // change. The items start right behind them, at pData + 1.
    DWORD dwWidth;
    DWORD dwHeight;
    DWORD dwItemCount;
    // DWORD aItems[dwItemCount]
};

// Turns an update handler's answers into messages for the button whose command id is in m_nID.
// OnUpdateCmdUI moves one such object from button to button.
class CToolCmdUI : public CCmdUI {
public:
    explicit CToolCmdUI(HWND hWndToolBar) : m_hWndToolBar(hWndToolBar) {}

    void Enable(BOOL bOn) override {
        // Records that a handler has decided the enabled state; OnUpdateCmdUI clears it before
        // each button.
        m_bEnableChanged = TRUE;
        ::SendMessageA(m_hWndToolBar, TB_ENABLEBUTTON, m_nID, MAKELPARAM(bOn ? TRUE : FALSE, 0));
    }
    // Both states are written every time, so none is left over: 1 sets checked and clears
    // indeterminate, 2 does the reverse, 0 clears both.
    void SetCheck(int nCheck) override {
        ::SendMessageA(m_hWndToolBar, TB_CHECKBUTTON, m_nID, MAKELPARAM(nCheck == 1, 0));
        ::SendMessageA(m_hWndToolBar, TB_INDETERMINATE, m_nID, MAKELPARAM(nCheck == 2, 0));
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCSTR) override {}

private:
    HWND m_hWndToolBar;
};

// The tool tip of a command: the second part of its string.
CString ToolTipOf(UINT nID) {
    // "Save the file\nSave" gives "Save"; a further newline would end the tip there. A missing
    // string, or one without a newline, gives an empty tip.
    CString strText;
    if (!strText.LoadString(nID)) return CString();
    const int nNewline = strText.Find('\n');
    if (nNewline < 0) return CString();
    CString strTip = strText.Mid(nNewline + 1);
    const int nEnd = strTip.Find('\n');
    return nEnd < 0 ? strTip : strTip.Left(nEnd);
}

}  // namespace

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

CToolBar::~CToolBar() {
    // The window goes first, since the control was handed the bitmap by its handle.
    if (m_hWnd) DestroyWindow();
    if (m_hbmImages) ::DeleteObject(m_hbmImages);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!CreateBar(TOOLBARCLASSNAMEA,
                   TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, dwStyle,
                   pParentWnd, nID))
        return FALSE;
    // The control must know the size of TBBUTTON before any button is added.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // Makes the toolbar its own notification target; the WM_COMMAND and WM_NOTIFY cases in
    // WindowProc rely on it.
    SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(m_hWnd), 0);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    const HINSTANCE hInst = AfxGetResourceHandle();
    const LPCSTR lpszName = MAKEINTRESOURCEA(nIDResource);
    const HRSRC hRsrc = ::FindResourceA(hInst, lpszName, kToolBarResourceType);
    const HGLOBAL hGlobal = hRsrc ? ::LoadResource(hInst, hRsrc) : nullptr;
    const auto* pData =
        hGlobal ? static_cast<const ToolBarData*>(::LockResource(hGlobal)) : nullptr;
    const DWORD cbData = hRsrc ? ::SizeofResource(hInst, hRsrc) : 0;
    // The size is tested first because the unsigned subtraction would wrap on a shorter resource.
    // Dividing, rather than multiplying the count, cannot overflow: a resource of 32 bytes leaves
    // 20 after the header, so at most 5 items.
    if (!pData || cbData < sizeof(ToolBarData) ||
        pData->dwItemCount > (cbData - sizeof(ToolBarData)) / sizeof(DWORD) ||
        pData->dwWidth == 0 || pData->dwWidth > 256 || pData->dwHeight == 0 ||
        pData->dwHeight > 256)
        return FALSE;
    const DWORD* pItems = reinterpret_cast<const DWORD*>(pData + 1);

    // The bitmap shares the toolbar's resource id. Loading it before the buttons are touched means
    // that a failure leaves the toolbar as it was.
    const HBITMAP hbmImages =
        ::CreateMappedBitmap(hInst, static_cast<INT_PTR>(nIDResource), 0, nullptr, 0);
    if (!hbmImages) return FALSE;
    if (m_hbmImages) ::DeleteObject(m_hbmImages);
    m_hbmImages = hbmImages;

    std::vector<TBBUTTON> buttons;
    // Counts only real buttons, as separators have no picture in the bitmap: items 101, 0, 102 get
    // image 0, none and image 1.
    int nImage = 0;
    for (DWORD i = 0; i < pData->dwItemCount; ++i) {
        TBBUTTON button{};
        if (pItems[i] == ID_SEPARATOR) {
            button.fsStyle = TBSTYLE_SEP;
        } else {
            button.iBitmap = nImage++;
            button.idCommand = static_cast<int>(pItems[i]);
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = TBSTYLE_BUTTON;
        }
        buttons.push_back(button);
    }
    while (SendMessage(TB_BUTTONCOUNT) > 0) SendMessage(TB_DELETEBUTTON, 0);
    // The image size has to be set before the bitmap is added, because the control cuts the strip
    // by it. A 16 by 15 image gives buttons of 23 by 21.
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(pData->dwWidth, pData->dwHeight));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(pData->dwWidth + 7, pData->dwHeight + 6));
    // With a null instance, the second member is read as a bitmap handle and not as a resource id.
    TBADDBITMAP addBitmap{nullptr, reinterpret_cast<UINT_PTR>(m_hbmImages)};
    SendMessage(TB_ADDBITMAP, static_cast<WPARAM>(nImage), reinterpret_cast<LPARAM>(&addBitmap));
    SendMessage(TB_ADDBUTTONS, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    // The new buttons carry no wrap state. A flag left true would make SetWrapped return early and
    // leave a vertical bar in one row.
    m_bWrapped = false;
    return TRUE;
}

int CToolBar::GetCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }

// A failed query also returns 0, the value of a separator, so OnUpdateCmdUI skips both.
UINT CToolBar::GetItemID(int nIndex) const {
    TBBUTTON button{};
    if (!SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&button)))
        return 0;
    return (button.fsStyle & TBSTYLE_SEP) ? ID_SEPARATOR : static_cast<UINT>(button.idCommand);
}

// An empty rectangle on failure adds nothing to the maximum taken in CalcFixedLayout.
void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    if (!SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)))
        ::SetRectEmpty(lpRect);
}

// A line break after every button turns the row into a single column. The flag mirrors the
// buttons' state, so repeated layouts send no messages.
void CToolBar::SetWrapped(bool bVertical) {
    if (bVertical == m_bWrapped) return;
    m_bWrapped = bVertical;
    const int nCount = GetCount();
    for (int i = 0; i < nCount; ++i) {
        TBBUTTON button{};
        SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
        const BYTE fsState =
            bVertical ? (button.fsState | TBSTATE_WRAP) : (button.fsState & ~TBSTATE_WRAP);
        TBBUTTONINFOA info{};
        info.cbSize = sizeof(info);
        // Addressed by index because separators share one command id. Only the state is written,
        // and it was read first so that bits such as enabled survive.
        info.dwMask = TBIF_STATE | TBIF_BYINDEX;
        info.fsState = fsState;
        SendMessage(TB_SETBUTTONINFOA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info));
    }
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL bHorz) {
    // Has to come before measuring, as wrapping changes the rectangles read below. If the furthest
    // right edge is 69 and the lowest bottom 21, the result is 71 by 23.
    SetWrapped(!bHorz);
    CSize size(0, 0);
    const int nCount = GetCount();
    for (int i = 0; i < nCount; ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        size.cx = std::max(size.cx, rect.right);
        size.cy = std::max(size.cy, rect.bottom);
    }
    const int kMargin = 2;
    return CSize(size.cx + kMargin, size.cy + kMargin);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CToolCmdUI state(m_hWnd);
    state.m_pOther = this;
    const int nCount = GetCount();
    state.m_nIndexMax = static_cast<UINT>(nCount);
    for (int i = 0; i < nCount; ++i) {
        const UINT nID = GetItemID(i);
        if (nID == ID_SEPARATOR) continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = nID;
        // The object is reused, so the previous button's answers must be cleared before the next
        // DoUpdate.
        state.m_bEnableChanged = FALSE;
        state.m_bContinueRouting = FALSE;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

bool CToolBar::IsDragSpot(CPoint point) const {
    // TB_HITTEST is negative over separators and empty space, so the bar can be dragged by those
    // but not by a button.
    return CControlBar::IsDragSpot(point) &&
           SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)) < 0;
}

BOOL CToolBar::OnToolTipText(NMHDR* pNMHDR) {
    const UINT nID = static_cast<UINT>(pNMHDR->idFrom);
    const CString strTip = (m_dwStyle & CBRS_TOOLTIPS) ? ToolTipOf(nID) : CString();
    // The tip control may ask in ANSI or in Unicode, and the two structures differ in their text
    // buffer. Without CBRS_TOOLTIPS the answer is an empty text.
    if (pNMHDR->code == TTN_GETDISPINFOA) {
        auto* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        lstrcpynA(pInfo->szText, strTip, _countof(pInfo->szText));
        pInfo->lpszText = pInfo->szText;
        pInfo->hinst = nullptr;
    } else {
        auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        // The conversion fails when the tip does not fit and may leave the buffer without an end,
        // so the first and last characters are set here.
        pInfo->szText[0] = L'\0';
        ::MultiByteToWideChar(CP_ACP, 0, strTip, -1, pInfo->szText, _countof(pInfo->szText));
        pInfo->szText[_countof(pInfo->szText) - 1] = L'\0';
        pInfo->lpszText = pInfo->szText;
        pInfo->hinst = nullptr;
    }
    return TRUE;
}

void CToolBar::OnHover(CPoint point) {
    if (!(m_dwStyle & CBRS_FLYBY) || !m_pDockSite) return;
    const int nIndex =
        static_cast<int>(SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)));
    const UINT nID = nIndex >= 0 ? GetItemID(nIndex) : 0;
    // Mouse moves within one button stop here; otherwise each would send the prompt to the frame
    // again.
    if (nID == m_nHoverID) return;
    m_nHoverID = nID;
    if (nID)
        m_pDockSite->SendMessage(WM_SETMESSAGESTRING, nID);
    else
        m_pDockSite->SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    // TME_LEAVE reports once per request, so it is asked for again only after WM_MOUSELEAVE has
    // cleared the flag.
    if (nID && !m_bTrackingLeave) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = ::TrackMouseEvent(&track) != FALSE;
    }
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // The control's own click: a command for the frame, as from a menu.
            if (reinterpret_cast<HWND>(lParam) == m_hWnd) {
                // Only the command id is passed on, with no control handle, which is the form a
                // menu command has. Without a dock site the click is dropped.
                if (m_pDockSite) m_pDockSite->SendMessage(WM_COMMAND, LOWORD(wParam), 0);
                return 0;
            }
            break;
        case WM_NOTIFY: {
            // The control's notifications come to itself. None is passed on to it: it would relay
            // its tool tip's notifications to itself again.
            auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
            if (pNMHDR->code == TTN_GETDISPINFOA || pNMHDR->code == TTN_GETDISPINFOW)
                return OnToolTipText(pNMHDR);
            return 0;
        }
        case WM_MOUSEMOVE:
            // The casts keep the sign, since client coordinates can be negative.
            OnHover(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
            break;
        case WM_MOUSELEAVE:
            m_bTrackingLeave = false;
            // This point lies on no button, so OnHover sees id 0 and takes back the prompt.
            OnHover(CPoint(-1, -1));
            break;
        default:
            break;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}
