/*
 * Lays out a fixed grid of child windows and lets the user drag the bars between them. Each row
 * and column holds an ideal size, which callers and dragging set, and a current size, which
 * Distribute derives from it and the client area. RecalcLayout runs that step and moves the panes;
 * painting and hit testing then walk the current sizes with the same border and bar widths, so
 * these walks must change together. A drag runs from OnLButtonDown through OnMouseMove and ends in
 * OnCaptureChanged.
 */
#include "platform/framework/Splitter.h"
#include "platform/framework/DC.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_CAPTURECHANGED, OnCaptureChanged)
END_MESSAGE_MAP()

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
    // The limit of 16 comes from the pane ids: a column 16 in row 0 would get the same id as
    // column 0 in row 1. A splitter that already has a window is refused.
    if (nRows < 1 || nRows > 16 || nCols < 1 || nCols > 16 || !pParentWnd || m_hWnd) return FALSE;
    // The grid is sized before the window exists, so a WM_SIZE during creation finds rows and
    // columns to work on.
    m_rows.assign(static_cast<size_t>(nRows), RowColInfo{});
    m_cols.assign(static_cast<size_t>(nCols), RowColInfo{});
    const LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const CRect rect(0, 0, 0, 0);
    if (!CreateEx(0, lpszClass, nullptr, dwStyle | WS_CHILD | WS_CLIPCHILDREN, rect, pParentWnd,
                  nID)) {
        // Both counts return to zero, so CreateView rejects any pane after a failed creation.
        m_rows.clear();
        m_cols.clear();
        return FALSE;
    }
    return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext) {
    // A cell that already has a pane is refused, as a second child would share its id and GetPane
    // could not tell them apart.
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount() || !pViewClass ||
        GetPane(row, col))
        return FALSE;
    // Sizes belong to the whole column and row, so the view created last in a column sets its
    // width. They are stored before RecalcLayout below, which reads them.
    m_cols[static_cast<size_t>(col)].nIdealSize = sizeInit.cx;
    m_rows[static_cast<size_t>(row)].nIdealSize = sizeInit.cy;
    auto* pWnd = dynamic_cast<CWnd*>(pViewClass->CreateObject());
    if (!pWnd) return FALSE;
    // A view whose window fails is freed by its own PostNcDestroy once a window existed.
    const CRect rect(CPoint(0, 0), CSize(sizeInit));
    if (!pWnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this,
                      static_cast<UINT>(IdFromRowCol(row, col)), pContext))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
    // An index out of range throws std::out_of_range here and in SetColumnInfo, rather than
    // returning a failure.
    const RowColInfo& info = m_cols.at(static_cast<size_t>(col));
    cxCur = info.nCurSize;
    cxMin = info.nMinSize;
}

// Stores the sizes without moving anything; they show after the next RecalcLayout.
void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
    RowColInfo& info = m_cols.at(static_cast<size_t>(col));
    info.nIdealSize = std::max(cxIdeal, 0);
    info.nMinSize = std::max(cxMin, 0);
}

CWnd* CSplitterWnd::GetPane(int row, int col) const { return GetDlgItem(IdFromRowCol(row, col)); }

void CSplitterWnd::Distribute(std::vector<RowColInfo>& infos, int nTotal) {
    const int n = static_cast<int>(infos.size());
    // Borders and bars are taken off first. With two columns in a width of 407, 8 goes to borders
    // and 3 to the bar, leaving 396; an ideal of 100 then gives current widths of 100 and 296. In
    // a very small window this turns negative, hence the clamps to 0 below.
    int nLeft = nTotal - n * 2 * kBorder - (n - 1) * kBar;
    for (int i = 0; i < n; ++i) {
        RowColInfo& info = infos[static_cast<size_t>(i)];
        // Every pane but the last gets its ideal size as far as room remains; the last the rest.
        info.nCurSize =
            i + 1 < n ? std::clamp(info.nIdealSize, 0, std::max(nLeft, 0)) : std::max(nLeft, 0);
        nLeft -= info.nCurSize;
    }
}

void CSplitterWnd::RecalcLayout() {
    // WM_SIZE can arrive when there is no grid yet.
    if (!m_hWnd || m_cols.empty()) return;
    CRect rcClient;
    GetClientRect(&rcClient);
    Distribute(m_cols, rcClient.Width());
    Distribute(m_rows, rcClient.Height());
    int y = 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        const int cy = m_rows[static_cast<size_t>(row)].nCurSize;
        int x = 0;
        for (int col = 0; col < GetColumnCount(); ++col) {
            const int cx = m_cols[static_cast<size_t>(col)].nCurSize;
            // A cell whose view has not been created is skipped, but its space is still counted so
            // that later panes keep their places.
            if (CWnd* pPane = GetPane(row, col))
                pPane->SetWindowPos(nullptr, x + kBorder, y + kBorder, cx, cy,
                                    SWP_NOZORDER | SWP_NOACTIVATE);
            x += cx + 2 * kBorder + kBar;
        }
        y += cy + 2 * kBorder + kBar;
    }
    // Frames and bars are drawn by the splitter itself, so they must be repainted wherever the
    // panes moved.
    Invalidate();
}

// Looks along one axis at a time. The last row or column has no bar after it, and where two bars
// cross the column bar wins.
bool CSplitterWnd::HitTestBar(CPoint point, BarHit& hit) const {
    const auto hitIn = [](const std::vector<RowColInfo>& infos, int v, int& nIndex) {
        int edge = 0;
        for (size_t i = 0; i + 1 < infos.size(); ++i) {
            edge += infos[i].nCurSize + 2 * kBorder;
            // The hit zone takes in the borders on both sides of the bar. With a first column of
            // 100 the bar starts at 104, and positions 102 to 108 count as hits.
            if (v >= edge - kBorder && v < edge + kBar + kBorder) {
                nIndex = static_cast<int>(i);
                return true;
            }
            edge += kBar;
        }
        return false;
    };
    if (hitIn(m_cols, point.x, hit.nIndex)) {
        hit.bColumn = true;
        return true;
    }
    if (hitIn(m_rows, point.y, hit.nIndex)) {
        hit.bColumn = false;
        return true;
    }
    return false;
}

// A null hit means the pointer is over no bar and gives the arrow.
void CSplitterWnd::SetSplitCursor(const BarHit* hit) const {
    const LPCSTR cursor = !hit ? IDC_ARROW : hit->bColumn ? IDC_SIZEWE : IDC_SIZENS;
    ::SetCursor(::LoadCursorA(nullptr, cursor));
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

// Reports the background as erased, because OnPaint fills the whole client area; erasing here too
// would add flicker.
BOOL CSplitterWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CSplitterWnd::OnPaint() {
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    ::FillRect(dc.m_hDC, &rcClient, ::GetSysColorBrush(COLOR_BTNFACE));
    int y = 0;
    for (const RowColInfo& row : m_rows) {
        int x = 0;
        for (const RowColInfo& col : m_cols) {
            // A pane of 100 gets a frame from 0 to 104, and the next frame starts at 107, matching
            // the positions set in RecalcLayout.
            CRect rcFrame(x, y, x + col.nCurSize + 2 * kBorder, y + row.nCurSize + 2 * kBorder);
            ::DrawEdge(dc.m_hDC, &rcFrame, EDGE_SUNKEN, BF_RECT);
            x = rcFrame.right + kBar;
        }
        y += row.nCurSize + 2 * kBorder + kBar;
    }
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point) {
    BarHit hit{};
    if (!HitTestBar(point, hit)) return;
    int nLeading = 0;
    const std::vector<RowColInfo>& infos = hit.bColumn ? m_cols : m_rows;
    for (int i = 0; i <= hit.nIndex; ++i)
        nLeading +=
            infos[static_cast<size_t>(i)].nCurSize + 2 * kBorder + (i < hit.nIndex ? kBar : 0);
    m_tracked = hit;
    // Keeps the distance between the grab point and the bar's leading edge, so the bar does not
    // jump on the first move. Grabbing at 106 a bar that starts at 104 gives 2; grabbing the
    // border before it gives a negative offset.
    m_nTrackOffset = (hit.bColumn ? point.x : point.y) - nLeading;
    m_bTracking = true;
    // With the capture held, moves and the button release still arrive when the pointer leaves the
    // splitter.
    SetCapture();
    SetSplitCursor(&hit);
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point) {
    if (!m_bTracking) {
        BarHit hit{};
        SetSplitCursor(HitTestBar(point, hit) ? &hit : nullptr);
        return;
    }
    // The pane before the bar takes the size that puts the bar under the pointer.
    std::vector<RowColInfo>& infos = m_tracked.bColumn ? m_cols : m_rows;
    int nStart = 0;
    for (int i = 0; i < m_tracked.nIndex; ++i)
        nStart += infos[static_cast<size_t>(i)].nCurSize + 2 * kBorder + kBar;
    const int v = (m_tracked.bColumn ? point.x : point.y) - m_nTrackOffset;
    // The drag changes the ideal size, so the result lasts through later window resizing. With
    // offset 2 and the pointer at 156, the first column gets 154 - 0 - 4 = 150 and its bar starts
    // at 154. Distribute caps a size beyond the available room.
    infos[static_cast<size_t>(m_tracked.nIndex)].nIdealSize = std::max(v - nStart - 2 * kBorder, 0);
    RecalcLayout();
    SetSplitCursor(&m_tracked);
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint) {
    // Releasing the capture sends WM_CAPTURECHANGED, whose handler clears the tracking flag.
    if (m_bTracking) ::ReleaseCapture();
}

// Also reached when another window takes the capture in mid-drag, so tracking cannot outlast the
// capture.
LRESULT CSplitterWnd::OnCaptureChanged(WPARAM, LPARAM) {
    m_bTracking = false;
    return 0;
}

// TRUE stops default handling, which would put back the class arrow before each mouse move and
// make the cursor flicker over a bar. Panes and non-client areas go to the base class.
BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    // Over the splitter itself the pointer is set as it moves (OnMouseMove).
    if (nHitTest == HTCLIENT && pWnd == this && !m_bTracking) return TRUE;
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}
