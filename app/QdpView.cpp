/*
 * Connects the board window to the game controller: creation, size, painting and clicks are passed
 * on to the game held by the document. Clicks are filtered first, and the cursor shows whether the
 * user can move. The animation timer is guarded by one flag shared by all views, so starting and
 * stopping may be repeated freely.
 */
#include "app/QdpView.h"

#include "app/QdpApp.h"
#include "app/QdpDoc.h"
#include "net/NSession.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CQdpView, CView)

namespace {
BOOL s_bAnimTimerRunning = FALSE;

// Because a callback is given, dispatching WM_TIMER calls this instead of OnTimer. The timer's
// only effect is the messages it puts through the message loop.
void CALLBACK AnimTimerProc(HWND, UINT, UINT_PTR, DWORD) {}

CQdpGame* Game() {
    CQdpDoc* pDoc = QdpApp()->GetDocument();
    return pDoc != nullptr ? &pDoc->m_game : nullptr;
}
}  // namespace

BEGIN_MESSAGE_MAP(CQdpView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CQdpView::CQdpView() { QdpApp()->SetView(this); }

CQdpView::~CQdpView() {
    if (QdpApp()->GetView() == this) QdpApp()->SetView(nullptr);
}

CQdpDoc* CQdpView::GetDocument() const { return static_cast<CQdpDoc*>(m_pDocument); }

BOOL CQdpView::PreCreateWindow(CREATESTRUCT& cs) { return CView::PreCreateWindow(cs); }

void CQdpView::OnDraw(CDC*) {
    // All drawing goes through WM_PAINT.
}

int CQdpView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    if (CQdpGame* game = Game()) game->InitGraphics();
    return 0;
}

void CQdpView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (CQdpGame* game = Game()) game->OnViewSize(cx, cy);
}

BOOL CQdpView::OnEraseBkgnd(CDC*) { return FALSE; }

void CQdpView::OnPaint() {
    // Needed although the game does the drawing: it validates the update region, without which
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (CQdpGame* game = Game()) game->Paint();
}

void CQdpView::OnLButtonDown(UINT nFlags, CPoint point) {
    CQdpDoc* pDoc = QdpApp()->GetDocument();
    if (pDoc == nullptr) return;
    CQdpGame& game = pDoc->m_game;
    // A host whose opponent is not ready yet has its clicks dropped.
    if (game.IsNetworkGame() && pDoc->m_pSession != nullptr &&
        (pDoc->m_pSession->GetFlags() & SESSION_HOST) != 0 && pDoc->m_bPeerReady == 0) {
        return;
    }
    // Tested before the click is passed on, so a finished game never receives one.
    if (game.m_bGameOver) {
        CString question;
        question.LoadString(IDS_NO_GAME_IN_PROGRESS);
        if (MessageBox(question, nullptr, MB_YESNO | MB_ICONQUESTION) == IDYES) pDoc->NewGame();
        return;
    }
    game.OnBoardClick(point.x, point.y);
    CView::OnLButtonDown(nFlags, point);
}

BOOL CQdpView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (nHitTest != HTCLIENT) return CView::OnSetCursor(pWnd, nHitTest, message);
    CQdpGame* game = Game();
    if (game == nullptr) return TRUE;
    // Stays null when no side is to move; the cursor is then left as it was.
    LPCTSTR cursor = nullptr;
    if (game->m_bGameOver) {
        cursor = IDC_ARROW;
    } else if (game->IsComputerToMove() || game->IsRemoteToMove()) {
        cursor = IDC_APPSTARTING;
    } else if (game->IsHumanToMove()) {
        cursor = IDC_ARROW;
    }
    if (cursor != nullptr) ::SetCursor(::LoadCursor(nullptr, cursor));
    return TRUE;
}

void CQdpView::StartAnimTimer(int /*nPeriod*/) {
    if (s_bAnimTimerRunning) return;
    // The period argument is ignored; the shortest interval is requested, which Windows raises to
    // its own minimum.
    SetTimer(TIMER_ID_ANIMATION, 1, AnimTimerProc);
    s_bAnimTimerRunning = TRUE;
}

void CQdpView::StopAnimTimer() {
    if (!s_bAnimTimerRunning) return;
    KillTimer(TIMER_ID_ANIMATION);
    s_bAnimTimerRunning = FALSE;
}

void CQdpView::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == TIMER_ID_ANIMATION) CView::OnTimer(nIDEvent);
}

void CQdpView::OnDestroy() {
    CView::OnDestroy();
    // The window handle is still valid during WM_DESTROY, so the timer can be killed and the
    // shared flag cleared for a later view.
    StopAnimTimer();
}
