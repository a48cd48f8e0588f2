/*
 * Lays out the side panel and fills its move list and its two status pictures. OnPaint does the
 * layout as well as the painting, and OnSize merely posts a paint message to get it redone. Each
 * layout stores the two picture rectangles, which ShowTurn and ShowPlayerType use later to put a
 * changed picture back in place. Row 0 of the move list is a heading, so the first move stands in
 * row 1 and the selected row marks the position shown.
 */
#include "app/QdpStatsView.h"

#include <algorithm>

#include "app/DialogIds.h"
#include "app/QdpApp.h"
#include "app/QdpDoc.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CQdpStatsView, CFormView)

namespace {
// Shared by the whole program, not kept per view: the banner and the blank pictures are set in one
// paint only.
BOOL s_bFirstPaint = TRUE;

// A DIB section keeps the colour table stored with the bitmap. The caller owns the handle; the
// destructor deletes those loaded in OnCreate.
HBITMAP LoadSection(UINT id) {
    return static_cast<HBITMAP>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(id),
                                            IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// Null while the application has no document, so callers test the result each time.
CQdpGame* Game() {
    CQdpDoc* pDoc = QdpApp()->GetDocument();
    return pDoc != nullptr ? &pDoc->m_game : nullptr;
}

// UpdateWindow paints before returning instead of leaving the window to a later WM_PAINT.
void RepaintNow(CWnd* pWnd) {
    if (pWnd == nullptr) return;
    pWnd->Invalidate(TRUE);
    pWnd->UpdateWindow();
}
}  // namespace

BEGIN_MESSAGE_MAP(CQdpStatsView, CFormView)
    ON_WM_SIZE()
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CQdpStatsView::CQdpStatsView() : CFormView(IDD_QDP_STATSVIEW) { QdpApp()->SetStatsView(this); }

CQdpStatsView::~CQdpStatsView() {
    // The picture controls only borrow these handles through STM_SETIMAGE, so the view has to
    // delete them.
    for (HBITMAP hbm : {m_hbmBanner, m_hbmBlackTurn, m_hbmWhiteTurn, m_hbmComputer, m_hbmHuman,
                        m_hbmRemote, m_hbmBlank}) {
        if (hbm != nullptr) ::DeleteObject(hbm);
    }
    if (m_wndMoveList.m_hWnd != nullptr) m_wndMoveList.DestroyWindow();
    // Compared first, so that a view registered after this one keeps its registration.
    if (QdpApp()->GetStatsView() == this) QdpApp()->SetStatsView(nullptr);
}

void CQdpStatsView::DoDataExchange(CDataExchange* pDX) { CFormView::DoDataExchange(pDX); }

void CQdpStatsView::OnDraw(CDC*) {}

int CQdpStatsView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFormView::OnCreate(lpCreateStruct) == -1) return -1;
    // LBS_HASSTRINGS makes the owner-drawn list store the texts themselves. The 80 by 200 size is
    // provisional; OnPaint sets the real one.
    m_wndMoveList.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT |
                             LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_NOTIFY,
                         CRect(0, 0, 80, 200), this, 0);
    m_hbmBanner = LoadSection(IDB_BANNER);
    m_hbmBlank = LoadSection(IDB_BLANK);
    m_hbmBlackTurn = LoadSection(IDB_BLACK_TURN);
    m_hbmWhiteTurn = LoadSection(IDB_WHITE_TURN);
    m_hbmHuman = LoadSection(IDB_HUMAN);
    m_hbmRemote = LoadSection(IDB_REMOTE);
    m_hbmComputer = LoadSection(IDB_COMPUTER);
    CString heading;
    heading.LoadString(IDS_MOVES_HEADING);
    m_wndMoveList.AddString(heading);
    m_wndMoveList.SetCurSel(0);
    return 0;
}

void CQdpStatsView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    // In a single-document program OnInitialUpdate runs again for each new or opened document, and
    // a control may be subclassed only once.
    if (m_wndSeparatorTop.m_hWnd == nullptr)
        m_wndSeparatorTop.SubclassDlgItem(IDC_STATS_SEP_TOP, this);
    if (m_wndSeparatorBottom.m_hWnd == nullptr)
        m_wndSeparatorBottom.SubclassDlgItem(IDC_STATS_SEP_BOTTOM, this);
    CRect client;
    GetClientRect(&client);
    // Scaling the form to the client size keeps the form view from showing scroll bars.
    SetScaleToFitSize(client.Size());
}

void CQdpStatsView::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    // Posted, so the new layout runs after the size change has been handled, even if nothing was
    // invalidated.
    PostMessage(WM_PAINT);
}

BOOL CQdpStatsView::OnEraseBkgnd(CDC*) { return FALSE; }

HBRUSH CQdpStatsView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    // Sent by a static control about to draw: the stretch mode and palette set here apply to the
    // control's own DC.
    if (nCtlColor == CTLCOLOR_STATIC) {
        pDC->SetStretchBltMode(HALFTONE);
        if (CQdpGame* game = Game(); game != nullptr && game->GetPalette() != nullptr) {
            ::SelectPalette(pDC->m_hDC, game->GetPalette(), FALSE);
            ::RealizePalette(pDC->m_hDC);
        }
    }
    return brush;
}

void CQdpStatsView::OnPaint() {
    CPaintDC dc(this);
    CWnd* banner = GetDlgItem(IDC_STATS_BANNER);
    CWnd* sepTop = GetDlgItem(IDC_STATS_SEP_TOP);
    CWnd* sepBottom = GetDlgItem(IDC_STATS_SEP_BOTTOM);
    CWnd* turn = GetDlgItem(IDC_STATS_TURN);
    CWnd* playerType = GetDlgItem(IDC_STATS_PLAYERTYPE);

    if (sepTop != nullptr) {
        CRect client;
        GetClientRect(&client);
        const int W = client.Width();
        const int H = client.Height();
        if (s_bFirstPaint) {
            // A game read from the command line has already set the pictures before this
            // first paint: only pictures that nothing has set yet get the blank texture.
            if (banner != nullptr)
                banner->SendMessage(STM_SETIMAGE, IMAGE_BITMAP,
                                    reinterpret_cast<LPARAM>(m_hbmBanner));
            if (turn != nullptr && m_nTurnShown < 0) {
                turn->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_hbmBlank));
            }
            if (playerType != nullptr && m_nPlayerTypeShown == 0) {
                playerType->SendMessage(STM_SETIMAGE, IMAGE_BITMAP,
                                        reinterpret_cast<LPARAM>(m_hbmBlank));
            }
            s_bFirstPaint = FALSE;
        }
        // Worked example for W = 200, H = 600: the banner is 76 high, the list starts at 81 and is
        // 419 high, the lower separator stands at 500 and T is 505. Y is 505 + (-5) / 2 + 1 = 504,
        // as the division rounds towards zero, and P is min(100, 95) + 1 = 96, so the pictures end
        // exactly at 600.
        const int bannerHeight = H / 8 + 1;
        if (banner != nullptr) banner->MoveWindow(0, 0, W, bannerHeight, TRUE);
        // Starting at -2 and 4 wider than the panel, the separator has its left and right edges
        // outside the visible area.
        sepTop->MoveWindow(-2, bannerHeight, W + 4, 5, TRUE);
        const int listTop = H / 8 + 6;
        if (m_wndMoveList.m_hWnd != nullptr)
            m_wndMoveList.MoveWindow(0, listTop, W, H - W / 2 - listTop, TRUE);
        CRect listRect(0, listTop, W, listTop);
        if (m_wndMoveList.m_hWnd != nullptr) {
            // These are screen coordinates, so only the height is used. LBS_NOINTEGRALHEIGHT lets
            // the list keep the exact height it was given.
            m_wndMoveList.GetWindowRect(&listRect);
        }
        const int L = m_wndMoveList.m_hWnd != nullptr ? listRect.Height() : 0;
        const int B = listTop + L;
        if (sepBottom != nullptr) sepBottom->MoveWindow(-2, B, W + 4, 5, TRUE);
        const int T = B + 5;
        const int Y = T + ((H - W / 2) - T) / 2 + 1;
        const int P = std::min(W - W / 2, H - T) + 1;
        m_rcTurn = CRect(0, Y, W / 2, Y + P);
        m_rcPlayerType = CRect(W / 2, Y, W / 2 + W / 2, Y + P);
        if (turn != nullptr) turn->MoveWindow(&m_rcTurn, TRUE);
        if (playerType != nullptr) playerType->MoveWindow(&m_rcPlayerType, TRUE);
    }

    if (CQdpGame* game = Game(); game != nullptr && game->GetPalette() != nullptr) {
        // Realized before the controls are redrawn below, so that on a palette display they find
        // the game's colours in place.
        HPALETTE previous = ::SelectPalette(dc.m_hDC, game->GetPalette(), FALSE);
        ::RealizePalette(dc.m_hDC);
        ::SelectPalette(dc.m_hDC, previous, TRUE);
    }
    if (banner != nullptr) {
        for (CWnd* control : {banner, playerType, turn, sepTop, sepBottom}) RepaintNow(control);
        RepaintNow(&m_wndMoveList);
    }
}

// --- operations for the game controller ---------------------------------------------------

void CQdpStatsView::ResetMoves() {
    // Redrawing is off while the list is emptied and refilled, so the empty state is not painted.
    // The Invalidate at the end makes up for the suppressed drawing.
    m_wndMoveList.SetRedraw(FALSE);
    m_wndMoveList.ResetContent();
    CString heading;
    heading.LoadString(IDS_MOVES_HEADING);
    m_wndMoveList.AddString(heading);
    m_wndMoveList.SetCurSel(0);
    m_wndMoveList.SetRedraw(TRUE);
    m_wndMoveList.Invalidate(TRUE);
}

void CQdpStatsView::AddMove(LPCTSTR lpszMove) {
    // Read before the addition: it tells how many moves to keep. With no selection the value is 0,
    // and every earlier move is replaced.
    const int selected = std::max(m_wndMoveList.GetCurSel(), 0);
    m_wndMoveList.AddString(lpszMove);
    bool deleted = false;
    // The moves after the shown position were taken back: the new move replaces them.
    while (selected < m_wndMoveList.GetCount() - 2) {
        // The new move is always the last row, so the row before it goes. With five moves listed
        // and row 2 selected, the count is 7 after the addition; rows 5, 4 and 3 are deleted and
        // the new move ends up in row 3.
        m_wndMoveList.DeleteString(m_wndMoveList.GetCount() - 2);
        deleted = true;
    }
    if (deleted) RedrawMoves();
    m_wndMoveList.SetCurSel(m_wndMoveList.GetCount() - 1);
}

void CQdpStatsView::AddMoveEx(LPCTSTR lpszMove, BOOL bRedraw) {
    // The setting outlasts the call: after FALSE the list stays undrawn until a call with TRUE or
    // ResetMoves, which suits adding many moves in a row.
    m_wndMoveList.SetRedraw(bRedraw);
    AddMove(lpszMove);
    // The addition may have scrolled the list: what it uncovered is painted now, not dropped.
    if (bRedraw) m_wndMoveList.UpdateWindow();
}

// Thanks to the heading, n is the number of moves played up to the position; 0 selects the
// heading.
void CQdpStatsView::SelectMove(int n) { m_wndMoveList.SetCurSel(n); }

void CQdpStatsView::RedrawMoves() { RepaintNow(&m_wndMoveList); }

// Call only while a move is listed, so that the last row is not the heading.
void CQdpStatsView::RemoveLastMove() { m_wndMoveList.DeleteString(m_wndMoveList.GetCount() - 1); }

namespace {
// Sets a picture control's image and puts it back in place: setting an image resizes it.
void ShowPicture(CWnd* picture, HBITMAP image, const CRect& place) {
    if (picture == nullptr) return;
    // Hidden during the change, so the size the control takes from the new image is not seen
    // before MoveWindow corrects it.
    picture->ShowWindow(SW_HIDE);
    picture->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image));
    picture->MoveWindow(&place, TRUE);
    picture->ShowWindow(SW_SHOW);
    RepaintNow(picture);
}
}  // namespace

void CQdpStatsView::ShowTurn(int nSide) {
    if (nSide == m_nTurnShown) return;
    // Recorded even before the first paint, where a value of 0 or more keeps OnPaint from putting
    // the blank picture over this one.
    m_nTurnShown = nSide;
    ShowPicture(GetDlgItem(IDC_STATS_TURN), nSide == 0 ? m_hbmBlackTurn : m_hbmWhiteTurn, m_rcTurn);
}

void CQdpStatsView::ShowPlayerType(int nType) {
    // Type 0 stands for "nothing shown yet" and is ignored, leaving the current picture.
    if (nType == 0 || nType == m_nPlayerTypeShown) return;
    m_nPlayerTypeShown = nType;
    // A type without a case below leaves this null, which clears the picture.
    HBITMAP image = nullptr;
    switch (nType) {
        case PLAYER_HUMAN:
            image = m_hbmHuman;
            break;
        case PLAYER_COMPUTER:
            image = m_hbmComputer;
            break;
        case PLAYER_REMOTE:
            image = m_hbmRemote;
            break;
        default:
            break;
    }
    ShowPicture(GetDlgItem(IDC_STATS_PLAYERTYPE), image, m_rcPlayerType);
}
