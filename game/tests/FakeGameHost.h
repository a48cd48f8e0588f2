// The controller's host in its tests: a pretend shell that records what the game tells it,
// answers message boxes at once and does not sleep. Installed by creating it; GameHost()
// returns the latest one.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/GameHost.h"

class CFakeGameHost final : public CGameHost {
public:
    CFakeGameHost();
    ~CFakeGameHost() override;

    void SetStatusText(LPCSTR text) override { statusText = text; }
    HWND GetBoardWindow() override { return boardWindow; }
    void StopAnimTimer() override { ++animTimerStops; }
    void ResetMoves() override {
        moves.clear();
        selected = 0;
    }
    void AddMove(LPCSTR text, BOOL) override;
    void SelectMove(int position) override { selected = position; }
    void RedrawMoves() override {}
    void ShowTurn(int side) override { turnShown = side; }
    void ShowPlayerType(int type) override { playerTypeShown = type; }
    CQdpGame* GetGame() override { return game; }
    void SetModified(BOOL on) override { modified = on; }
    void UpdateAllViews() override { ++viewUpdates; }
    void SetPeerReady(BOOL ready) override { peerReady = ready; }
    BOOL SendMove(WORD cell) override;
    BOOL SendGameState() override;
    BOOL SendGameOver(WORD value, DWORD value2) override;
    void CloseSession() override { ++sessionCloses; }
    void RunIdle() override { ++idleRuns; }
    void SetModalUI(BOOL modal) override { modalUI.push_back(modal); }
    void EnableToolBar(BOOL) override {}
    void ClearSearching() override { searching = FALSE; }
    int TakePendingCommand() override;
    void NewDocument() override { ++newDocuments; }
    void CloseMainFrame() override {
        if (onClose) onClose();
    }
    void OpenFromApp() override {}
    void FocusMainWindow() override {}
    void PlayStone() override { ++stones; }
    int MessageBox(LPCSTR text, UINT type) override;
    int ViewMessageBox(LPCSTR text, LPCSTR, UINT type) override { return MessageBox(text, type); }
    void Wait(DWORD milliseconds) override { waits.push_back(milliseconds); }
    int GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) override;
    void WriteProfileInt(LPCSTR section, LPCSTR entry, int value) override;

    HWND boardWindow = nullptr;
    CQdpGame* game = nullptr;  // the document's game; null: no document
    int viewUpdates = 0;
    std::vector<BOOL> modalUI;  // each raising and lowering, in order
    std::string statusText = "unset";
    int animTimerStops = 0;
    std::vector<std::string> moves;  // the side panel's list without its heading
    int selected = 0;
    int turnShown = -1;
    int playerTypeShown = -1;
    BOOL modified = FALSE;
    BOOL peerReady = TRUE;
    BOOL connected = FALSE;  // what the sends answer
    std::vector<WORD> movesSent;
    int gameStatesSent = 0;
    int sessionCloses = 0;
    int idleRuns = 0;
    BOOL searching = FALSE;
    int pendingCommand = 0;
    int newDocuments = 0;
    std::function<void()> onClose;
    int stones = 0;
    std::vector<std::string> boxes;  // texts of the message boxes shown
    std::deque<int> answers;         // what they answer; IDOK/IDYES when empty
    std::vector<DWORD> waits;
    std::map<std::string, int> profile;  // "section\\entry" -> value
};
