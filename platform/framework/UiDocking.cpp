/*
 * Keeps each frame's list of control bars and moves a bar between two homes: the frame, where its
 * alignment bits choose an edge, and a small popup window that the bar owns. Dock and Float change
 * the bar's parent and style bits, then have the frame lay itself out again. The popup's window
 * procedure turns closing, a caption double click and the end of a drag into calls to Show and
 * Dock. These operations go through the bar's m_pDockSite, which must be set before they are
 * called.
 */
#include "platform/framework/UiDocking.h"
#include <utility>

namespace {

// The border is drawn on the side towards the rest of the frame: a bar at the top gets its line at
// the bottom. The default case serves CBRS_ALIGN_RIGHT.
DWORD BorderFacing(DWORD dwSide) {
    switch (dwSide) {
        case CBRS_ALIGN_TOP:
            return CBRS_BORDER_BOTTOM;
        case CBRS_ALIGN_BOTTOM:
            return CBRS_BORDER_TOP;
        case CBRS_ALIGN_LEFT:
            return CBRS_BORDER_RIGHT;
        default:
            return CBRS_BORDER_LEFT;
    }
}

}  // namespace

// A second call for a bar already listed changes nothing.
void CUiDocking::Register(CControlBar* pBar) {
    if (pBar->m_pDockSite && !pBar->m_pDockSite->m_listControlBars.Find(pBar))
        pBar->m_pDockSite->m_listControlBars.AddTail(pBar);
}

void CUiDocking::Forget(CControlBar* pBar) {
    if (!pBar->m_pDockSite) return;
    if (POSITION pos = pBar->m_pDockSite->m_listControlBars.Find(pBar))
        pBar->m_pDockSite->m_listControlBars.RemoveAt(pos);
    pBar->m_pDockSite = nullptr;
}

// Returns a copy of the list, so a caller's loop does not depend on a position in the frame's
// list. The bars themselves are not owned by the result.
std::vector<CControlBar*> CUiDocking::BarsOf(const CFrameWnd* pFrame) {
    std::vector<CControlBar*> bars;
    POSITION pos = pFrame->m_listControlBars.GetHeadPosition();
    while (pos) bars.push_back(static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos)));
    return bars;
}

void CUiDocking::Dock(CControlBar& bar, DWORD dwSide) {
    CFrameWnd* pFrame = bar.m_pDockSite;
    if (bar.IsFloating()) {
        bar.SetParent(pFrame);
        // The popup is hidden, not destroyed: a later Float reuses it, and this call may come from
        // the popup's own WindowProc, which still needs its object.
        if (bar.m_pFloatWnd) bar.m_pFloatWnd->ShowWindow(SW_HIDE);
    }
    bar.m_dwStyle = (bar.m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_FLOATING)) | dwSide |
                    BorderFacing(dwSide);
    // The frame lays its bars out in z-order, outermost first: the bar docked last goes
    // innermost, so a toolbar docked at the bottom sits above the status bar.
    ::SetWindowPos(bar.m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pFrame->RecalcLayout();
    bar.Invalidate();
}

void CUiDocking::Float(CControlBar& bar, CPoint ptScreen) {
    CFrameWnd* pFrame = bar.m_pDockSite;
    if (!bar.m_pFloatWnd) {
        auto pFloat = std::make_unique<CUiFloatWnd>(bar);
        // On failure the local pointer deletes the new popup object, and the bar keeps its parent
        // and style.
        if (!pFloat->CreateFloat(*pFrame)) return;
        bar.m_pFloatWnd = std::move(pFloat);
    }
    CString strTitle;
    bar.GetWindowText(strTitle);
    bar.m_pFloatWnd->SetWindowText(strTitle);
    // The side bits stay: they say where the bar goes back to.
    bar.m_dwStyle = (bar.m_dwStyle & ~CBRS_BORDER_ANY) | CBRS_FLOATING;
    bar.SetParent(bar.m_pFloatWnd.get());
    bar.m_pFloatWnd->FitAround(ptScreen);
    // Tests the bar's own style bit, since IsWindowVisible would be false while the popup is
    // hidden. A hidden bar thus gets no empty popup on the screen.
    if (bar.GetStyle() & WS_VISIBLE) bar.m_pFloatWnd->ShowWindow(SW_SHOWNA);
    pFrame->RecalcLayout();
}

void CUiDocking::Show(CControlBar& bar, BOOL bShow) {
    bar.ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (bar.IsFloating() && bar.m_pFloatWnd)
        bar.m_pFloatWnd->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    bar.m_pDockSite->RecalcLayout();
}

DWORD CUiDocking::SideAtPoint(const CControlBar& bar, CPoint ptScreen) {
    const CFrameWnd* pFrame = bar.m_pDockSite;
    CRect rcClient;
    pFrame->GetClientRect(&rcClient);
    pFrame->ClientToScreen(&rcClient);
    if (!rcClient.PtInRect(ptScreen)) return 0;
    const DWORD dwAllowed = bar.m_dwDockStyle & pFrame->m_dwDockStyle;
    // The order settles corners: near the top left, a bar allowed on both edges docks at the top,
    // while one allowed only left and right docks on the left. With a client area from y 100 to
    // 500, the top band is 100 to 131 and the bottom band 468 to 499.
    const std::pair<DWORD, bool> bands[] = {
        {CBRS_ALIGN_TOP, ptScreen.y < rcClient.top + kDockBand},
        {CBRS_ALIGN_BOTTOM, ptScreen.y >= rcClient.bottom - kDockBand},
        {CBRS_ALIGN_LEFT, ptScreen.x < rcClient.left + kDockBand},
        {CBRS_ALIGN_RIGHT, ptScreen.x >= rcClient.right - kDockBand},
    };
    for (const auto& [dwSide, bInBand] : bands)
        if (bInBand && (dwAllowed & dwSide)) return dwSide;
    return 0;
}

CUiFloatWnd::~CUiFloatWnd() {
    if (m_hWnd) DestroyWindow();
}

BOOL CUiFloatWnd::CreateFloat(CFrameWnd& owner) {
    const LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    // Made hidden and without size; FitAround gives it its size and place before Float shows it.
    return CreateEx(WS_EX_TOOLWINDOW, lpszClass, nullptr,
                    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0, 0, 0, 0, owner.m_hWnd,
                    nullptr);
}

void CUiFloatWnd::FitAround(CPoint ptScreen) {
    const CSize size = m_bar.CalcFixedLayout(FALSE, TRUE);
    m_bar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rect(0, 0, size.cx, size.cy);
    ::AdjustWindowRectEx(&rect, GetStyle(), FALSE, GetExStyle());
    // AdjustWindowRectEx moves the left and top edges below zero, so only width and height are
    // taken from the rectangle.
    SetWindowPos(nullptr, ptScreen.x, ptScreen.y, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CUiFloatWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The default handling would destroy the popup and, with it, the bar's window inside.
        case WM_CLOSE:
            CUiDocking::Show(m_bar, FALSE);
            return 0;
        case WM_NCLBUTTONDBLCLK:
            if (wParam == HTCAPTION) {
                // Float left the side bits in place, so they name the edge the bar last had.
                CUiDocking::Dock(m_bar, m_bar.m_dwStyle & CBRS_ALIGN_ANY);
                return 0;
            }
            break;
        // The drag has ended: the cursor, not the popup's rectangle, decides the edge. Away from
        // every permitted band the bar stays floating.
        case WM_EXITSIZEMOVE: {
            CPoint ptCursor;
            ::GetCursorPos(&ptCursor);
            if (const DWORD dwSide = CUiDocking::SideAtPoint(m_bar, ptCursor))
                CUiDocking::Dock(m_bar, dwSide);
            return 0;
        }
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
