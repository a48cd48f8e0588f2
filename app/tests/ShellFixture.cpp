#include "app/tests/ShellFixture.h"

#include "game/GameFlags.h"
#include "platform/tests/support/ModalResponder.h"

bool HumanMayMove() {
    return Game().m_bInputEnabled && Game().IsHumanToMove() && !Game().m_bGameOver;
}

namespace {
// The two moves of the prepared states: Black in column 3, White in column 4.
void PlayOpening() {
    PlayColumn(3);
    PlayColumn(4);
}
}  // namespace

void StartTwoHumanGame() {
    CQdpGame& game = Game();
    game.SetPlayerType(0, PLAYER_HUMAN);
    game.SetPlayerType(1, PLAYER_HUMAN);
    Doc().OnNewDocument();
    game.StartNewGame();
    PumpUntil(HumanMayMove, 3000);
}

bool PlayColumn(int column) {
    CQdpView* view = QdpApp()->GetView();
    CRect client;
    view->GetClientRect(&client);
    const int y = client.Height() / 2;
    int x = -1;
    for (int probe = 0; probe < client.Width(); ++probe) {
        const int cell = Game().CellFromPoint(probe, y);
        if (cell >= 0 && cell % 7 == column) {
            x = probe + 5;  // a little inside the column
            break;
        }
    }
    if (x < 0) return false;
    const int before = Game().GetMoveList()->GetCount();
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    if (Game().GetMoveList()->GetCount() != before + 1) return false;
    // The turn passes on the frame's next turn-timer tick.
    PumpUntil([] { return HumanMayMove() || Game().IsRemoteToMove() || Game().m_bGameOver; }, 3000);
    return true;
}

void EnterNoGame() {
    CQdpGame& game = Game();
    game.AbortGame();
    game.m_bGameStarted = FALSE;
    game.m_bInputEnabled = FALSE;
    game.GetMoveList()->Reset();
    // No turn left passing from the test before: it would play in the next test's game.
    game_flags::s_bTurnPending = FALSE;
    game_flags::s_bHumanMoving = FALSE;
    Doc().SetModifiedFlag(FALSE);  // no "Save changes?" before the next command
}

void EnterHumanToMove() {
    StartTwoHumanGame();
    PlayOpening();
}

void EnterComputerToMove() {
    EnterHumanToMove();
    // Only the state: no turn is pending, so the computer does not start to think.
    Game().SetPlayerType(0, PLAYER_COMPUTER);
    Game().m_bInputEnabled = FALSE;
}

void EnterGameOver() {
    EnterHumanToMove();
    CQdpGame& game = Game();
    game.m_bGameOver = TRUE;
    game.m_nCurrentPlayer = SIDE_NONE;
    game.m_bInputEnabled = TRUE;
}
