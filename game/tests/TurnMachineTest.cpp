/*
 * Follows a turn through the game: a click or a remote move places a counter and leaves the turn
 * pending, and the next tick passes it on, starting the computer's search where needed. The fake
 * host records waits, sounds, message boxes and listed moves, so timing and output can be checked
 * without a window. The search calls back at its yields, where the tests queue commands as a user
 * would. Further moves are refused between the placing and the tick, and after the game has ended.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "game/GameFlags.h"
#include "game/GameHost.h"
#include "game/tests/GameFixture.h"

namespace {

using TurnMachine = GameFixture;

class ClickHeight : public GameFixture, public testing::WithParamInterface<int> {};

// Only the x coordinate chooses the column, and the counter drops to the lowest free cell: column
// 2 gives 35 + 2 = 37 even for heights above or below the board.
TEST_P(ClickHeight, PlaysTheColumnUnderThePointerAtAnyHeight) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    Click(2, GetParam());
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(game->m_moveList.GetMove(0), 37);
    EXPECT_EQ(game->m_cells[37], SIDE_BLACK);
    EXPECT_EQ(host.moves, std::vector<std::string>{"C1"});
    EXPECT_TRUE(host.modified);
    EXPECT_EQ(game->m_moveNumbers[37], 1);
}

INSTANTIATE_TEST_SUITE_P(AboveInsideBelow, ClickHeight,
                         testing::Values(-500, 0, 30, 400, 834, 5000));

// Six counters of alternating colours fill column A without making a line, so the seventh click
// fails because the column is full and not because the game is over.
TEST_F(TurnMachine, AFullColumnOrAPointBesideTheBoardChangesNothing) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    Play({0, 0, 0, 0, 0, 0});
    ASSERT_EQ(Count(), 6);
    host.modified = FALSE;
    Click(0);
    game->OnBoardClick(-200, 400);
    game->OnBoardClick(VIEW_WIDTH + 300, 400);
    EXPECT_EQ(Count(), 6);
    EXPECT_FALSE(host.modified);
    EXPECT_TRUE(game->m_bInputEnabled);
    EXPECT_FALSE(game_flags::s_bTurnPending);
}

// Without the pending check the second click would place another black counter, because the
// current player is still Black until the tick.
TEST_F(TurnMachine, ASecondClickBeforeTheTurnHasPassedIsIgnored) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    Click(0);
    Click(1);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(game->GetCurrentPlayer(), SIDE_BLACK);  // the turn passes only at the tick
    Tick();
    EXPECT_EQ(game->GetCurrentPlayer(), SIDE_WHITE);
    Click(1);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(game->m_cells[36], SIDE_WHITE);
}

TEST_F(TurnMachine, TheCounterFallsInFourteenFramesAndLandsWithTheStoneSound) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    host.waits.clear();
    Click(3);  // row 5: from 0 down to 601
    // Fourteen waits of 33 each, one per falling frame. Landing adds no wait.
    EXPECT_EQ(host.waits, std::vector<DWORD>(14, 33));
    EXPECT_EQ(host.stones, 2);
}

// The first move is made before NewGame returns, but input stays off until the tick has passed the
// turn to the human.
TEST_F(TurnMachine, NewGameWithTheComputerFirstMovesInsideTheCommand) {
    NewGame(PLAYER_COMPUTER, PLAYER_HUMAN);
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(game->m_bInputEnabled);
    Tick();
    EXPECT_TRUE(game->IsHumanToMove());
    EXPECT_TRUE(game->m_bInputEnabled);
    EXPECT_EQ(host.turnShown, SIDE_WHITE);
    EXPECT_EQ(host.playerTypeShown, PLAYER_HUMAN);
    Click(0);
    EXPECT_EQ(Count(), 2);
}

TEST_F(TurnMachine, AWinFlashesThreeTimesThenNamesTheWinner) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    // Black leaves column A at three counters and plays column G, so the game is still open when
    // White, with three in column B, is on turn.
    Play({0, 1, 0, 1, 0, 1, 6});
    host.waits.clear();
    Click(1);  // White's fourth in column B
    const std::vector<DWORD> flash = {500, 500, 500, 500, 500, 500};
    ASSERT_GE(host.waits.size(), flash.size());
    // The fall's waits come first, so only the last six are compared. Each of the three flashes
    // takes two waits of 500. The size assertion above keeps the iterator within the vector.
    EXPECT_TRUE(std::equal(flash.begin(), flash.end(), host.waits.end() - 6));
    EXPECT_EQ(host.boxes, std::vector<std::string>{"Game Over. Winner is White"});
    EXPECT_TRUE(game->m_bGameOver);
    EXPECT_EQ(game->GetCurrentPlayer(), SIDE_NONE);
    EXPECT_TRUE(game->m_bInputEnabled);
    EXPECT_TRUE(game->CanTakeBack());
    Tick();
    Click(2);
    EXPECT_EQ(Count(), 8);  // finished: no more moves
}

TEST_F(TurnMachine, TheFortySecondCounterWithoutALineIsADraw) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    // Each column occurs six times, which fills the board exactly, and the order avoids four in a
    // row for both sides.
    const std::vector<int> draw = {5, 4, 5, 0, 6, 2, 4, 5, 5, 0, 4, 1, 1, 0, 4, 5, 6, 5, 3, 1, 1,
                                   2, 2, 6, 2, 6, 6, 3, 6, 2, 0, 3, 0, 3, 3, 4, 3, 1, 4, 2, 1, 0};
    Play(draw);
    EXPECT_EQ(Count(), 42);
    EXPECT_EQ(host.boxes, std::vector<std::string>{"Game Over. Draw "});
    EXPECT_TRUE(game->m_bGameOver);
}

TEST_F(TurnMachine, TheMoveLimitMessageHasNoWords) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    // Called directly, as the test needs only the message. The result has neither an outcome word
    // nor a side, so two spaces follow the full stop.
    game->GameOver(RESULT_MOVE_LIMIT, -1, -1);
    EXPECT_EQ(host.boxes, std::vector<std::string>{"Game Over.  "});
}

// What New Game or closing does while the search pumps messages: queue itself and ask the
// search to stop, at the search's first yield.
template <int command>
int QueueOnFirstYield(SearchScript& s) {
    if (s.yields == 1) {
        static_cast<CFakeGameHost&>(GameHost()).pendingCommand = command;
        s.moveNow = 1;
    }
    return s.moveNow;
}

// Human (side 0) against the computer at level 2, whose search yields from its third ply on.
class QueuedCommand : public GameFixture {
protected:
    // Stops after the human's second move, before the tick. A test can therefore install its yield
    // callback first and start the search with its own Tick.
    void StartSearchingGame() {
        NewGame(PLAYER_HUMAN, PLAYER_COMPUTER, 2);
        Play({3});  // the computer's first answer is an opening move, without a search
        ASSERT_EQ(Count(), 2);
        Click(3);
        ASSERT_EQ(Count(), 3);
    }
};

// One yield is enough to stop the search. Its move must not reach the board, and the new game must
// start with no turn pending, or the next tick would act on the old game.
TEST_F(QueuedCommand, NewGameDuringTheSearchDropsItsMoveAndStartsTheNewGame) {
    StartSearchingGame();
    Search().yield = QueueOnFirstYield<PENDING_NEWGAME>;
    Tick();
    EXPECT_EQ(Search().yields, 1);
    EXPECT_EQ(host.newDocuments, 1);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(game->CountCells(CELL_EMPTY), BOARD_CELLS);
    EXPECT_TRUE(game->IsHumanToMove());
    EXPECT_EQ(game->GetCurrentPlayer(), SIDE_BLACK);
    EXPECT_FALSE(game_flags::s_bTurnPending);
    EXPECT_TRUE(host.moves.empty());
    EXPECT_FALSE(host.modified);
}

// The close handler runs after the interrupted search has returned and its move has been dropped.
// Resuming from inside it starts a second search, hence two yields in total, and the fourth
// counter comes from that one.
TEST_F(QueuedCommand, DecliningToQuitDuringTheSearchSearchesAgainFromTheStart) {
    StartSearchingGame();
    Search().yield = QueueOnFirstYield<PENDING_CLOSE>;
    int closes = 0;
    host.onClose = [&] {
        ++closes;
        EXPECT_EQ(Count(), 3);  // the interrupted search's move was dropped
        // The user says No: Move Now at the first yield of the new search.
        Search().yield = [](SearchScript& s) { return s.moveNow = 1; };
        game->ResumeComputerMove();
    };
    Tick();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Search().yields, 2);
    EXPECT_EQ(Count(), 4);
    // The resumed move ends like any other, with the turn still to be passed by a tick.
    EXPECT_TRUE(game_flags::s_bTurnPending);
    Tick();
    EXPECT_TRUE(game->IsHumanToMove());
}

TEST_F(TurnMachine, OnlyATopCellOnTheRemoteSidesTurnReachesTheBoard) {
    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    Click(3);
    // E1 is the free bottom cell of its column, so the move is refused only because the turn is
    // still pending.
    const CellIndex early = 39;
    game->ApplyRemoteMove(early);  // the turn has not passed yet
    EXPECT_EQ(Count(), 1);
    Tick();
    ASSERT_TRUE(game->IsRemoteToMove());
    host.waits.clear();
    // The numbers cover cells off the board (43 and 0xFFFF), the occupied D1 (38), D3 with nothing
    // beneath it (24) and the top of the empty column A (0).
    for (CellIndex bad : {CellIndex{CELL_NONE}, CellIndex{43}, CellIndex{0xFFFF}, CellIndex{38},
                          CellIndex{24}, CellIndex{0}}) {
        game->ApplyRemoteMove(bad);
        EXPECT_EQ(Count(), 1) << bad;
    }
    // A refused move must not even begin its waits or animation, and D2 has no move number yet.
    EXPECT_TRUE(host.waits.empty());
    EXPECT_EQ(game->m_moveNumbers[31], 0);
    game->ApplyRemoteMove(31);  // D2, on top of the human's D1
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(host.waits.front(), 1000u);
    EXPECT_EQ(game->m_cells[31], SIDE_WHITE);
    // With D2 filled, 24 is now the free cell of column D, so only the pending turn can refuse it.
    game->ApplyRemoteMove(24);  // a second move before the tick
    EXPECT_EQ(Count(), 2);
    Tick();
    EXPECT_TRUE(game->IsHumanToMove());
}

TEST_F(TurnMachine, SettingsComeFromTheRegistryWithDefaultsAndTheTwoComputersCorrection) {
    EXPECT_EQ(game->GetLevel(), 0);
    EXPECT_EQ(game->GetPlayerType(SIDE_BLACK), PLAYER_HUMAN);
    EXPECT_EQ(game->GetPlayerType(SIDE_WHITE), PLAYER_COMPUTER);
    EXPECT_EQ(game->GetMoveNumberMode(), MOVENUM_LAST);
    EXPECT_EQ(game->GetRuleFlags(SIDE_BLACK), 9);
    EXPECT_EQ(game->GetRuleFlags(SIDE_WHITE), 9);
    EXPECT_TRUE(game->GetCancelIllegal());
    EXPECT_TRUE(game->m_bGameOver);
    EXPECT_FALSE(game->m_bGameStarted);
    EXPECT_FALSE(game->m_bInputEnabled);

    // Black as remote is saved as the computer, so the stored players are two computers. The next
    // game reads that pair and corrects Black back to human, while level 3 is kept.
    game->SetPlayerType(SIDE_BLACK, PLAYER_REMOTE);
    game->SetLevel(3);
    game.reset();  // the destructor writes the section, a remote side as the computer
    EXPECT_EQ(host.profile["Game Settings\\Player 1"], PLAYER_COMPUTER);
    EXPECT_EQ(host.profile["Game Settings\\Player 2"], PLAYER_COMPUTER);
    EXPECT_EQ(host.profile["Game Settings\\Level"], 3);
    game_flags::s_bNoPaint = FALSE;
    game = std::make_unique<CQdpGame>();
    EXPECT_EQ(game->GetPlayerType(SIDE_BLACK), PLAYER_HUMAN);
    EXPECT_EQ(game->GetPlayerType(SIDE_WHITE), PLAYER_COMPUTER);
    EXPECT_EQ(game->GetLevel(), 3);
}

}  // namespace
