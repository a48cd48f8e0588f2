#include "net/NChatDlg.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "net/ChatText.h"
#include "net/NSession.h"
#include "net/NetDialogIds.h"

namespace {

constexpr int MIN_CHAT_SIZE = 200;      // pixels, either way
constexpr int FIXED_CHAT_HEIGHT = 120;  // pixels of the client height the panes do not share

// A change of the local pane is going out. One flag for the program, as what was sent is kept
// for the program's life and not per window.
bool s_bSendingChange = false;
// Changes made while the one before went out that are sent at once after it; any more wait
// for the pane's next change.
constexpr int MAX_CHANGES_IN_A_ROW = 8;

// Raised for the life of the object.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
};

// GetWindowRect answers in screen coordinates, while MoveWindow takes a child's position in its
// parent's client coordinates.
CRect ChildRect(const CWnd& parent, const CWnd& child) {
    CRect r;
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

CRect WindowRect(const CWnd& window) {
    CRect r;
    window.GetWindowRect(&r);
    return r;
}

// What the main window's user reaches for: its caption and menu bar (the band above its client
// area) and its toolbar, wherever that is docked or floats.
std::vector<CRect> MainControls(CWnd& main) {
    CRect client;
    main.GetClientRect(&client);
    main.ClientToScreen(&client);
    CRect band = WindowRect(main);
    band.bottom = client.top;
    std::vector<CRect> controls{band};
    if (main.IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        CControlBar* toolbar = static_cast<CFrameWnd&>(main).GetControlBar(AFX_IDW_TOOLBAR);
        if (toolbar != nullptr && toolbar->IsWindowVisible())
            controls.push_back(WindowRect(*toolbar));
    }
    return controls;
}

// The rectangle moved as little as it takes to lie inside the area; one larger than the area
// starts at its top left.
CRect MovedInside(CRect r, const CRect& area) {
    r.OffsetRect(std::min<LONG>(0, area.right - r.right),
                 std::min<LONG>(0, area.bottom - r.bottom));
    r.OffsetRect(std::max<LONG>(0, area.left - r.left), std::max<LONG>(0, area.top - r.top));
    return r;
}

// Beside the main window, level with its top, where the work area has room and none of the
// controls is in the way; else in the lower right corner of the main window's pane (the board's),
// kept inside the work area.
CRect OutOfTheWay(CSize size, const CRect& work, const CRect& main, const CRect& pane,
                  const std::vector<CRect>& controls) {
    const auto clear = [&](const CRect& r) {
        return (r & work) == r &&
               std::none_of(controls.begin(), controls.end(), [&](const CRect& control) {
                   CRect common;
                   return common.IntersectRect(&r, &control) != FALSE;
               });
    };
    for (const LONG left : {main.right, main.left - size.cx}) {
        const CRect beside(CPoint(left, main.top), size);
        const CRect level =
            MovedInside(beside, CRect(beside.left, work.top, beside.right, work.bottom));
        if (clear(level)) return level;
    }
    return MovedInside(CRect(CPoint(pane.right - size.cx, pane.bottom - size.cy), size), work);
}

}  // namespace

BEGIN_MESSAGE_MAP(CNChatDlg, CDialog)
    ON_EN_CHANGE(IDC_CHAT_LOCAL, OnChangeLocalEdit)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CNChatDlg::CNChatDlg(CNSession& session, CWnd* pParent)
    : CDialog(IDD_NET_CHAT, pParent), m_session(session) {}

BOOL CNChatDlg::Open() { return Create(IDD_NET_CHAT, AfxGetMainWnd()); }

void CNChatDlg::Close() {
    if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CNChatDlg::Toggle() {
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
    return TRUE;
}

BOOL CNChatDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    PlaceOutOfTheWay();
    return TRUE;
}

void CNChatDlg::PlaceOutOfTheWay() {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || main->GetSafeHwnd() == nullptr) return;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfo(::MonitorFromWindow(main->m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    CRect pane;
    if (CWnd* panes = main->GetDlgItem(AFX_IDW_PANE_FIRST)) {
        pane = WindowRect(*panes);
    } else {
        main->GetClientRect(&pane);
        main->ClientToScreen(&pane);
    }
    const CRect place = OutOfTheWay(WindowRect(*this).Size(), monitor.rcWork, WindowRect(*main),
                                    pane, MainControls(*main));
    SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CNChatDlg::GetLocalEdit() const { return GetDlgItem(IDC_CHAT_LOCAL); }
CWnd* CNChatDlg::GetRemoteEdit() const { return GetDlgItem(IDC_CHAT_REMOTE); }
CWnd* CNChatDlg::GetRemoteLabel() const { return GetDlgItem(IDC_CHAT_REMOTE_LABEL); }
CWnd* CNChatDlg::GetCloseButton() const { return GetDlgItem(IDCANCEL); }

BOOL CNChatDlg::ReplaceRemoteText(const CString& text, DWORD start, DWORD length) {
    CWnd* pane = GetRemoteEdit();
    // Without a remote pane the text is dropped, and the answer is still TRUE.
    if (pane == nullptr) return TRUE;
    const auto paneLength = static_cast<std::size_t>(pane->GetWindowTextLength());
    const TextRange range = RangeInPane(start, length, paneLength);
    const auto limit = static_cast<std::size_t>(pane->SendMessage(EM_GETLIMITTEXT));
    // With 95 characters in the pane, a limit of 100 and a range of 3, 92 are kept, so at most 8
    // of the new ones fit.
    const CString fitting = text.Left(static_cast<int>(std::min(
        RoomInPane(paneLength, range, limit), static_cast<std::size_t>(text.GetLength()))));
    // EM_REPLACESEL works on the selection, so the range is selected first; an empty range makes
    // it an insertion.
    pane->SendMessage(EM_SETSEL, range.start, static_cast<LPARAM>(range.end));
    pane->SendMessage(EM_SCROLLCARET);
    pane->SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(fitting)));
    return TRUE;
}

void CNChatDlg::OnChangeLocalEdit() {
    // While a text goes out the windows answer what is sent to them, so the pane can change
    // again (text set from another program): that change must not go out in the middle of the
    // text, so it follows once the text has gone.
    if (s_bSendingChange) return;
    const ScopedFlag sending(s_bSendingChange);
    for (int round = 0; round < MAX_CHANGES_IN_A_ROW; ++round) {
        CString text;
        GetDlgItemText(IDC_CHAT_LOCAL, text);
        const std::string now(static_cast<LPCSTR>(text),
                              static_cast<std::size_t>(text.GetLength()));
        const TextReplacement change = ReplacementBetween(m_sentText, now);
        if (change.replaced == 0 && change.text.empty()) return;
        // A text refused part way is applied by nobody: the next change is measured from the
        // text sent before it.
        if (!m_session.SendText(change.text.c_str(), static_cast<DWORD>(change.start),
                                static_cast<DWORD>(change.replaced)))
            return;
        m_sentText = now;
    }
}

void CNChatDlg::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    CWnd* local = GetLocalEdit();
    CWnd* remote = GetRemoteEdit();
    CWnd* label = GetRemoteLabel();
    CWnd* button = GetCloseButton();
    // WM_SIZE can arrive while the dialog is still being created, before its controls exist.
    if (local == nullptr || remote == nullptr || label == nullptr || button == nullptr) return;
    const CRect localRect = ChildRect(*this, *local);
    const int left = localRect.left;
    const int top = localRect.top;
    // The local pane's top margin is also the height of the band between the panes. For a client
    // height of 320 and a top of 24, each pane is 100 high, the remote one runs from 148 to 248,
    // and the button is centred in the remaining 72.
    const int paneHeight = (cy - FIXED_CHAT_HEIGHT) / 2;
    const int paneWidth = cx - 2 * left;
    local->MoveWindow(left, top, paneWidth, paneHeight, TRUE);

    const CRect labelRect = ChildRect(*this, *label);
    // Centred in the band under the local pane: a label 14 high in a band of 24 starts 5 below the
    // pane.
    label->MoveWindow(labelRect.left, top + paneHeight + (top - labelRect.Height()) / 2,
                      labelRect.Width(), labelRect.Height(), TRUE);

    remote->MoveWindow(left, 2 * top + paneHeight, paneWidth, paneHeight, TRUE);

    const int bottom = 2 * top + 2 * paneHeight;
    const CRect buttonRect = ChildRect(*this, *button);
    button->MoveWindow(cx / 2 - buttonRect.Width() / 2,
                       bottom + (cy - bottom) / 2 - buttonRect.Height() / 2, buttonRect.Width(),
                       buttonRect.Height(), TRUE);
    button->InvalidateRect(nullptr, FALSE);
}

void CNChatDlg::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    CDialog::OnGetMinMaxInfo(lpMMI);
    // Set after the base class so that these values stand. They measure the whole window with its
    // frame, so the client area is smaller than 200.
    lpMMI->ptMinTrackSize.x = MIN_CHAT_SIZE;
    lpMMI->ptMinTrackSize.y = MIN_CHAT_SIZE;
}

CNSendDlg::CNSendDlg(CWnd* pParent) : CBlockingDlg(IDD_NET_SENDING, pParent) {}

void CNSendDlg::SetRange(int low, int high) {
    // Opening the dialog can fail, and the text is then sent without a bar; the window test here
    // and below turns the calls into no-ops. Both bounds travel as 16-bit halves of one parameter,
    // so they must lie within 0 to 65535.
    if (m_hWnd != nullptr)
        SendDlgItemMessage(IDC_SENDING_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(low, high));
}

void CNSendDlg::SetPos(int position) {
    if (m_hWnd != nullptr)
        SendDlgItemMessage(IDC_SENDING_PROGRESS, PBM_SETPOS, static_cast<WPARAM>(position));
}
