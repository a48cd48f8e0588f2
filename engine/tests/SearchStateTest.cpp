/*
 * Checks the parts of the engine's search one at a time on a single SearchState: setup, make and
 * unmake, move generation and evaluation. Each test builds a board, passes it through SearchSetup
 * and then reads or changes the state directly. Later steps depend on that setup, because makes
 * update the threats only along the lines of the move. Several tests therefore compare against a
 * copy taken before the move, or against a second state set up afresh.
 */
#include "engine/SearchState.h"
#include "engine/tests/TestPositions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class SearchStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::Install();
        // Clears what a test might otherwise inherit, such as the principal-variation table that
        // move generation reads.
        std::memset(&state, 0, sizeof state);
    }
    void TearDown() override { FakePlatform::Uninstall(); }
    void Setup(const GameBoard& board) { SearchSetup(&state, &board); }

    SearchState state;
};

TEST_F(SearchStateTest, EmptyBoardThreats) {
    GameBoard board;
    BoardInit(&board);
    Setup(board);
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        // Cells 36 to 40 have a playable neighbour on both sides: 1 + 16 for the row and 1 for
        // each other axis make 20, plus 20 / 8 * 5 for row 5, so 30. Cells 35 and 41 touch the
        // border and stay at 4, as do the cells higher up.
        const int expected = cell >= 36 && cell <= 40 ? 30 : 4;
        EXPECT_EQ(state.threat[0][cell], expected) << cell;
        EXPECT_EQ(state.threat[1][cell], expected) << cell;
    }
    EXPECT_EQ(SearchEvaluate(&state), 0);
    EXPECT_EQ(state.counters, 0);
    EXPECT_EQ(state.ply, 0);
    // The node count starts at 1, not 0.
    EXPECT_EQ(state.nodes, 1u);
}

struct ThreatCase {
    const char* name;
    std::vector<CellIndex> side0;  // counters of side 0, no others
    CellIndex cell;
    std::int16_t threat0, threat1;
};

// Three along the bottom: 128 + 1 + 1 + 1 = 131, and 131 / 8 * 5 adds 80, giving 211. Three
// stacked has the same 131, but in row 2 it gains just 32, giving 163. Side 1 has no counters and
// keeps the bare 4.
TEST_F(SearchStateTest, ThreatExamples) {
    const ThreatCase cases[] = {
        {"two stacked", {38, 31}, 24, 14, 4},
        {"three stacked", {38, 31, 24}, 17, 163, 4},
        {"three along the bottom", {35, 36, 37}, 38, 211, 4},
    };
    for (const ThreatCase& c : cases) {
        std::uint16_t cells[BOARD_CELLS];
        for (auto& v : cells) v = CELL_EMPTY;
        for (const CellIndex cell : c.side0) cells[cell] = 0;
        GameBoard board;
        // Side 1 has none of the counters here, which alternating play could not produce, so the
        // cells are set directly.
        BoardSetCells(&board, cells);
        Setup(board);
        EXPECT_EQ(state.threat[0][c.cell], c.threat0) << c.name;
        EXPECT_EQ(state.threat[1][c.cell], c.threat1) << c.name;
    }
}

TEST_F(SearchStateTest, SetupCopiesTheBoardIntoBothPaddedBoards) {
    const GameBoard board = BoardFromColumns("3344");
    Setup(board);
    EXPECT_EQ(std::memcmp(&state.board, &board, sizeof board), 0);
    EXPECT_EQ(state.counters, 4);
    int borders = 0;
    // The 9 x 8 board has 72 squares, and 42 of them are cells.
    for (const auto square : state.pad) borders += square == CELL_BORDER;
    EXPECT_EQ(borders, 30);
    EXPECT_EQ(state.pad[10 + 5 * 9 + 3], 0);  // cell 38
    EXPECT_EQ(state.pad[10 + 4 * 9 + 3], 1);  // cell 31
}

// Compares the position and the values derived from it; the node count and the principal variation
// are left out.
void ExpectSamePosition(const SearchState& a, const SearchState& b, std::string_view game,
                        int column) {
    EXPECT_EQ(std::memcmp(&a.board, &b.board, sizeof a.board), 0) << game << " column " << column;
    EXPECT_EQ(std::memcmp(a.pad, b.pad, sizeof a.pad), 0) << game << " column " << column;
    EXPECT_EQ(std::memcmp(a.lines, b.lines, sizeof a.lines), 0) << game << " column " << column;
    EXPECT_EQ(std::memcmp(a.threat, b.threat, sizeof a.threat), 0) << game << " column " << column;
    EXPECT_EQ(a.ply, b.ply);
    EXPECT_EQ(a.counters, b.counters);
}

// Exact restoring relies on starting from a fresh setup. Values the make leaves alone are already
// right for the old position, and those on its lines are worked out again.
TEST_F(SearchStateTest, MakeThenUnmakeRestoresEverything) {
    for (const auto& game : kMiddleGames) {
        const GameBoard board = BoardFromColumns(game);
        Setup(board);
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            const CellIndex cell = state.board.colTop[column];
            if (cell == CELL_NONE) continue;
            // A full copy, taken again for each column, as the loop goes on from the state the
            // last unmake left.
            const SearchState before = state;
            SearchMakeMove(&state, cell);
            EXPECT_EQ(state.board.cell[cell], before.board.side);
            EXPECT_EQ(state.ply, 1);
            // The make must change some threat, or finding the old table after the unmake would
            // prove nothing.
            EXPECT_NE(std::memcmp(&state.threat, &before.threat, sizeof state.threat), 0);
            SearchUnmakeMove(&state, cell);
            ExpectSamePosition(state, before, game, column);
        }
    }
}

// A make turns the cell above into a column top; cells off the eight lines through the move
// whose walks end on that new top keep their old value until they are next recomputed.
TEST_F(SearchStateTest, MakeLeavesValuesOffItsLinesStale) {
    std::uint16_t cells[BOARD_CELLS];
    for (auto& v : cells) v = CELL_EMPTY;
    cells[36] = 0;
    cells[29] = 0;  // cell 30's walk to the left passes 29 and stops on 28
    cells[38] = 1;  // and its walk to the right stops on the column top 31
    GameBoard board;
    BoardSetCells(&board, cells);
    Setup(board);
    // Playing 35 makes 28 a column top; cell 30 lies on no line through 35.
    const std::int16_t before = state.threat[0][30];
    SearchMakeMove(&state, 35);
    // The engine's table still holds the value from before the move.
    EXPECT_EQ(state.threat[0][30], before);
    SearchState fresh;
    std::memset(&fresh, 0, sizeof fresh);
    SearchSetup(&fresh, &state.board);
    // The raw score rises from 10 to 26. In row 4 that is 10 + 1 * 4 = 14 before and 26 + 3 * 4 =
    // 38 after, a difference of 24.
    EXPECT_EQ(fresh.threat[0][30], before + 16 + 2 * 4);  // both ends playable now: +16, weighted
}

TEST_F(SearchStateTest, GenerateMovesOrdersByKeyWithTheSortsTieOrder) {
    const GameBoard board = BoardFromColumns("333333");
    Setup(board);
    // Put the keys in place by hand: 5, 5, 9 in columns 0 to 2, lower ones elsewhere.
    const std::int16_t keys[7] = {5, 5, 9, 0, 1, 2, 3};
    // Six counters are down, so side 0 is to move and its threats are the sort keys.
    for (int column = 0; column < 7; ++column) {
        if (state.board.colTop[column] != CELL_NONE)
            state.threat[0][state.board.colTop[column]] = keys[column];
    }
    // The end mark matches no column top, so no key gets the bonus in the first call.
    for (auto& line : state.pv.row)
        for (auto& e : line) e = PV_END;
    CellIndex moves[7];
    ASSERT_EQ(SearchGenerateMoves(&state, moves), 6);  // column 3 is full
    // Picking 37 first swaps 35 into its place behind 36, so the tied 36 and 35 come out in
    // reverse column order.
    const CellIndex expected[6] = {37, 36, 35, 41, 40, 39};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(moves[i], expected[i]) << i;

    // Its key rises from 1 to 129, past the 9 of cell 37.
    state.pv.row[0][0] = 39;  // the line's move gets +128 and comes first
    ASSERT_EQ(SearchGenerateMoves(&state, moves), 6);
    EXPECT_EQ(moves[0], 39);
    EXPECT_EQ(moves[1], 37);
}

TEST_F(SearchStateTest, FullBoardHasNoMoves) {
    const GameBoard board =
        BoardFromPicture({"xoxoxox", "xoxoxox", "oxoxoxo", "oxoxoxo", "xoxoxox", "xoxoxox"});
    Setup(board);
    CellIndex moves[7];
    EXPECT_EQ(SearchGenerateMoves(&state, moves), 0);
    // The evaluation sums over empty cells, and here there are none.
    EXPECT_EQ(SearchEvaluate(&state), 0);
}

TEST_F(SearchStateTest, EvaluationIsForTheSideToMove) {
    const GameBoard board = BoardFromColumns("3");
    Setup(board);
    const std::int16_t forWhite = SearchEvaluate(&state);
    // Changing the side alone flips the sign; the threats hold both sides' values and need no new
    // setup.
    state.board.side = 0;
    EXPECT_EQ(SearchEvaluate(&state), -forWhite);
    EXPECT_LT(forWhite, 0);  // black's centre counter helps black
}

TEST_F(SearchStateTest, NoisyUnmakeDoesNotRestoreTheTable) {
    const GameBoard board = BoardFromColumns("3344");
    Setup(board);
    const SearchState before = state;
    // A fixed seed makes the difference below repeatable.
    FakePlatform::randState = 7;
    SearchMakeMoveNoisy(&state, 37);
    SearchUnmakeMoveNoisy(&state, 37);
    EXPECT_EQ(std::memcmp(&state.board, &before.board, sizeof state.board), 0);
    // The unmake draws fresh noise instead of removing the old, so the board returns but the
    // threats do not.
    EXPECT_NE(std::memcmp(&state.threat, &before.threat, sizeof state.threat), 0);
}

// Setup must turn bad column tops into CELL_NONE and a bad side into 1, so that later code can use
// them as indexes. Columns 0 and 1 then count as full, which leaves five moves.
TEST_F(SearchStateTest, DamagedRecordStaysInsideTheBoard) {
    GameBoard board = BoardFromColumns("33");
    board.colTop[0] = 500;  // no cell of column 0
    board.colTop[1] = 37;   // a cell of another column
    board.side = 7;
    board.cell[0] = 9;
    Setup(board);
    EXPECT_EQ(state.board.colTop[0], CELL_NONE);
    EXPECT_EQ(state.board.colTop[1], CELL_NONE);
    EXPECT_EQ(state.board.side, 1);
    CellIndex moves[7];
    EXPECT_EQ(SearchGenerateMoves(&state, moves), 5);
}

}  // namespace
