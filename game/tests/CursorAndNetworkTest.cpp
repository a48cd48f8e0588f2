#include "game/tests/GameFixture.h"

namespace {

// The keyboard cursor over the grid: with the 770 x 835 view at layout 6 the grid starts
// half a cell inside the board's origin (-35, 24).
constexpr int N = 105;
constexpr int GRID_X = -35 + N / 2;
constexpr int GRID_Y = 24 + N / 2;

POINT CellCentre(int column, int row) {
    return {GRID_X + N * column + N / 2, GRID_Y + N * row + N / 2};
}

class KeyboardCursor : public GameFixture {
protected:
    void PutCursor(POINT p) {
        ::ClientToScreen(window, &p);
        ::SetCursorPos(p.x, p.y);
    }
    POINT CursorCell() {
        POINT p;
        ::GetCursorPos(&p);
        ::ScreenToClient(window, &p);
        return {(p.x - GRID_X) / N, (p.y - GRID_Y) / N};
    }
};

struct KeyCase {
    POINT from;  // client coordinates
    UINT key;
    int column;
    int row;
};

class CursorKeys : public KeyboardCursor, public testing::WithParamInterface<KeyCase> {};

TEST_P(CursorKeys, StepFromCellToCellAndWrapAround) {
    PutCursor(GetParam().from);
    game->MoveCursor(GetParam().key);
    const POINT cell = CursorCell();
    EXPECT_EQ(cell.x, GetParam().column);
    EXPECT_EQ(cell.y, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CursorKeys,
    testing::Values(KeyCase{CellCentre(0, 3), VK_LEFT, 6, 3},  // A wraps to G
                    KeyCase{CellCentre(6, 3), VK_RIGHT, 0, 3},
                    KeyCase{CellCentre(2, 5), VK_DOWN, 2, 0},  // the bottom row wraps to the top
                    KeyCase{CellCentre(2, 0), VK_UP, 2, 5},
                    KeyCase{CellCentre(4, 2), VK_RIGHT, 5, 2},
                    KeyCase{CellCentre(4, 2), VK_RETURN, 4, 2},
                    KeyCase{POINT{2, 2}, VK_RIGHT, 1, 0},  // outside: clamped first
                    KeyCase{POINT{760, 700}, VK_UP, 6, 4}));

TEST_F(KeyboardCursor, EnterPlaysTheColumnUnderTheCursorWhenAHumanIsToMove) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    Play({1, 1, 1, 1, 1, 1});
    PutCursor(CellCentre(1, 4));
    game->MoveCursor(VK_RETURN);  // column B is full
    EXPECT_EQ(Count(), 6);
    PutCursor(CellCentre(5, 0));
    game->MoveCursor(VK_RETURN);
    EXPECT_EQ(Count(), 7);
    EXPECT_EQ(game->m_moveList.GetMove(6), 40);
}

using NetworkEdges = GameFixture;

TEST_F(NetworkEdges, LeavingANetworkGameForALoadAsksFirst) {
    NewGame(PLAYER_HUMAN, PLAYER_COMPUTER);
    EXPECT_FALSE(game->ConfirmLeaveNetworkGame());
    EXPECT_TRUE(host.boxes.empty());

    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    host.answers = {IDNO};
    EXPECT_TRUE(game->ConfirmLeaveNetworkGame());
    EXPECT_TRUE(game->m_bGameStarted);
    EXPECT_EQ(host.sessionCloses, 0);
    host.answers = {IDYES};
    EXPECT_FALSE(game->ConfirmLeaveNetworkGame());
    EXPECT_FALSE(game->m_bGameStarted);
    EXPECT_TRUE(game->m_bGameOver);
    EXPECT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.sessionCloses, 1);
}

TEST_F(NetworkEdges, OnlyTheLocalHumansMovesGoToTheRemoteSide) {
    NewGame(PLAYER_HUMAN, PLAYER_COMPUTER);
    Play({3});
    EXPECT_TRUE(host.movesSent.empty());

    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    Play({3});
    ASSERT_TRUE(game->IsRemoteToMove());
    game->ApplyRemoteMove(31);
    Tick();
    ASSERT_TRUE(game->IsHumanToMove());
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(host.movesSent, std::vector<WORD>{38});
}

TEST_F(NetworkEdges, AfterTheConnectionIsLostTheComputerTakesTheRemoteTurnAtTheNextTick) {
    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    Play({3});
    ASSERT_TRUE(game->IsRemoteToMove());
    game->SetPlayerType(SIDE_WHITE, PLAYER_COMPUTER);  // what the receiver does first
    game->ResumeAfterDisconnect();
    EXPECT_FALSE(host.peerReady);
    // Not inside the receiver that ended the session: the turn timer starts the search.
    EXPECT_EQ(Count(), 1);
    Click(4);  // and the human cannot move in the computer's place meanwhile
    EXPECT_EQ(Count(), 1);
    Tick();
    EXPECT_EQ(Count(), 2);
    Tick();
    ASSERT_TRUE(game->IsHumanToMove());
    game->ResumeAfterDisconnect();  // on the human's turn play simply goes on
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(game->IsHumanToMove());
}

// The computer plays on only where a turn is its own: not in a finished game that is being
// browsed (a finished game loaded while connected leaves the remote side to move), and not
// again when the turn is already passing from the remote side's move to the human.
TEST_F(NetworkEdges, AfterTheConnectionEndsTheComputerTakesNoTurnThatIsNotItsOwn) {
    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    Play({3});
    game->m_bGameOver = TRUE;
    game->SetPlayerType(SIDE_WHITE, PLAYER_COMPUTER);
    game->ResumeAfterDisconnect();
    Tick();
    EXPECT_EQ(Count(), 1) << "the computer played in a finished game";

    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    Play({3});
    game->ApplyRemoteMove(31);  // the turn passes to the human at the next tick
    game->SetPlayerType(SIDE_WHITE, PLAYER_COMPUTER);
    game->ResumeAfterDisconnect();
    Tick();
    Tick();
    EXPECT_EQ(Count(), 2) << "the computer moved twice in a row";
    EXPECT_TRUE(game->IsHumanToMove());
}

TEST_F(NetworkEdges, AWholeGameStateFromThePeerRefillsTheListAndPassesTheTurn) {
    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    // As the receiver copies it: two moves played, the human (side 0) to move.
    for (CellIndex c : {38, 31}) game->m_moveList.Add(c);
    *game->GetBoard() = *game->m_moveList.ReplayBoard();
    for (int i = 0; i < BOARD_CELLS; ++i) game->GetCells()[i] = game->GetBoard()->cell[i];
    game->SetCurrentPlayer(SIDE_BLACK);
    game->OnGameStateReceived(FALSE);
    EXPECT_EQ(host.moves, (std::vector<std::string>{"D1", "D2"}));
    EXPECT_EQ(host.selected, 2);
    EXPECT_EQ(game->GetCurrentPlayer(), SIDE_BLACK);
    EXPECT_TRUE(game->m_bInputEnabled);
    Click(3);
    EXPECT_EQ(Count(), 3);
}

}  // namespace
