/*
 * Checks the rules of the game as the engine's callers see them: which cells may be played, how a
 * move is played, judged and undone, and how the board is handed out for display. Most tests
 * follow the order a game uses, with EnginePlayMove first and EngineCheckMove after it on the same
 * cell and side. Wins also pass through shared state: EngineCheckMove fills g_winCells, and
 * EngineGetWinLine is called after it to report the ends. The padded-board maps are globals too,
 * present between EngineStart and EngineStop.
 */
#include "engine/Rules.h"
#include "engine/tests/TestPositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(Rules, LegalMovesAreExactlyTheColumnTops) {
    GameBoard board;
    EngineNewGame(&board);
    // The loop includes CELL_NONE itself, the value a full column has as its top, which must be
    // refused like a taken cell.
    for (int cell = 0; cell <= CELL_NONE; ++cell)
        EXPECT_EQ(EngineIsIllegalMove(&board, static_cast<CellIndex>(cell)),
                  cell >= 35 && cell < 42 ? 0 : 1)
            << cell;
    EXPECT_EQ(EngineIsIllegalMove(&board, 0xFFFF), 1);
    // Three counters in column 3 take cells 38, 31 and 24, so 17 is the one playable cell there.
    board = BoardFromColumns("333");
    EXPECT_EQ(EngineIsIllegalMove(&board, 17), 0);
    EXPECT_EQ(EngineIsIllegalMove(&board, 10), 1);  // empty, but above the column top
    EXPECT_EQ(EngineIsIllegalMove(&board, 24), 1);  // taken
    // Six counters fill the column: no cell is left to drop into, and the top becomes CELL_NONE.
    board = BoardFromColumns("333333");
    EXPECT_EQ(EngineDropCell(&board, 3), CELL_NONE);
    EXPECT_EQ(board.colTop[3], CELL_NONE);
}

// EnginePlayMove passes the turn and EngineCheckMove hands it back to the mover, so a caller that
// plays on must switch sides itself.
TEST(Rules, PlayAndCheckLeaveTheMoverToMove) {
    GameBoard board;
    EngineNewGame(&board);
    EnginePlayMove(&board, 38, SIDE_WHITE);
    EXPECT_EQ(board.cell[38], SIDE_WHITE);
    EXPECT_EQ(board.side, SIDE_BLACK);
    EXPECT_EQ(EngineCheckMove(&board, 38, SIDE_WHITE), RESULT_NONE);
    EXPECT_EQ(board.side, SIDE_WHITE);
    // Undo empties the cell and makes it the column top again.
    EngineUndoMove(&board, 38);
    EXPECT_EQ(board.cell[38], CELL_EMPTY);
    EXPECT_EQ(board.colTop[3], 38);
}

// Each case: a picture, the cell just played by side 0 ('x'), whether it wins, the record's
// first four entries in walk order, and the ends EngineGetWinLine reports.
struct WinCase {
    const char* name;
    // Top row first, seven characters a row, so row r and column c show cell r * 7 + c.
    std::array<std::string_view, 6> rows;
    CellIndex cell;
    bool wins;
    // The played cell comes first, then the cells met walking one way, then those met the other
    // way.
    std::vector<CellIndex> record;
    CellIndex first, last;
};

class WinCheck : public ::testing::TestWithParam<WinCase> {};

// The check must count the played cell for the given side even where the picture still shows it
// empty, as with cell 37 in the first case.
TEST_P(WinCheck, FindsTheLineAndItsEnds) {
    const WinCase& c = GetParam();
    GameBoard board = BoardFromPicture(c.rows);
    const GameResult result = EngineCheckMove(&board, c.cell, SIDE_BLACK);
    ASSERT_EQ(result == RESULT_WIN, c.wins);
    // Without a win there is no line to compare, and the record and ends in the case are fillers.
    if (!c.wins) return;
    for (std::size_t i = 0; i < c.record.size(); ++i) EXPECT_EQ(g_winCells[i], c.record[i]) << i;
    CellIndex line[5];
    EngineGetWinLine(line);
    // The ends come out with the lower cell number first, whatever the walk order: record 38, 32,
    // 26, 20 gives 20 and 38. Entries 0 and 3 are the ones checked.
    EXPECT_EQ(line[0], c.first);
    EXPECT_EQ(line[3], c.last);
}

// The cases cover the four axes and the choices between lines. Where cell 38 completes both a row
// and a column, the row is recorded. Longer lines are cut to four: with 35 to 40 filled and 38
// played, the record takes 39 and 40 on the right, then 37 on the left, so the ends are 37 and 40.
INSTANTIATE_TEST_SUITE_P(
    Rules, WinCheck,
    ::testing::Values(WinCase{"horizontal, played third of four",
                              {".......", ".......", ".......", ".......", "ooo....", "xx.x..."},
                              37,
                              true,
                              {37, 38, 36, 35},
                              35,
                              38},
                      WinCase{"vertical",
                              {".......", ".......", "x......", "x......", "xo.....", "xoo...."},
                              14,
                              true,
                              {14, 21, 28, 35},
                              14,
                              35},
                      WinCase{"diagonal down-right",
                              {".......", ".......", "x......", "ox.....", "oox....", "ooox..."},
                              14,
                              true,
                              {14, 22, 30, 38},
                              14,
                              38},
                      WinCase{"diagonal down-left, played at the bottom",
                              {".......", ".......", "......x", ".....xo", "....xoo", "...xoox"},
                              38,
                              true,
                              {38, 32, 26, 20},
                              20,
                              38},
                      WinCase{"horizontal before vertical",
                              {".......", ".......", "...x...", "...x...", "...xooo", "xxxxooo"},
                              38,
                              true,
                              {38, 37, 36, 35},
                              35,
                              38},
                      WinCase{"five in a row, record holds four forward",
                              {".......", ".......", ".......", ".......", "oooo...", "xxxxx.."},
                              35,
                              true,
                              {35, 36, 37, 38},
                              35,
                              38},
                      WinCase{"three on one side, one on the other",
                              {".......", ".......", ".......", ".......", "oo.ooo.", "xxx.xx."},
                              38,
                              true,
                              {38, 39, 40, 37},
                              37,
                              40},
                      WinCase{"three with a gap is no win",
                              {".......", ".......", ".......", ".......", "ooo....", "xx.x..x"},
                              41,
                              false,
                              {},
                              0,
                              0},
                      WinCase{"opponent's counters do not count",
                              {".......", ".......", ".......", ".......", "xxx....", "oooxo.."},
                              38,
                              false,
                              {},
                              0,
                              0}),
    [](const auto& testInfo) {
        // GoogleTest accepts letters, digits and underscores in these names, so spaces and commas
        // are replaced; two names that differ only in such characters would collide.
        std::string name = testInfo.param.name;
        std::replace_if(
            name.begin(), name.end(),
            [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        // The result becomes the last part of the test's name.
        return name;
    });

TEST(Rules, TheFortySecondCounter) {
    // Full board with cell 0 still empty; side 0 fills it.
    const std::array<std::string_view, 6> drawRows = {".oxoxox", "xoxoxox", "oxoxoxo",
                                                      "oxoxoxo", "xoxoxox", "xoxoxox"};
    GameBoard draw = BoardFromPicture(drawRows);
    EnginePlayMove(&draw, 0, SIDE_BLACK);
    // Cell 0 has one matching counter below it and none beside it, so the full board is a draw.
    EXPECT_EQ(EngineCheckMove(&draw, 0, SIDE_BLACK), RESULT_DRAW);

    const std::array<std::string_view, 6> winRows = {".oxoxox", "xoxoxox", "xxoxoxo",
                                                     "xoxoxoo", "oxoxoxx", "xoxoxox"};
    GameBoard win = BoardFromPicture(winRows);
    EnginePlayMove(&win, 0, SIDE_BLACK);
    // Here cells 0, 7, 14 and 21 match. The board is just as full, so the win must be tested
    // before the draw.
    EXPECT_EQ(EngineCheckMove(&win, 0, SIDE_BLACK), RESULT_WIN);
}

TEST(Rules, StartBuildsThePaddedBoardMaps) {
    ASSERT_EQ(EngineStart(), 1);
    ASSERT_NE(g_cellToPad, nullptr);
    ASSERT_NE(g_padToCell, nullptr);
    EXPECT_EQ(g_cellToPad[0], 10);
    // Cell 41 is row 5, column 6: (5 + 1) * 9 + 6 + 1 = 61.
    EXPECT_EQ(g_cellToPad[41], 61);
    int borders = 0;
    for (int square = 0; square < PAD_SQUARES; ++square) {
        // Border squares map to 3, which is also a real cell, so this map alone cannot tell the
        // border from cell 3.
        if (g_padToCell[square] == 3 && !(square == 13)) ++borders;  // square 13 is cell 3
    }
    // The 42 cells and these 30 squares make up the 72 of the padded board.
    EXPECT_EQ(borders, 30);
    // Going to the padded board and back must return the same cell.
    for (int cell = 0; cell < BOARD_CELLS; ++cell) EXPECT_EQ(g_padToCell[g_cellToPad[cell]], cell);
    EXPECT_EQ(EngineStop(), 1);
    EXPECT_EQ(g_cellToPad, nullptr);
    EXPECT_EQ(EngineStop(), 1);  // a second stop frees nothing twice
}

// The cell values go through unchanged, the empty mark included; only the type gets wider.
TEST(Rules, DisplayCopyWidensTheCells) {
    const GameBoard board = BoardFromColumns("34");
    std::int32_t cells[BOARD_CELLS];
    EngineGetCells(cells, &board);
    EXPECT_EQ(cells[38], 0);
    EXPECT_EQ(cells[39], 1);
    EXPECT_EQ(cells[0], CELL_EMPTY);
}

}  // namespace
