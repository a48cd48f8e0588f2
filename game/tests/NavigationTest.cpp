/*
 * Drives the history commands of a whole game against a fake host and checks where the position
 * lands. Who plays decides the step: two moves against the computer, so that the human is on turn
 * afterwards, and one move between two humans. The commands are refused while a turn is pending,
 * while the computer searches and in a running network game. Browsing must leave the count and the
 * modified flag alone; only a new move after stepping back shortens the history.
 */
#include <cstring>

#include "game/tests/GameFixture.h"

namespace {

using Navigation = GameFixture;

// Three human moves and three answers make six, so taking back goes from 6 to 4 and replaying
// returns to 6. GoToStart may reach 0 here because Black, the human, has the first move.
TEST_F(Navigation, AgainstTheComputerStepsGoOverPairsAndLeaveTheHumanToMove) {
    NewGame(PLAYER_HUMAN, PLAYER_COMPUTER);
    Play({3, 3, 2});
    ASSERT_EQ(Count(), 6);
    ASSERT_TRUE(game->IsHumanToMove());
    EXPECT_TRUE(game->CanTakeBack());
    EXPECT_FALSE(game->CanReplay());
    // Cleared after the moves have been played, so the check at the end covers the navigation
    // commands alone.
    host.modified = FALSE;
    game->TakeBack();
    EXPECT_EQ(Position(), 4);
    EXPECT_TRUE(game->IsHumanToMove());
    EXPECT_TRUE(game->m_bInputEnabled);
    EXPECT_EQ(host.selected, 4);
    EXPECT_EQ(game->CountCells(CELL_EMPTY), BOARD_CELLS - 4);
    game->Replay();
    EXPECT_EQ(Position(), 6);
    game->GoToStart();
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(game->GetCurrentPlayer(), SIDE_BLACK);
    game->GoToEnd();
    EXPECT_EQ(Position(), 6);
    EXPECT_EQ(Count(), 6);
    EXPECT_FALSE(host.modified);
}

// With one move on the board a step of two is impossible, and position 0 would put the computer on
// turn. GoToStart therefore stops at 1, and taking back from 3 also ends at 1.
TEST_F(Navigation, WithTheComputerFirstItsOpeningMoveStaysOnTheBoard) {
    NewGame(PLAYER_COMPUTER, PLAYER_HUMAN);
    Tick();
    ASSERT_EQ(Count(), 1);
    EXPECT_FALSE(game->CanTakeBack());
    game->TakeBack();
    game->GoToStart();
    EXPECT_EQ(Position(), 1);
    Play({0});
    ASSERT_EQ(Count(), 3);
    game->TakeBack();
    EXPECT_EQ(Position(), 1);
    EXPECT_TRUE(game->IsHumanToMove());
    game->Replay();
    EXPECT_EQ(Position(), 3);
    game->GoToStart();
    EXPECT_EQ(Position(), 1);
}

TEST_F(Navigation, BetweenTwoHumansEveryStepIsOneMoveAndPassesTheTurn) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    Play({0, 1, 2});
    game->TakeBack();
    EXPECT_EQ(Position(), 2);
    EXPECT_EQ(game->GetCurrentPlayer(), SIDE_BLACK);
    EXPECT_EQ(host.turnShown, SIDE_BLACK);
    game->TakeBack();
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(game->GetCurrentPlayer(), SIDE_WHITE);
    game->Replay();
    EXPECT_EQ(Position(), 2);
    // At position 2 of 3 it is Black's turn again. The click puts F1, cell 35 + 5 = 40, in place
    // of the old third move, so the count stays 3.
    Click(5);  // the history is cut here
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(game->m_moveList.GetMove(2), 40);
    EXPECT_EQ(host.moves, (std::vector<std::string>{"A1", "B1", "F1"}));
}

TEST_F(Navigation, GoToMoveStepsToATargetInsideTheHistoryAndIgnoresOthers) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    game->SetMoveNumberMode(MOVENUM_LAST);
    Play({0, 1, 2, 3, 4});
    game->GoToMove(2);
    EXPECT_EQ(Position(), 2);
    EXPECT_EQ(game->m_moveNumbers[36], 2);  // numbers stay with the counters on the board
    EXPECT_EQ(host.selected, 2);
    // The history holds five moves, so 0 to 5 are valid targets, both ends included. 6 is the
    // first one past the end.
    for (int target : {-1, 6, 100, -1000}) {
        game->GoToMove(target);
        EXPECT_EQ(Position(), 2) << target;
    }
    game->GoToMove(5);
    EXPECT_EQ(Position(), 5);
    game->GoToMove(0);
    EXPECT_EQ(Position(), 0);
}

// The refusal does not depend on whose turn it is: after both moves and the tick the local human
// is to move, and stepping is still not allowed.
TEST_F(Navigation, ARunningNetworkGameRefusesEveryHistoryCommand) {
    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    Click(0);
    Tick();
    game->ApplyRemoteMove(28);
    Tick();
    ASSERT_EQ(Count(), 2);
    EXPECT_FALSE(game->CanTakeBack());
    EXPECT_FALSE(game->CanReplay());
    game->TakeBack();
    game->GoToStart();
    EXPECT_EQ(Position(), 2);
    game->ShowHint();
    EXPECT_FALSE(game->IsHintRunning());
}

// The first Play leaves two moves, and the click adds a third without a tick. The position must
// stay at 3 until the turn has passed.
TEST_F(Navigation, BeforeTheTurnHasPassedHistoryCommandsAreRefused) {
    NewGame(PLAYER_HUMAN, PLAYER_COMPUTER);
    Play({3});
    Click(3);  // the computer's turn is pending
    game->TakeBack();
    game->GoToMove(0);
    EXPECT_EQ(Position(), 3);
    EXPECT_FALSE(game->CanTakeBack());
}

// The yield callback below captures nothing, so it reaches the game through this pointer, which
// must be set before the tick starts the search.
CQdpGame* s_pSearchingGame = nullptr;

TEST_F(Navigation, WhileTheComputerSearchesEveryCommandThatWouldChangeTheGameIsRefused) {
    NewGame(PLAYER_HUMAN, PLAYER_COMPUTER, 2);
    Play({3});
    Click(3);
    s_pSearchingGame = game.get();
    // Runs from inside the computer's search, while the game is halfway through its turn. Setting
    // and returning moveNow ends the search early, so the computer still plays a move.
    Search().yield = [](SearchScript& s) {
        CQdpGame& g = *s_pSearchingGame;
        EXPECT_FALSE(g.CanTakeBack());
        EXPECT_FALSE(g.CanReplay());
        g.TakeBack();
        g.Replay();
        g.GoToStart();
        g.GoToEnd();
        g.GoToMove(1);
        g.ShowHint();
        g.OnBoardClick(g.m_boardArt.ColumnToX(0, COORD_VIEW) + 50, 300);
        EXPECT_EQ(g.m_moveList.GetPosition(), 3);
        EXPECT_EQ(g.m_moveList.GetCount(), 3);
        return s.moveNow = 1;
    };
    Tick();
    // Proves that the callback ran; without a yield none of the checks inside it would have been
    // made. The fourth move is the computer's own.
    EXPECT_GE(Search().yields, 1);
    EXPECT_EQ(Count(), 4);
}

TEST_F(Navigation, AHintShowsAFallingCounterAndChangesNothing) {
    NewGame(PLAYER_HUMAN, PLAYER_COMPUTER);
    Play({3, 2});
    host.modified = FALSE;
    // Copied by value, because GetBoard returns a pointer and comparing the live board with itself
    // would prove nothing.
    const GameBoard board = *game->GetBoard();
    std::uint8_t before[CMoveList::IMAGE_SIZE];
    game->m_moveList.WriteImage(before);
    const std::vector<std::string> moves = host.moves;
    const int stones = host.stones;
    game->ShowHint();
    // One falling counter adds two to the stone count, as a real move does. The hint has ended by
    // the time ShowHint returns, and only this sound trace remains.
    EXPECT_EQ(host.stones, stones + 2);
    EXPECT_FALSE(game->IsHintRunning());
    EXPECT_EQ(std::memcmp(&board, game->GetBoard(), sizeof board), 0);
    std::uint8_t after[CMoveList::IMAGE_SIZE];
    game->m_moveList.WriteImage(after);
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
    EXPECT_EQ(host.moves, moves);
    EXPECT_FALSE(host.modified);
    EXPECT_TRUE(game->IsHumanToMove());
}

TEST_F(Navigation, NoHintBeforeTheTurnHasPassed) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    Click(3);
    const int stones = host.stones;
    game->ShowHint();  // it would suggest a second move to the side that just moved
    EXPECT_EQ(host.stones, stones);
    Tick();
    game->ShowHint();
    EXPECT_EQ(host.stones, stones + 2);
}

}  // namespace
