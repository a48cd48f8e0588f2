// The frame's side of the control bars: which edges accept bars, docking, floating, showing
// and hiding them (also through the View menu), and their places kept in the profile.
#include "platform/framework/UiDocking.h"
#include "platform/framework/WinApp.h"
#include <algorithm>

namespace {

// A bar's side as stored in the profile.
constexpr DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
// Limits both saving and loading, so a wildly large stored count cannot keep LoadBarState busy
// with countless sections.
constexpr int kMaxSavedBars = 64;

// The stored code is the index in kSides: top 0, bottom 1, left 2, right 3. Reordering that array
// would change the meaning of profiles already saved. A value that matches no single side is
// stored as 0.
int SideCode(DWORD dwSide) {
    const auto* it = std::find(std::begin(kSides), std::end(kSides), dwSide);
    return it == std::end(kSides) ? 0 : static_cast<int>(it - std::begin(kSides));
}

CString BarSection(LPCSTR lpszProfileName, int nIndex) {
    CString strSection;
    // The name "Main" with index 2 gives "Main-Bar2".
    strSection.Format("%s-Bar%d", lpszProfileName, nIndex);
    return strSection;
}

CString SummarySection(LPCSTR lpszProfileName) { return CString(lpszProfileName) + "-Summary"; }

// A stored floating position pulled back onto the screens, so that the bar stays reachable.
CPoint OnScreen(int x, int y) {
    // The origin of the virtual screen can be negative, when a monitor lies left of or above the
    // primary one.
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int right = left + std::max(::GetSystemMetrics(SM_CXVIRTUALSCREEN), 1) - 1;
    const int bottom = top + std::max(::GetSystemMetrics(SM_CYVIRTUALSCREEN), 1) - 1;
    // On a single 1920 by 1080 screen at the origin, right is 1919, so a stored x of 5000 becomes
    // 1887 and y is held to 0 through 1047. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp requires.
    return CPoint(std::clamp(x, left, std::max(left, right - 32)),
                  std::clamp(y, top, std::max(top, bottom - 32)));
}

}  // namespace

// Only side bits are kept; 0 leaves no edge for a dropped bar or for the default place.
void CFrameWnd::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }

// An edge named by its id is taken as it stands; the allowed styles are consulted only for the
// default place. The rectangle is ignored.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT) {
    DWORD dwSide = 0;
    switch (nDockBarID) {
        case AFX_IDW_DOCKBAR_TOP:
            dwSide = CBRS_ALIGN_TOP;
            break;
        case AFX_IDW_DOCKBAR_BOTTOM:
            dwSide = CBRS_ALIGN_BOTTOM;
            break;
        case AFX_IDW_DOCKBAR_LEFT:
            dwSide = CBRS_ALIGN_LEFT;
            break;
        case AFX_IDW_DOCKBAR_RIGHT:
            dwSide = CBRS_ALIGN_RIGHT;
            break;
        default: {
            // The default place: the first edge, in the order top, bottom, left, right, that both
            // the bar and the frame allow.
            const DWORD dwAllowed = pBar->m_dwDockStyle & m_dwDockStyle;
            for (const DWORD dwCandidate : kSides)
                if (dwAllowed & dwCandidate) {
                    dwSide = dwCandidate;
                    break;
                }
            break;
        }
    }
    // Without an edge common to bar and frame, dwSide is still 0 and the bar stays where it is.
    if (dwSide) CUiDocking::Dock(*pBar, dwSide);
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD) {
    CUiDocking::Float(*pBar, point);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    CUiDocking::Show(*pBar, bShow);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) {
    for (CControlBar* pBar : CUiDocking::BarsOf(this))
        if (static_cast<UINT>(pBar->GetDlgCtrlID()) == nID) return pBar;
    return nullptr;
}

// Toggles the bar whose control id equals the command id; FALSE means that the command names no
// bar of this frame.
BOOL CFrameWnd::OnBarCheck(UINT nID) {
    CControlBar* pBar = GetControlBar(nID);
    if (!pBar) return FALSE;
    ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    if (CControlBar* pBar = GetControlBar(pCmdUI->m_nID))
        pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
    else
        pCmdUI->ContinueRouting();
}

void CFrameWnd::SaveBarState(LPCSTR lpszProfileName) const {
    CWinApp* pApp = AfxGetApp();
    const std::vector<CControlBar*> bars = CUiDocking::BarsOf(this);
    const int nBars = std::min(static_cast<int>(bars.size()), kMaxSavedBars);
    for (int i = 0; i < nBars; ++i) {
        const CControlBar& bar = *bars[static_cast<size_t>(i)];
        const CString strSection = BarSection(lpszProfileName, i);
        CRect rcFloat(0, 0, 0, 0);
        // A bar that is not floating stores 0, 0; LoadBarState reads the position only for
        // floating bars.
        if (bar.IsFloating() && bar.m_pFloatWnd) bar.m_pFloatWnd->GetWindowRect(&rcFloat);
        pApp->WriteProfileInt(strSection, "BarID", bar.GetDlgCtrlID());
        pApp->WriteProfileInt(strSection, "Visible", bar.IsVisible() ? 1 : 0);
        pApp->WriteProfileInt(strSection, "Floating", bar.IsFloating() ? 1 : 0);
        // Stored for floating bars too, so that a double click on the caption after a restart
        // still finds the right edge.
        pApp->WriteProfileInt(strSection, "Side", SideCode(bar.m_dwStyle & CBRS_ALIGN_ANY));
        pApp->WriteProfileInt(strSection, "XPos", rcFloat.left);
        pApp->WriteProfileInt(strSection, "YPos", rcFloat.top);
    }
    // Sections left from an earlier save with more bars stay in the profile, but this count keeps
    // them from being read.
    pApp->WriteProfileInt(SummarySection(lpszProfileName), "Bars", nBars);
}

void CFrameWnd::LoadBarState(LPCSTR lpszProfileName) {
    CWinApp* pApp = AfxGetApp();
    // Stored values are outside input: unknown bars, sides and counts are skipped.
    const int nBars = std::clamp(
        static_cast<int>(pApp->GetProfileInt(SummarySection(lpszProfileName), "Bars", 0)), 0,
        kMaxSavedBars);
    for (int i = 0; i < nBars; ++i) {
        const CString strSection = BarSection(lpszProfileName, i);
        CControlBar* pBar =
            GetControlBar(static_cast<UINT>(pApp->GetProfileInt(strSection, "BarID", 0)));
        if (!pBar) continue;
        // A missing entry gives -1, which fails the range tests below, so kSides is never indexed
        // with it.
        const int nSide = static_cast<int>(pApp->GetProfileInt(strSection, "Side", -1));
        // A bar with no docking style is not moved; only its visibility is restored.
        const bool bMovable = pBar->m_dwDockStyle != 0;
        if (bMovable && pApp->GetProfileInt(strSection, "Floating", 0) == 1) {
            // The side must be set before floating, because Float keeps these bits as the way
            // back.
            if (nSide >= 0 && nSide < 4)
                pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | kSides[nSide];
            FloatControlBar(pBar,
                            OnScreen(static_cast<int>(pApp->GetProfileInt(strSection, "XPos", 0)),
                                     static_cast<int>(pApp->GetProfileInt(strSection, "YPos", 0))));
        } else if (bMovable && nSide >= 0 && nSide < 4 && (pBar->m_dwDockStyle & kSides[nSide])) {
            // Each Dock sends its bar to the end of the z-order, so docking in saved order
            // rebuilds that order from the outer edge inwards.
            CUiDocking::Dock(*pBar, kSides[nSide]);
        }
        // Comes after the move, so that Show also reaches the popup of a bar that has just been
        // floated.
        ShowControlBar(pBar, pApp->GetProfileInt(strSection, "Visible", 1) != 0, FALSE);
    }
}
