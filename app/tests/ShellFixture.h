// The real application, started once for all shell tests of this program, and helpers that
// put the game into the states the tests need.
#pragma once

#include <windows.h>

#include "app/MainFrame.h"
#include "app/QdpApp.h"
#include "app/QdpDoc.h"
#include "app/QdpStatsView.h"
#include "app/QdpView.h"

struct StartUpRecord {
    bool frameHiddenWhileSplash = false;  // the main window waited for the splash
    DWORD splashMilliseconds = 0;         // from the frame's creation to the splash's end
    bool frameShownAfterSplash = false;
};
const StartUpRecord& StartUp();

CMainFrame& Frame();
CQdpDoc& Doc();
CQdpGame& Game();

// A running game waits for a local human's move.
bool HumanMayMove();
// Starts a game between two humans (no dialog) and plays the given columns.
void StartTwoHumanGame();
bool PlayColumn(int column);  // by a click on the board view; false when no move was made
// The states of the command table.
void EnterNoGame();
void EnterHumanToMove();     // a two-human game with two moves played, side 0 to move
void EnterComputerToMove();  // as above, with side 0 now played by the computer
void EnterGameOver();        // the same moves, the game ended
