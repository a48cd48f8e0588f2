/*
 * Keeps the split bar in place by swallowing the button press and keeping the splitter's own
 * cursor and mouse-move handling out of play.
 */
#include "app/FixedSplitterWnd.h"

BEGIN_MESSAGE_MAP(CFixedSplitterWnd, CSplitterWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CFixedSplitterWnd::~CFixedSplitterWnd() = default;

BOOL CFixedSplitterWnd::IsCreated() const { return !m_cols.empty(); }

// The split bar cannot be grabbed.
void CFixedSplitterWnd::OnLButtonDown(UINT, CPoint) {}

BOOL CFixedSplitterWnd::OnSetCursor(CWnd* pWnd, UINT /*nHitTest*/, UINT message) {
    return CSplitterWnd::OnSetCursor(pWnd, HTCLIENT, message);
}

// Calls CWnd directly, so that CSplitterWnd's handler is skipped.
void CFixedSplitterWnd::OnMouseMove(UINT nFlags, CPoint point) { CWnd::OnMouseMove(nFlags, point); }
