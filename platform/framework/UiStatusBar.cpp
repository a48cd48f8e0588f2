// CStatusBar: the common status bar control with panes of the framework's kind: one id, style
// and width each; a stretching pane takes the width the others leave.
#include "platform/framework/ControlBars.h"
#include "platform/framework/DC.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    DWORD dwControlStyle = CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (pParentWnd && (pParentWnd->GetStyle() & WS_THICKFRAME)) dwControlStyle |= SBARS_SIZEGRIP;
    return CreateBar(STATUSCLASSNAMEA, dwControlStyle, dwStyle, pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    if (nIDCount < 1 || nIDCount > 255) return FALSE;
    m_panes.clear();
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(GetFont());
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane{lpIDArray[i], SBPS_NORMAL, 0, CString()};
        if (pane.nID != ID_SEPARATOR && pane.strText.LoadString(pane.nID))
            pane.cxWidth = dc.GetTextExtent(pane.strText).cx;
        else
            pane.cxWidth = ::GetSystemMetrics(SM_CXSCREEN) / 4;
        m_panes.push_back(pane);
    }
    dc.SelectObject(pOldFont);
    UpdateParts();
    for (int i = 0; i < nIDCount; ++i) ShowPane(i);
    return TRUE;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxWidth = cxWidth;
    UpdateParts();
    ShowPane(nIndex);
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    m_panes[static_cast<size_t>(nIndex)].strText = lpszNewText;
    ShowPane(nIndex);
    if (bUpdate) UpdateWindow();
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].strText
                                              : CString();
}

void CStatusBar::UpdateParts() {
    if (!m_hWnd || m_panes.empty()) return;
    CRect rcClient;
    GetClientRect(&rcClient);
    int cxFixed = 0;
    int nStretch = 0;
    for (const Pane& pane : m_panes) {
        if (pane.nStyle & SBPS_STRETCH)
            ++nStretch;
        else
            cxFixed += pane.cxWidth;
    }
    const int cxSpare = std::max(0, rcClient.Width() - cxFixed);
    std::vector<int> rights;
    int x = 0;
    for (const Pane& pane : m_panes) {
        x += (pane.nStyle & SBPS_STRETCH) ? std::max(pane.cxWidth, cxSpare / nStretch)
                                          : pane.cxWidth;
        rights.push_back(x);
    }
    rights.back() = -1;  // the last pane reaches the right edge
    SendMessage(SB_SETPARTS, rights.size(), reinterpret_cast<LPARAM>(rights.data()));
}

void CStatusBar::ShowPane(int nIndex) {
    if (!m_hWnd) return;
    const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    const UINT nDrawType = pane.nStyle & (SBT_NOBORDERS | SBT_POPOUT | SBT_OWNERDRAW);
    const LPCSTR lpszText = (pane.nStyle & SBPS_DISABLED) ? "" : static_cast<LPCSTR>(pane.strText);
    SendMessage(SB_SETTEXTA, static_cast<WPARAM>(nIndex) | nDrawType,
                reinterpret_cast<LPARAM>(lpszText));
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL) {
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(GetFont());
    TEXTMETRICA tm{};
    ::GetTextMetricsA(dc.m_hDC, &tm);
    dc.SelectObject(pOldFont);
    int borders[3] = {0, 0, 0};
    SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    const int cy = tm.tmHeight + tm.tmExternalLeading + 2 * borders[1] + 4;
    return CSize(bStretch ? 32767 : 0, cy);
}

// The panes of this framework carry no indicators that need updating at idle time.
void CStatusBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

LRESULT CStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT:
            // The frame's prompts and idle text go to the first pane.
            return SetPaneText(0, reinterpret_cast<LPCSTR>(lParam), FALSE);
        case WM_SIZE: {
            const LRESULT lResult = CControlBar::WindowProc(message, wParam, lParam);
            UpdateParts();
            // The control repaints only what a resize uncovers: its size grip and the stretched
            // pane's border would stay drawn where the old right edge was.
            Invalidate(TRUE);
            return lResult;
        }
        default:
            return CControlBar::WindowProc(message, wParam, lParam);
    }
}
