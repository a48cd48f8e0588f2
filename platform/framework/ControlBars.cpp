/*
 * Lays out, updates and drags the bars along a frame's edges. WM_SIZEPARENT brings WindowProc the
 * rectangle still free; PlaceInStrip cuts the bar's strip from it and leaves the rest for the next
 * bar, so the order of the bars decides how they nest. A mouse press starts a captured drag that
 * EndDrag finishes by having CUiDocking dock or float the bar. The side and floating bits in
 * m_dwStyle steer the layout.
 */
#include "platform/framework/ControlBars.h"
#include "platform/framework/UiDialogSupport.h"
#include "platform/framework/UiDocking.h"
#include <cstdlib>

namespace {

// The casts to short keep positions left of or above the window negative, as happens under
// capture: a word of 0xFFF6 gives -10, not 65526.
CPoint PointFromLParam(LPARAM lParam) {
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

}  // namespace

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
    // PostNcDestroy calls Forget as well, so it can run twice for one bar.
    CUiDocking::Forget(this);
    if (m_hWnd) DestroyWindow();
}

BOOL CControlBar::CreateBar(LPCSTR lpszClass, DWORD dwWindowStyle, DWORD dwBarStyle,
                            CWnd* pParentWnd, UINT nID) {
    AfxUiInitCommonControls();
    // The low word is kept as the bar style and the rest goes to the window: 0x10002200 splits
    // into 0x2200 and 0x10000000.
    m_dwStyle = dwBarStyle & CBRS_ALL;
    m_pDockSite = dynamic_cast<CFrameWnd*>(pParentWnd);
    // A parent that is not a frame lends its own parent frame. If none is found the dock site
    // stays null, and the bar gets no command updates or drags.
    if (!m_pDockSite && pParentWnd) m_pDockSite = pParentWnd->GetParentFrame();
    const CRect rect(0, 0, 0, 0);
    if (!CWnd::CreateEx(0, lpszClass, nullptr,
                        (dwBarStyle & ~CBRS_ALL) | dwWindowStyle | WS_CHILD | WS_CLIPSIBLINGS, rect,
                        pParentWnd, nID))
        return FALSE;
    CUiDocking::Register(this);
    return TRUE;
}

void CControlBar::SetBarStyle(DWORD dwStyle) {
    // Where the bar is (its side, whether it floats) is the docking code's to change.
    const DWORD dwPlace = CBRS_ALIGN_ANY | CBRS_FLOATING;
    // A bar at the top with style 0x2200, given 0x8010, ends up as 0x2010: its side stays and its
    // other bits are replaced.
    m_dwStyle = (m_dwStyle & dwPlace) | (dwStyle & CBRS_ALL & ~dwPlace);
}

void CControlBar::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }

BOOL CControlBar::IsVisible() const { return m_hWnd && (GetStyle() & WS_VISIBLE) != 0; }

CSize CControlBar::CalcFixedLayout(BOOL, BOOL) { return CSize(0, 0); }

void CControlBar::PlaceInStrip(AFX_SIZEPARENTPARAMS& layout) {
    if (IsFloating() || !IsVisible()) return;
    const DWORD dwSide = m_dwStyle & CBRS_ALIGN_ANY;
    const CSize size = CalcFixedLayout(layout.bStretch, (dwSide & CBRS_ORIENT_HORZ) != 0);
    CRect rect(layout.rect);
    switch (dwSide) {
        case CBRS_ALIGN_TOP:
            // With 0 to 600 free and a bar 28 high, the bar gets 0 to 28 and the next one starts
            // at 28.
            rect.bottom = rect.top + size.cy;
            layout.rect.top = rect.bottom;
            break;
        case CBRS_ALIGN_BOTTOM:
            rect.top = rect.bottom - size.cy;
            layout.rect.bottom = rect.top;
            break;
        case CBRS_ALIGN_LEFT:
            rect.right = rect.left + size.cx;
            layout.rect.left = rect.right;
            break;
        case CBRS_ALIGN_RIGHT:
            rect.left = rect.right - size.cx;
            layout.rect.right = rect.left;
            break;
        default:
            return;
    }
    // Without a handle the space is still deducted but no window moves. DeferWindowPos may return
    // a different handle, or null on failure, so the result must replace the old one.
    if (layout.hDWP)
        layout.hDWP = ::DeferWindowPos(layout.hDWP, m_hWnd, nullptr, rect.left, rect.top,
                                       rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZEPARENT:
            PlaceInStrip(*reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam));
            return 0;
        case WM_ERASEBKGND: {
            // The common controls leave their background to their window class, which has none.
            CRect rect;
            GetClientRect(&rect);
            ::FillRect(reinterpret_cast<HDC>(wParam), &rect, ::GetSysColorBrush(COLOR_BTNFACE));
            return TRUE;
        }
        case WM_IDLEUPDATECMDUI:
            if (IsVisible() && m_pDockSite) OnUpdateCmdUI(m_pDockSite, static_cast<BOOL>(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            if (m_pDockSite && IsDragSpot(PointFromLParam(lParam))) {
                m_bDragging = true;
                m_ptDragStart = PointFromLParam(lParam);
                // Kept in screen coordinates, as the release point is, so that EndDrag can compare
                // the two.
                ClientToScreen(&m_ptDragStart);
                // Capture brings the button release here even when the mouse has left the bar.
                SetCapture();
                return 0;
            }
            break;
        case WM_LBUTTONUP:
            if (m_bDragging) {
                CPoint ptScreen = PointFromLParam(lParam);
                ClientToScreen(&ptScreen);
                EndDrag(ptScreen);
                return 0;
            }
            break;
        case WM_CAPTURECHANGED:
            // Capture can be lost without a button release, which drops the drag.
            m_bDragging = false;
            break;
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CControlBar::PostNcDestroy() {
    CUiDocking::Forget(this);
    CWnd::PostNcDestroy();
}

bool CControlBar::IsDragSpot(CPoint) const { return m_dwDockStyle != 0; }

void CControlBar::EndDrag(CPoint ptScreen) {
    m_bDragging = false;
    ::ReleaseCapture();
    CPoint ptStart = m_ptDragStart;
    // A release within the system's drag distance on both axes counts as a click and leaves the
    // bar in place.
    if (std::abs(ptScreen.x - ptStart.x) <= ::GetSystemMetrics(SM_CXDRAG) &&
        std::abs(ptScreen.y - ptStart.y) <= ::GetSystemMetrics(SM_CYDRAG))
        return;
    if (const DWORD dwSide = CUiDocking::SideAtPoint(*this, ptScreen))
        CUiDocking::Dock(*this, dwSide);
    else
        CUiDocking::Float(*this, ptScreen);
}
