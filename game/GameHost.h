// What the game controller needs of the program around it: the shell's status bar, side panel,
// board view and document, the application's search flags and queued commands, the sound,
// the network session, message boxes, waits and the registry profile.
//
// The program compiles in the one implementation over the real shell (app/AppGameHost.cpp);
// the controller's tests link one of their own that records the calls and answers the boxes
// at once. No other implementation exists.
#pragma once

#include <windows.h>

class CQdpGame;

// The command queued while the computer searches; the game controller runs it in place of
// the computer's move once the search has returned.
enum PendingCommand : int {
    PENDING_NONE = 0,
    PENDING_NEWGAME = 1,
    PENDING_CLOSE = 2,
    PENDING_OPEN = 3,
};

class CGameHost {
public:
    virtual ~CGameHost() = default;

    // Status bar pane 0.
    virtual void SetStatusText(LPCSTR text) = 0;
    // The board view: its window (null before it exists) and its animation timer.
    virtual HWND GetBoardWindow() = 0;
    virtual void StopAnimTimer() = 0;
    // The side panel's move list and pictures.
    virtual void ResetMoves() = 0;
    virtual void AddMove(LPCSTR text, BOOL redraw) = 0;
    virtual void SelectMove(int position) = 0;
    virtual void RedrawMoves() = 0;
    virtual void ShowTurn(int side) = 0;
    virtual void ShowPlayerType(int type) = 0;
    // The document: its game (null before the document exists and once it is being destroyed),
    // its modified flag, its views and whether the remote peer is in step.
    virtual CQdpGame* GetGame() = 0;
    virtual void SetModified(BOOL modified) = 0;
    virtual void UpdateAllViews() = 0;
    virtual void SetPeerReady(BOOL ready) = 0;
    // The document's network session. Each send answers FALSE when there is no connection to
    // send over (and always when there is no session); closing without a session does nothing.
    virtual BOOL SendMove(WORD cell) = 0;
    virtual BOOL SendGameState() = 0;
    virtual BOOL SendGameOver(WORD value, DWORD value2) = 0;
    virtual void CloseSession() = 0;
    // The application: idle processing once, the search flags and the queued commands.
    virtual void RunIdle() = 0;
    // Raised while a modal dialog of the network session is up.
    virtual void SetModalUI(BOOL modal) = 0;
    // The main frame's toolbar, disabled while the host waits for its opponent.
    virtual void EnableToolBar(BOOL enable) = 0;
    virtual void ClearSearching() = 0;
    // The queued command (a PendingCommand), set back to none.
    virtual int TakePendingCommand() = 0;
    virtual void NewDocument() = 0;     // the document's OnNewDocument
    virtual void CloseMainFrame() = 0;  // the main frame's close handler, asking again
    virtual void OpenFromApp() = 0;     // the application's own Load
    virtual void FocusMainWindow() = 0;
    // The stone sound, once.
    virtual void PlayStone() = 0;
    // AfxMessageBox, and a box owned by the board view.
    virtual int MessageBox(LPCSTR text, UINT type) = 0;
    virtual int ViewMessageBox(LPCSTR text, LPCSTR caption, UINT type) = 0;
    // The pauses of the animation, the flash and the remote move.
    virtual void Wait(DWORD milliseconds) = 0;
    // The application's registry profile.
    virtual int GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) = 0;
    virtual void WriteProfileInt(LPCSTR section, LPCSTR entry, int value) = 0;
};

// The host of this program.
CGameHost& GameHost();
