/*
 * Builds the frame's bars and panes, then passes what reaches the window on to the document's
 * game, the sound manager and the application's flags. The document is looked up afresh through
 * the application object each time, because messages can arrive while there is none. A 100 ms
 * timer started in OnCreate drives the game's turns until OnClose or OnDestroy stops it. A border
 * drag passes through OnEnterSizeMove, OnSizing and OnExitSizeMove in that order, and these keep
 * the recorded size class in step with the window. Closing during a search is put off: OnClose
 * only leaves a pending command and runs again once the search has ended.
 */
#include "app/MainFrame.h"

#include <cstdio>
#include <iterator>

#include "app/QdpApp.h"
#include "app/QdpDoc.h"
#include "app/QdpStatsView.h"
#include "app/QdpView.h"
#include "app/SplashWindow.h"
#include "app/WindowPalette.h"
#include "res/resource.h"
#include "sound/SoundManager.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

namespace {
// Set when a close arrives during the search. If the player then answers No, it tells OnClose that
// a computer move was cut short and has to be resumed.
BOOL s_bCloseDeferred = FALSE;
// A single pane without an indicator key of its own: it carries the status text.
const UINT kIndicators[] = {ID_SEPARATOR};
// Ten ticks a second are asked for; each one becomes a call of the game's OnTurnTimer.
constexpr UINT kTurnPeriodMs = 100;

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

CQdpDoc* Document() { return QdpApp()->GetDocument(); }
}  // namespace

// The cast is unchecked, so m_pMainWnd must never hold a window of another class. The result is
// null without an application object or a main window, and callers have to test for that.
CMainFrame* QdpMainFrame() {
    CWnd* pWnd = AfxGetApp() != nullptr ? AfxGetApp()->m_pMainWnd : nullptr;
    return static_cast<CMainFrame*>(pWnd);
}

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
    ON_MESSAGE(WM_USER_402, OnUserMessage402)
    ON_WM_ACTIVATEAPP()
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_MESSAGE(WM_ENTERSIZEMOVE, OnEnterSizeMove)
    ON_WM_SIZING()
    ON_MESSAGE(WM_EXITSIZEMOVE, OnExitSizeMove)
    ON_WM_SIZE()
    ON_WM_ENTERMENULOOP()
    ON_WM_EXITMENULOOP()
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_MESSAGE(WM_MUSIC_ENDED, OnMusicEnded)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

// The style has to change before the window is created. Without a maximize box the window keeps to
// its size classes.
BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style &= ~WS_MAXIMIZEBOX;
    return CFrameWnd::PreCreateWindow(cs);
}

// Returning -1 makes Windows give up creating the frame, so a missing toolbar or status bar ends
// start-up here.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    m_pPalette = nullptr;
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;

    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        return -1;
    }
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators)))) {
        return -1;
    }
    // The pane takes all the spare width of the bar, with 85 as its minimum.
    m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH | SBPS_NOBORDERS, 85);

    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY |
                             CBRS_SIZE_DYNAMIC);
    // Both the bar and the frame must allow docking before DockControlBar is called.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    // The caption is seen only while the toolbar floats in a window of its own.
    m_wndToolBar.SetWindowText(LoadText(AFX_IDS_APP_TITLE));

    if (CQdpDoc* pDoc = Document()) SetPalette(pDoc->m_game.GetPaletteObject());
    // SetTimer returns 0 on failure, and the other methods read a zero m_nTimerId as "no timer
    // running".
    m_nTimerId = SetTimer(TIMER_ID_TURN, kTurnPeriodMs, nullptr);
    // The saved layout is applied to bars that exist, so this follows their creation and docking.
    LoadBarState(LoadText(IDS_BAR_STATE_PROFILE));
    CSplashWindow::Show(this);
    return 0;
}

// The board goes into column 1 on the right and the side panel into column 0 on the left. Both
// views are attempted even if the first fails, and creation succeeds only when both exist. The
// widths given here last until OnSize divides the client area.
BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT /*lpcs*/, CCreateContext* pContext) {
    m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST);
    const BOOL board =
        m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CQdpView), CSize(400, 400), pContext);
    const BOOL panel =
        m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CQdpStatsView), CSize(200, 400), pContext);
    return board & panel;
}

// A size message can come before the splitter is created, hence the test. The board gets three
// quarters of the width and the panel one quarter: 800 gives 600 and 200. Both divisions round
// down, so 1022 gives 766 and 255. The columns are set first so that the base class lays out the
// panes with the new widths.
void CMainFrame::OnSize(UINT nType, int cx, int cy) {
    if (m_wndSplitter.IsCreated()) {
        m_wndSplitter.SetColumnInfo(1, cx * 3 / 4, 0);
        m_wndSplitter.SetColumnInfo(0, cx / 4, 0);
    }
    CFrameWnd::OnSize(nType, cx, cy);
}

// --- placement ----------------------------------------------------------------------------

BOOL CMainFrame::RestoreWindowPlacement() {
    CWinApp* app = AfxGetApp();
    const CString section = LoadText(IDS_REG_WINDOW_SETTINGS);
    StoredPlacement stored;
    // Each value has its own default, so a first run with nothing stored yields a normal window
    // from 0,0 to 1024,768.
    stored.flags = static_cast<int>(app->GetProfileInt(section, LoadText(IDS_REG_FLAGS), 0));
    stored.showCmd =
        static_cast<int>(app->GetProfileInt(section, LoadText(IDS_REG_SHOW), SW_SHOWNORMAL));
    stored.top = static_cast<int>(app->GetProfileInt(section, LoadText(IDS_REG_TOP), 0));
    stored.left = static_cast<int>(app->GetProfileInt(section, LoadText(IDS_REG_LEFT), 0));
    stored.bottom = static_cast<int>(app->GetProfileInt(section, LoadText(IDS_REG_BOTTOM), 768));
    stored.right = static_cast<int>(app->GetProfileInt(section, LoadText(IDS_REG_RIGHT), 1024));

    PlacementPlan plan;
    // A refused plan leaves both the window and the recorded size class as they were, and the
    // caller learns of it from FALSE.
    if (!PlanRestoredPlacement(stored, ::GetSystemMetrics(SM_CXSCREEN),
                               ::GetSystemMetrics(SM_CYSCREEN), plan)) {
        return FALSE;
    }
    if (!SetWindowPlacement(&plan.placement)) return FALSE;
    // Recorded only after Windows has accepted the placement, so that the class never describes a
    // size that was not set.
    m_nSizeMode = plan.sizeMode;
    if (plan.moveToOrigin) {
        const SIZE size = SizeOfMode(plan.sizeMode);
        MoveWindow(0, 0, size.cx, size.cy, TRUE);
    }
    return TRUE;
}

// Writes under the same section and entry names that RestoreWindowPlacement reads; the two must
// change together. The normal position is stored, which stays the restored rectangle even while
// the window is minimized.
BOOL CMainFrame::SaveWindowPlacement() {
    WINDOWPLACEMENT wp{};
    // GetWindowPlacement needs the length filled in beforehand.
    wp.length = sizeof(wp);
    if (!GetWindowPlacement(&wp)) return FALSE;
    CWinApp* app = AfxGetApp();
    const CString section = LoadText(IDS_REG_WINDOW_SETTINGS);
    app->WriteProfileInt(section, LoadText(IDS_REG_FLAGS), static_cast<int>(wp.flags));
    app->WriteProfileInt(section, LoadText(IDS_REG_SHOW), static_cast<int>(wp.showCmd));
    app->WriteProfileInt(section, LoadText(IDS_REG_TOP), wp.rcNormalPosition.top);
    app->WriteProfileInt(section, LoadText(IDS_REG_LEFT), wp.rcNormalPosition.left);
    app->WriteProfileInt(section, LoadText(IDS_REG_BOTTOM), wp.rcNormalPosition.bottom);
    app->WriteProfileInt(section, LoadText(IDS_REG_RIGHT), wp.rcNormalPosition.right);
    return TRUE;
}

// Windows sends this at the start of a move by the title bar too, so a drag may be recorded
// without any WM_SIZING following. Window and pointer are both in screen coordinates.
LRESULT CMainFrame::OnEnterSizeMove(WPARAM, LPARAM) {
    CRect window;
    GetWindowRect(&window);
    POINT pointer{};
    ::GetCursorPos(&pointer);
    m_drag.emplace(window, pointer);
    m_nSizeModeAtDragStart = m_nSizeMode;
    return Default();
}

void CMainFrame::OnSizing(UINT fwSide, LPRECT pRect) {
    // A WM_SIZING that no drag of ours announced snaps the rectangle it brings.
    POINT pointer{};
    const int mode = m_drag && ::GetCursorPos(&pointer) ? m_drag->Snap(fwSide, pointer, *pRect)
                                                        : SnapWindowRect(fwSide, *pRect);
    // A negative result names no size class, and the last known one stays.
    if (mode >= 0) m_nSizeMode = mode;
    CFrameWnd::OnSizing(fwSide, pRect);
}

LRESULT CMainFrame::OnExitSizeMove(WPARAM, LPARAM) {
    // Esc, which ends the drag, puts the window back where it began without a WM_SIZING.
    if (m_drag && ::GetKeyState(VK_ESCAPE) < 0) m_nSizeMode = m_nSizeModeAtDragStart;
    // Forgotten here so that a later WM_SIZING is not measured from the start of a finished drag.
    m_drag.reset();
    return Default();
}

// --- quitting -----------------------------------------------------------------------------

void CMainFrame::OnClose() {
    CQdpApp& app = *QdpApp();
    // The search pumps messages, so this handler can be running inside it, and destroying the
    // window now would pull the game from under it. The flags ask the search to stop and leave the
    // close to be picked up through the game host.
    if (app.m_bSearching) {
        s_bCloseDeferred = TRUE;
        app.m_nPendingCmd = PENDING_CLOSE;
        app.m_bMoveNow = TRUE;
        return;
    }
    const int answer = AfxMessageBox(LoadText(IDS_QUIT_QUESTION), MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES && answer != IDNO) return;
    CQdpDoc* pDoc = Document();
    // SaveModified returns FALSE when the player cancels, and the program then carries on as after
    // No.
    if (answer == IDYES && (pDoc == nullptr || pDoc->SaveModified())) {
        // The question of saving has been settled; with the flag still set the base class's close
        // would ask it again.
        if (pDoc != nullptr) pDoc->SetModifiedFlag(FALSE);
        if (m_nTimerId != 0) {
            KillTimer(m_nTimerId);
            m_nTimerId = 0;
        }
        if (CQdpView* pView = app.GetView()) pView->StopAnimTimer();
        // Bar layout and placement are read from live windows, so they are saved before the base
        // class destroys the frame.
        SaveBarState(LoadText(IDS_BAR_STATE_PROFILE));
        SaveWindowPlacement();
        CFrameWnd::OnClose();
        return;
    }
    if (s_bCloseDeferred) {
        s_bCloseDeferred = FALSE;
        if (pDoc != nullptr) pDoc->m_game.ResumeComputerMove();
    }
}

// Covers a frame destroyed without passing through OnClose. After a normal close the id is already
// 0 and nothing is killed twice.
void CMainFrame::OnDestroy() {
    CFrameWnd::OnDestroy();
    if (m_nTimerId != 0) {
        KillTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    if (m_nTimerId != 0 && nIDEvent == m_nTimerId) {
        if (CQdpDoc* pDoc = Document()) pDoc->m_game.OnTurnTimer();
        return;
    }
    CFrameWnd::OnTimer(nIDEvent);
}

// --- palette ------------------------------------------------------------------------------

CPalette* CMainFrame::SetPalette(CPalette* pPalette) {
    CPalette* previous = m_pPalette;
    m_pPalette = pPalette;
    OnQueryNewPalette();
    return previous;
}

BOOL CMainFrame::OnQueryNewPalette() { return RealizeWindowPalette(*this, m_pPalette); }

void CMainFrame::OnPaletteChanged(CWnd* pFocusWnd) {
    // Realizing a palette is itself announced to all top-level windows, so the change is first
    // checked to see whether it concerns this frame.
    if (PaletteChangeConcerns(*this, pFocusWnd)) OnQueryNewPalette();
}

// --- other messages -----------------------------------------------------------------------

void CMainFrame::OnEnterMenuLoop(BOOL bIsTrackPopupMenu) {
    // The same flag that the document raises around its dialogs; it stays up until OnExitMenuLoop.
    QdpApp()->m_bModalUI = TRUE;
    CFrameWnd::OnEnterMenuLoop(bIsTrackPopupMenu);
}

void CMainFrame::OnExitMenuLoop(BOOL bIsTrackPopupMenu) {
    QdpApp()->m_bModalUI = FALSE;
    CFrameWnd::OnExitMenuLoop(bIsTrackPopupMenu);
}

// Music plays only while the program is in front. The document can be missing at start-up and
// shut-down, but the activation state is recorded regardless.
void CMainFrame::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
    CFrameWnd::OnActivateApp(bActive, dwThreadID);
    m_bInactive = bActive ? FALSE : TRUE;
    if (CQdpDoc* pDoc = Document()) {
        if (bActive) {
            pDoc->m_soundManager.ResumeMusic();
        } else {
            pDoc->m_soundManager.PauseMusic();
        }
    }
    Invalidate(TRUE);
}

LRESULT CMainFrame::OnMusicEnded(WPARAM, LPARAM) {
    if (CQdpDoc* pDoc = Document()) pDoc->m_soundManager.OnMusicEnded();
    return 0;
}

LRESULT CMainFrame::OnUserMessage402(WPARAM, LPARAM) { return 1; }

void CMainFrame::OnFileOpen() {
    CQdpDoc* pDoc = Document();
    // A nonzero answer ends the command before any file is chosen, so the current game stays.
    if (pDoc != nullptr && pDoc->m_game.ConfirmLeaveNetworkGame()) return;
    CString path;
    if (!QdpApp()->DoPromptFileName(path, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                    TRUE)) {
        return;
    }
    AfxGetApp()->OpenDocumentFile(path);
}

// --- services -----------------------------------------------------------------------------

void CMainFrame::SetStatusText(LPCTSTR lpszText, int nPane, BOOL bUpdate) {
    m_wndStatusBar.SetPaneText(nPane, lpszText, bUpdate);
}

// Returns FALSE while the frame or its toolbar has no window. The repaint makes the buttons show
// their new state.
BOOL CMainFrame::EnableToolBar(BOOL bEnable) {
    if (m_hWnd == nullptr || m_wndToolBar.m_hWnd == nullptr) return FALSE;
    m_wndToolBar.EnableWindow(bEnable);
    m_wndToolBar.Invalidate(TRUE);
    return TRUE;
}

namespace {
// Appends a text to "qdp.txt" in the current directory; nothing calls it.
[[maybe_unused]] void DebugTrace(const char* text) {
    if (FILE* file = std::fopen("qdp.txt", "a")) {
        std::fputs(text, file);
        std::fclose(file);
    }
}
}  // namespace
