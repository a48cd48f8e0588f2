// The game controller's host in the program: everything goes through the application object
// to the document, the main frame, the board view and the side panel, each of which may not
// exist yet (start-up) or any more (shut-down).
#include "game/GameHost.h"

#include <chrono>

#include "app/MainFrame.h"
#include "app/QdpApp.h"
#include "app/QdpDoc.h"
#include "app/QdpStatsView.h"
#include "app/QdpView.h"
#include "net/NSession.h"

namespace {

// A top-level window and its children, where they wait for a paint.
BOOL CALLBACK PaintThreadWindow(HWND window, LPARAM) {
    ::UpdateWindow(window);
    return TRUE;
}

// The paints that the thread's windows wait for: the frame with its menu bar, the toolbar,
// the panes and the chat window. They go straight to the windows and nothing is read from
// the queue, which would also take what other threads send: input, timers, posted commands
// and sent messages all wait there for the end of the pause.
void PaintWaitingWindows() {
    ::EnumThreadWindows(::GetCurrentThreadId(), PaintThreadWindow, 0);
    ::GdiFlush();
}

// A pause that runs its whole time and handles nothing of the game meanwhile, while the
// thread's windows stay drawn. Waking for paints lets Wine take the display's expose events,
// which bring back what another window uncovered, and the paints that follow are done; a wait
// with no wake mask takes none of them. A wait returns early whenever anything happens to the
// thread's windows (under Wine even a pointer moving over them), so it is made again for what
// remains. Under Wine a window's drawing reaches the screen only while its thread waits or
// reads its queue, not during a plain Sleep.
void PauseKeepingWindowsDrawn(DWORD milliseconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        PaintWaitingWindows();
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count()), QS_PAINT);
    }
}

class CAppGameHost final : public CGameHost {
public:
    void SetStatusText(LPCSTR text) override {
        if (CMainFrame* frame = QdpMainFrame()) frame->SetStatusText(text, 0, TRUE);
    }
    HWND GetBoardWindow() override {
        CQdpView* view = QdpApp()->GetView();
        return view ? view->GetSafeHwnd() : nullptr;
    }
    void StopAnimTimer() override {
        if (CQdpView* view = QdpApp()->GetView()) view->StopAnimTimer();
    }
    void ResetMoves() override {
        if (CQdpStatsView* panel = QdpApp()->GetStatsView()) panel->ResetMoves();
    }
    void AddMove(LPCSTR text, BOOL redraw) override {
        if (CQdpStatsView* panel = QdpApp()->GetStatsView()) panel->AddMoveEx(text, redraw);
    }
    void SelectMove(int position) override {
        if (CQdpStatsView* panel = QdpApp()->GetStatsView()) panel->SelectMove(position);
    }
    void RedrawMoves() override {
        if (CQdpStatsView* panel = QdpApp()->GetStatsView()) panel->RedrawMoves();
    }
    void ShowTurn(int side) override {
        if (CQdpStatsView* panel = QdpApp()->GetStatsView()) panel->ShowTurn(side);
    }
    void ShowPlayerType(int type) override {
        if (CQdpStatsView* panel = QdpApp()->GetStatsView()) panel->ShowPlayerType(type);
    }
    CQdpGame* GetGame() override {
        CQdpDoc* doc = QdpApp()->GetDocument();
        return doc ? &doc->m_game : nullptr;
    }
    void UpdateAllViews() override {
        if (CQdpDoc* doc = QdpApp()->GetDocument()) doc->UpdateAllViews(nullptr);
    }
    void SetModified(BOOL modified) override {
        if (CQdpDoc* doc = QdpApp()->GetDocument()) doc->SetModifiedFlag(modified);
    }
    void SetPeerReady(BOOL ready) override {
        if (CQdpDoc* doc = QdpApp()->GetDocument()) doc->m_bPeerReady = ready ? 1 : 0;
    }
    BOOL SendMove(WORD cell) override {
        CNSession* session = Session();
        return session != nullptr && session->SendMove(cell);
    }
    BOOL SendGameState() override {
        CNSession* session = Session();
        return session != nullptr && session->SendGameState();
    }
    BOOL SendGameOver(WORD value, DWORD value2) override {
        CNSession* session = Session();
        return session != nullptr && session->SendGameOver(value, value2);
    }
    void CloseSession() override {
        if (CNSession* session = Session()) session->Close();
    }
    void RunIdle() override { QdpApp()->OnIdle(-1); }
    void SetModalUI(BOOL modal) override { QdpApp()->m_bModalUI = modal; }
    void EnableToolBar(BOOL enable) override {
        if (CMainFrame* frame = QdpMainFrame()) frame->EnableToolBar(enable);
    }
    void ClearSearching() override { QdpApp()->m_bSearching = FALSE; }
    int TakePendingCommand() override {
        CQdpApp* app = QdpApp();
        const int command = app->m_nPendingCmd;
        app->m_nPendingCmd = PENDING_NONE;
        return command;
    }
    void NewDocument() override {
        if (CQdpDoc* doc = QdpApp()->GetDocument()) doc->OnNewDocument();
    }
    void CloseMainFrame() override {
        if (CMainFrame* frame = QdpMainFrame()) frame->OnClose();
    }
    void OpenFromApp() override {
        // Through the application's own command map, not the frame's Load.
        QdpApp()->OnCmdMsg(ID_FILE_OPEN, CN_COMMAND, nullptr, nullptr);
    }
    void FocusMainWindow() override {
        if (CWnd* main = AfxGetMainWnd()) ::SetFocus(main->GetSafeHwnd());
    }
    void PlayStone() override {
        if (CQdpDoc* doc = QdpApp()->GetDocument()) doc->m_soundManager.PlayStone();
    }
    int MessageBox(LPCSTR text, UINT type) override { return AfxMessageBox(text, type); }
    int ViewMessageBox(LPCSTR text, LPCSTR caption, UINT type) override {
        if (CQdpView* view = QdpApp()->GetView()) return view->MessageBox(text, caption, type);
        return AfxMessageBox(text, type);
    }
    void Wait(DWORD milliseconds) override { PauseKeepingWindowsDrawn(milliseconds); }
    int GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) override {
        return AfxGetApp()->GetProfileInt(section, entry, defaultValue);
    }
    void WriteProfileInt(LPCSTR section, LPCSTR entry, int value) override {
        AfxGetApp()->WriteProfileInt(section, entry, value);
    }

private:
    // Null while network play is unavailable, and before the document exists.
    static CNSession* Session() {
        CQdpDoc* doc = QdpApp()->GetDocument();
        return doc ? doc->m_pSession.get() : nullptr;
    }
};

}  // namespace

CGameHost& GameHost() {
    static CAppGameHost host;
    return host;
}
