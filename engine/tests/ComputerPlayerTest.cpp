/*
 * Runs the computer player through whole moves with a fake clock and a scripted search host, then
 * checks the chosen cell, the reported result and the search state left behind. EngineComputerMove
 * deepens from depth 2 one iteration at a time; from depth 3 on the host is called at yields,
 * where it records the depth and can ask for a stop. The engine has one global search state, and
 * its principal-variation table carries over between searches, so tests that compare searches or
 * need a neutral start set that table first. The last test exercises the table's own functions
 * directly.
 */
#include "engine/ComputerPlayer.h"
#include "engine/PrincipalVariation.h"
#include "engine/Rules.h"
#include "engine/tests/EngineFixture.h"
#include "engine/tests/TestPositions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Runs first in this program, before any search has touched the table.
TEST(ComputerPlayerStart, PrincipalVariationTableStartsAllZero) {
    for (const auto& line : g_searchState.pv.row)
        for (const auto entry : line) ASSERT_EQ(entry, 0);
    EXPECT_EQ(g_pActiveSearch, nullptr);
    // With no search active, SearchIsDeep must answer 0 rather than read through the null pointer.
    EXPECT_EQ(SearchIsDeep(), 0);
}

using ComputerPlayerTest = EngineFixture;

TEST_F(ComputerPlayerTest, OpeningsComeFromTheClock) {
    struct Case {
        const char* columns;
        std::time_t seconds;
        CellIndex cell;
    };
    // The column is the seconds modulo 7: 13 gives column 6, cell 41. If the opponent's counter is
    // already there, the move goes on top of it, so "0" at 7 seconds gives 28 instead of 35.
    const Case cases[] = {
        {"", 0, 35},  {"", 3, 38},  {"", 13, 41}, {"", 1700000004, 35 + 1700000004 % 7},
        {"3", 3, 31},  // the opponent's counter lies in the clock's column
        {"3", 4, 39}, {"0", 7, 28}, {"6", 5, 40},
    };
    for (const Case& c : cases) {
        FakePlatform::seconds = c.seconds;
        GameBoard board = BoardFromColumns(c.columns);
        const GameBoard before = board;
        const SearchResult result = *EngineThink(&board, 3);
        EXPECT_EQ(result.bestCell, c.cell) << c.columns << " at " << c.seconds;
        // An opening is chosen without searching, but the result is still filled in as a complete
        // one: one node, a neutral score and a line holding just the move.
        EXPECT_EQ(result.nodes, 1u);
        // 5 is also what SearchElapsedTicks gives for a difference of zero, so an instant move
        // still shows some time.
        EXPECT_EQ(result.elapsedMs, 5u);
        EXPECT_EQ(result.score, 0);
        EXPECT_EQ(result.userAbort, 0u);
        EXPECT_EQ(result.pvLength, 1);
        EXPECT_EQ(result.pv[0], c.cell);
        EXPECT_EQ(std::memcmp(&board, &before, sizeof board), 0);
    }
    // Counted over all the openings together: none of them reaches a yield.
    EXPECT_EQ(SearchTestHost::yieldCalls, 0);
}

TEST_F(ComputerPlayerTest, FullBoardGivesNoCell) {
    GameBoard board =
        BoardFromPicture({"xoxoxox", "xoxoxox", "oxoxoxo", "oxoxoxo", "xoxoxox", "xoxoxox"});
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        // CELL_NONE is a normal outcome here, so a caller has to test for it before playing the
        // cell.
        EXPECT_EQ(EngineComputerMove(&board, level, SIDE_BLACK), CELL_NONE);
        EXPECT_EQ(g_searchResult.nodes, 1u);
    }
}

// Side 0 ('x') to move in each picture unless said otherwise.
struct TacticsCase {
    const char* name;
    std::array<std::string_view, 6> rows;
    Side side;
    CellIndex cell;
};

// In the vertical picture x holds 24, 31 and 38, so 17 completes the four. In the horizontal one
// 38 joins 39 to 41. In the diagonal one o holds 35, 29 and 23, and column 3 is filled just high
// enough for a counter to land on 17.
const TacticsCase kWins[] = {
    {"vertical", {".......", ".......", ".......", "...x...", "...xo..", "...xoo."}, 0, 17},
    {"horizontal", {".......", ".......", ".......", ".......", ".......", "o.o.xxx"}, 0, 38},
    {"diagonal", {".......", ".......", ".......", "..ox...", ".oxo...", "oxox..."}, 1, 17},
};

// Each picture has exactly one cell that stops the four. In the horizontal one the o's on 37 to 39
// are already shut in by the x on 36, which leaves 40.
const TacticsCase kBlocks[] = {
    {"vertical", {".......", ".......", ".......", "....o..", "..x.o..", "..x.ox."}, 0, 18},
    {"horizontal", {".......", ".......", ".......", ".......", "..x....", ".xooo.x"}, 0, 40},
    {"diagonal", {".......", ".......", ".......", "..xo...", ".xox...", "xoxo..."}, 1, 17},
};

TEST_F(ComputerPlayerTest, EveryLevelTakesAnImmediateWin) {
    for (const TacticsCase& c : kWins) {
        // Level 0 is left out of the loop because noise can affect its choice; it is tried
        // separately below under controlled ordering.
        for (int level = 1; level < LEVEL_COUNT; ++level) {
            GameBoard board = BoardFromPicture(c.rows);
            EXPECT_EQ(EngineComputerMove(&board, level, c.side), c.cell)
                << c.name << " level " << level;
            // 10000 is the score of a forced win, and finding it ends the deepening in the first
            // iteration, at every level tried here.
            EXPECT_EQ(g_searchResult.score, 10000) << c.name;
            EXPECT_EQ(g_searchState.iterDepth, 2) << c.name;  // no further iteration
        }
    }
    // The lowest level's first root move puts no noise on the table before the winning move is
    // tried when it is ordered first.
    GameBoard board = BoardFromPicture(kWins[0].rows);
    // Wipes the lines left by the searches above, which could otherwise influence the order in
    // which the root moves are tried.
    for (auto& line : g_searchState.pv.row)
        for (auto& e : line) e = PV_END;
    EXPECT_EQ(EngineComputerMove(&board, 0, kWins[0].side), kWins[0].cell);
}

TEST_F(ComputerPlayerTest, HigherLevelsBlockTheOpponentsFour) {
    for (const TacticsCase& c : kBlocks) {
        for (int level = 1; level < LEVEL_COUNT; ++level) {
            GameBoard board = BoardFromPicture(c.rows);
            // Levels 1 and 2 finish before depth 9, so the stop affects just level 3.
            SearchTestHost::stopAtDepth = 9;  // level 3 would otherwise search on to its limit
            EXPECT_EQ(EngineComputerMove(&board, level, c.side), c.cell)
                << c.name << " level " << level;
        }
    }
}

TEST_F(ComputerPlayerTest, IterationDepthsPerLevel) {
    const GameBoard start = BoardFromColumns(kMiddleGames[0]);
    struct Case {
        int level;
        int cap;
        std::set<int> yielded;
        int iterDepthAtEnd;
    };
    const Case cases[] = {
        {0, 0, {}, 2},
        {1, 0, {}, 2},
        {2, 0, {3, 4, 5, 6, 7}, 8},                  // ran out of depth after 7
        {3, 10, {3, 4, 5, 6, 7, 8, 9, 10, 11}, 11},  // stopped at the root of depth 11
        {7, 0, {}, 2},                               // out of range: taken as level 0
        {-1, 0, {}, 2},
    };
    for (const Case& c : cases) {
        SearchTestHost::Install();
        // The stop falls at the first yield of the iteration after the cap: a cap of 10 stops at
        // 11, which is why 11 is among the yielded depths although that iteration is not
        // completed. Zero means no stop.
        SearchTestHost::stopAtDepth = c.cap == 0 ? 0 : c.cap + 1;
        GameBoard board = start;
        EngineComputerMove(&board, c.level, board.side);
        EXPECT_EQ(SearchTestHost::depthsSeen, c.yielded) << "level " << c.level;
        // When the deepening runs out of depth, iterDepth is one past the last iteration (8 after
        // 7); when the host stops it, iterDepth is the interrupted iteration. Code that wants the
        // depth reached has to tell these apart from a search that ended early at 2.
        EXPECT_EQ(g_searchState.iterDepth, c.iterDepthAtEnd) << "level " << c.level;
        EXPECT_EQ(SearchTestHost::deepWhileYielding, 1);
        if (c.yielded.empty()) {
            EXPECT_EQ(SearchTestHost::searching, 0) << "level " << c.level;
        }
    }
}

TEST_F(ComputerPlayerTest, NearTheEndTheLastIterationIsOneBeyondTheEmptyCells) {
    // 38 counters, no four anywhere whatever is played: iterations 2 to 43 - 38 = 5.
    const GameBoard board =
        BoardFromPicture({"....xox", "xoxoxox", "oxoxoxo", "oxoxoxo", "xoxoxox", "xoxoxox"});
    GameBoard copy = board;
    EngineComputerMove(&copy, 3, SIDE_BLACK);
    EXPECT_EQ(SearchTestHost::depthsSeen, (std::set<int>{3, 4, 5}));
    // Four cells are empty, so 5 is the last iteration and the counter ends one past it. userAbort
    // stays 0 because the search ran out by itself.
    EXPECT_EQ(g_searchState.iterDepth, 6);
    EXPECT_EQ(g_searchResult.userAbort, 0u);
}

// Move Now during the depth-5 iteration: the move and line of the completed depth-4
// iteration, wherever in the iteration the stop falls.
TEST_F(ComputerPlayerTest, StopDuringDepthFivePlaysTheDepthFourLine) {
    const GameBoard start = BoardFromColumns(kMiddleGames[3]);
    PvTable table;
    // The carried-over table can change move ordering and so the node counts. Each run below
    // starts from this same copy, which makes their node counts comparable.
    std::memcpy(&table, &g_searchState.pv, sizeof table);
    // How often the depth-5 iteration yields, from a search stopped when it has ended.
    SearchTestHost::Install();
    SearchTestHost::stopAtDepth = 6;
    GameBoard counting = start;
    EngineComputerMove(&counting, 3, counting.side);
    const int yieldsAtFive = SearchTestHost::yieldsAtDepth[5];
    // With at least three yields the stops at the first, middle and last are distinct: 3 yields
    // give 0, 1 and 2, whereas 2 would give 0, 1 and 1.
    ASSERT_GE(yieldsAtFive, 3);
    SearchResult results[3];
    const int stopAfter[3] = {0, yieldsAtFive / 2, yieldsAtFive - 1};
    for (int i = 0; i < 3; ++i) {
        std::memcpy(&g_searchState.pv, &table, sizeof table);
        SearchTestHost::Install();
        SearchTestHost::stopAtDepth = 5;
        SearchTestHost::stopAfterYields = stopAfter[i];
        GameBoard board = start;
        EngineComputerMove(&board, 3, board.side);
        // Copied because the next search overwrites the global result.
        results[i] = g_searchResult;
        EXPECT_EQ(results[i].userAbort, 1u);
        EXPECT_EQ(g_searchState.iterDepth, 5);
        // The request has been consumed, so it cannot cut short the next computer move.
        EXPECT_EQ(SearchTestHost::moveNow, 0);
        EXPECT_EQ(SearchTestHost::searching, 0);
    }
    // Level 2 searches the same iterations up to its limit.
    std::memcpy(&g_searchState.pv, &table, sizeof table);
    SearchTestHost::Install();
    SearchTestHost::stopAtDepth = 5;
    GameBoard board = start;
    EngineComputerMove(&board, 2, board.side);
    // Stopped at the first yield of depth 5, both levels have done the same work, depths 2 to 4,
    // so even the node counts must match.
    EXPECT_EQ(g_searchResult.nodes, results[0].nodes);
    EXPECT_EQ(g_searchResult.bestCell, results[0].bestCell);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(results[i].bestCell, results[0].bestCell);
        EXPECT_EQ(results[i].score, results[0].score);
        ASSERT_EQ(results[i].pvLength, results[0].pvLength);
        // Lengths are in cells of two bytes, hence the factor. Entries beyond the length are not
        // part of the line and are not compared.
        EXPECT_EQ(std::memcmp(results[i].pv, results[0].pv, results[0].pvLength * 2), 0);
        // More nodes for each later stop proves that the runs really were interrupted at different
        // points, while move, score and line stayed those of depth 4.
        EXPECT_GT(results[i].nodes, results[i - 1].nodes);
    }
    EXPECT_EQ(results[0].pvLength, 4);
    EXPECT_EQ(results[0].bestCell, results[0].pv[0]);
}

TEST_F(ComputerPlayerTest, TimeLimitStopsWithoutUserAbort) {
    // Every tick-count read moves the clock on by a second: the 21st shallow node is past 20 s.
    FakePlatform::Install(5000, 1000);
    GameBoard board = BoardFromColumns(kMiddleGames[1]);
    const CellIndex cell = EngineComputerMove(&board, 3, board.side);
    // Running out of time is not a user abort, but the move still has to come from a completed
    // iteration, so it must equal the head of the reported line and be legal.
    EXPECT_EQ(g_searchResult.userAbort, 0u);
    EXPECT_GT(g_searchResult.elapsedMs, 20000u);
    EXPECT_EQ(cell, g_searchResult.pv[0]);
    EXPECT_FALSE(EngineIsIllegalMove(&board, cell));
    // At least the depth-2 iteration has been completed, so there is a line to play from.
    EXPECT_GE(g_searchState.iterDepth, 3);
    EXPECT_LE(SearchTestHost::yieldCalls, 20);
}

TEST_F(ComputerPlayerTest, ElapsedTicksWrapAndNeverReportZero) {
    FakePlatform::Install(10, 0);
    // The clock stands at 10. A zero difference is reported as 5; a start of 0xFFFFFFF0 lies 16
    // ticks before the wrap, so unsigned subtraction gives 16 + 10 = 26.
    EXPECT_EQ(SearchElapsedTicks(10), 5u);
    EXPECT_EQ(SearchElapsedTicks(0xFFFFFFF0u), 26u);
    EXPECT_EQ(SearchElapsedTicks(4), 6u);
}

TEST_F(ComputerPlayerTest, FlagsAreClearedAfterEveryComputerMove) {
    struct Case {
        const char* columns;
        int level;
        int stopAt;
    };
    // Covers the different ways out: an opening without a search, the shallow levels that never
    // yield, and deeper searches with a stop set.
    const Case cases[] = {
        {"", 3, 0}, {"3344", 1, 0}, {"3344", 0, 0}, {"3344", 2, 4}, {"3344", 3, 6}};
    for (const Case& c : cases) {
        SearchTestHost::Install();
        SearchTestHost::stopAtDepth = c.stopAt;
        SearchTestHost::moveNow = 1;  // asked before the search reached a yield
        SearchTestHost::searching = 1;
        GameBoard board = BoardFromColumns(c.columns);
        const GameBoard before = board;
        // Zero or four counters leave SIDE_BLACK to move, so passing SIDE_WHITE shows that the
        // call sets the side itself. That is also why cells and tops are compared separately below
        // instead of the whole record.
        const CellIndex cell = EngineComputerMove(&board, c.level, SIDE_WHITE);
        EXPECT_EQ(SearchTestHost::moveNow, 0) << c.columns << " level " << c.level;
        EXPECT_EQ(SearchTestHost::searching, 0);
        EXPECT_EQ(SearchTestHost::idleCalls, 1);
        EXPECT_EQ(g_lastComputerCell, cell);
        EXPECT_FALSE(EngineIsIllegalMove(&board, cell));
        // Only the side to move was changed.
        EXPECT_EQ(board.side, SIDE_WHITE);
        EXPECT_EQ(std::memcmp(board.cell, before.cell, sizeof board.cell), 0);
        EXPECT_EQ(std::memcmp(board.colTop, before.colTop, sizeof board.colTop), 0);
    }
}

TEST(PrincipalVariation, UpdateCopiesTheLineBelowUpToItsEnd) {
    PvTable table;
    PvClear(&table);
    table.row[3][4] = 20;
    table.row[3][5] = 21;
    table.row[3][6] = PV_END;
    table.row[3][7] = 99;  // beyond the end: not copied
    table.row[2][7] = 55;
    // Puts 30 at the head of row 2 and appends row 3 from entry 3. That entry is already PV_END,
    // so the copy ends at once and the 20 and 21 behind it are not reached.
    PvUpdate(&table, 30, 2);
    EXPECT_EQ(table.row[2][2], 30);
    EXPECT_EQ(table.row[2][3], PV_END);  // row 3's entry 3 was never written: PvClear left PV_END
    PvTerminate(&table, 3);
    // Now row 3 reads 19, 20, 21, PV_END, so row 2 becomes 30 followed by all of it. The marker
    // lands in entry 6, and the 55 in entry 7 survives because nothing past the marker is written.
    table.row[3][3] = 19;
    PvUpdate(&table, 30, 2);
    EXPECT_EQ(table.row[2][3], 19);
    EXPECT_EQ(table.row[2][4], 20);
    EXPECT_EQ(table.row[2][5], 21);
    EXPECT_EQ(table.row[2][6], PV_END);
    EXPECT_EQ(table.row[2][7], 55);

    CellIndex line[SEARCH_MAX_PLY];
    table.row[0][0] = 38;
    table.row[0][1] = 31;
    table.row[0][2] = PV_END;
    // The length leaves out the end marker, but the marker is copied too, so the copy can also be
    // walked until PV_END.
    EXPECT_EQ(PvCopyRoot(&table, line), 2);
    EXPECT_EQ(line[2], PV_END);
    EXPECT_EQ(PvGetRoot(&table, 1), 31);
    for (auto& e : table.row[0]) e = 7;
    // The row's size bounds the copy when no marker is found, so a reader must not count on a
    // PV_END in a full line.
    EXPECT_EQ(PvCopyRoot(&table, line), 40);  // no end in the row
    // A row 40 would lie outside the table, so at ply 39 just the move itself is stored.
    PvUpdate(&table, 1, 39);                  // the last row has nothing below it
    EXPECT_EQ(table.row[39][39], 1);

    PvTable* allocated = PvNew();
    ASSERT_NE(allocated, nullptr);
    EXPECT_EQ(PvClear(allocated), -1);
    // The last entry of the last row shows that PvClear reaches the end of the table.
    EXPECT_EQ(allocated->row[39][39], PV_END);
    EXPECT_EQ(PvFree(allocated), 1);
    EXPECT_EQ(PvFree(nullptr), 0);
}

}  // namespace
