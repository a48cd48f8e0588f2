/*
 * Checks the board record and the functions that read, change, judge, name, copy and store it.
 * Cells are numbered row by row from the top left, so 35 to 41 is the bottom row and going up one
 * place in a column subtracts 7. Many tests start from NewBoard and compare whole records with
 * memcmp, which covers the cells, the column tops and the side to move at once. The expected
 * numbers pin the layout as well as the rules, since a record is also written to and read from a
 * file.
 */
#include "engine/Board.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

GameBoard NewBoard() {
    GameBoard board;
    BoardInit(&board);
    return board;
}

TEST(Board, RecordIsTheHundredByteFormat) {
    GameBoard board = NewBoard();
    BoardPlay(&board, 38);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&board);
    // Cells are two bytes each, so cell 38 starts at byte 76. The 42 cells fill bytes 0 to 83, the
    // seven column tops 84 to 97 and the side 98 to 99.
    EXPECT_EQ(bytes[76], 0);  // cell 38 holds side 0, little-endian
    EXPECT_EQ(bytes[77], 0);
    // Column 3's top is entry 3, two bytes each, hence offset 6. It has moved from 38 up to 38 - 7
    // = 31.
    EXPECT_EQ(bytes[84 + 6], 31);  // column top of column 3
    EXPECT_EQ(bytes[98], 1);       // side 1 to move
    EXPECT_EQ(offsetof(GameBoard, colTop), 84u);
    EXPECT_EQ(offsetof(GameBoard, side), 98u);
}

TEST(Board, NewBoardIsEmptyWithBottomTops) {
    const GameBoard board = NewBoard();
    for (int cell = 0; cell < BOARD_CELLS; ++cell) EXPECT_EQ(board.cell[cell], CELL_EMPTY);
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        EXPECT_EQ(board.colTop[column], 35 + column);
        EXPECT_EQ(BoardDropCell(&board, column), 35 + column);
    }
    EXPECT_EQ(board.side, SIDE_BLACK);
    EXPECT_FALSE(BoardIsFull(&board));
}

TEST(Board, PlayAndUnplayAColumnToTheTop) {
    GameBoard board = NewBoard();
    const GameBoard empty = board;
    // Bottom to top: 37 is 35 + 2, and each later cell is 7 less, down to 2 in the top row.
    const CellIndex column2[6] = {37, 30, 23, 16, 9, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(BoardDropCell(&board, 2), column2[i]);
        EXPECT_TRUE(BoardIsPlayable(&board, column2[i]));
        BoardPlay(&board, column2[i]);
        // Side 0 plays first and the sides alternate, so the column holds 0, 1, 0, 1, 0, 1 from
        // the bottom, and side 0 is to move again after the sixth counter.
        EXPECT_EQ(board.cell[column2[i]], i % 2);
        EXPECT_EQ(board.side, (i + 1) % 2);
    }
    EXPECT_EQ(board.colTop[2], CELL_NONE);
    EXPECT_EQ(BoardDropCell(&board, 2), CELL_NONE);
    EXPECT_FALSE(BoardIsPlayable(&board, CELL_NONE));
    // Takes the counters back in reverse order of play, topmost first. The byte comparison that
    // follows also proves that the column top and the side to move are restored, not just the
    // cells.
    for (int i = 5; i >= 0; --i) BoardUnplay(&board, column2[i]);
    EXPECT_EQ(std::memcmp(&board, &empty, sizeof board), 0);
}

TEST(Board, CellsOutsideTheGridChangeNothing) {
    GameBoard board = NewBoard();
    const GameBoard before = board;
    // CELL_NONE, 500 and 42 (one past the last cell) each fail the range check, so no counter is
    // placed or removed and the side to move does not flip. Callers may therefore pass on the
    // CELL_NONE that a full column yields.
    BoardPlay(&board, CELL_NONE);
    BoardUnplay(&board, 500);
    BoardSetCell(&board, 42, 0);
    EXPECT_EQ(std::memcmp(&board, &before, sizeof board), 0);
    EXPECT_EQ(BoardDropCell(&board, -1), CELL_NONE);
    EXPECT_EQ(BoardDropCell(&board, 7), CELL_NONE);
    CellIndex record[5];
    EXPECT_EQ(BoardFindWin(&board, 42, record), 0);
}

TEST(Board, DropWalksDownToTheLowestEmptyCell) {
    GameBoard board = NewBoard();
    // Setting a cell directly leaves colTop[4] at 39, now occupied, so code that edits cells this
    // way must call BoardRecalcTops before relying on the tops.
    BoardSetCell(&board, 39, 0);
    // column top not yet recomputed: the landing rule looks at the cells themselves
    EXPECT_EQ(BoardDropCell(&board, 4), 32);
    BoardRecalcTops(&board);
    EXPECT_EQ(board.colTop[4], 32);
    EXPECT_EQ(board.colTop[0], 35);
}

TEST(Board, SetCellsFindsSideAndTops) {
    std::uint16_t cells[BOARD_CELLS];
    for (auto& c : cells) c = CELL_EMPTY;
    // Three counters of side 0 (35, 28, 41) against two of side 1 (36, 38): side 0 moved first and
    // is one ahead, so side 1 is to move.
    cells[35] = 0;
    cells[36] = 1;
    cells[28] = 0;
    cells[38] = 1;
    cells[41] = 0;
    GameBoard board = NewBoard();
    ASSERT_EQ(BoardSetCells(&board, cells), 1);
    EXPECT_EQ(board.side, 1);
    // Column 0 holds two counters, so its top is 35 - 14 = 21. Columns 1, 3 and 6 hold one each
    // (29, 31, 34), and the empty columns keep their bottom cells.
    const CellIndex tops[7] = {21, 29, 37, 31, 39, 40, 34};
    for (int column = 0; column < 7; ++column) EXPECT_EQ(board.colTop[column], tops[column]);

    // Failure is not rolled back: the bad value itself stays in the board, so a caller must not go
    // on using a board for which BoardSetCells returned 0.
    cells[10] = 3;  // stops the copy at cell 10, which is copied
    cells[11] = 1;
    GameBoard partial = NewBoard();
    EXPECT_EQ(BoardSetCells(&partial, cells), 0);
    EXPECT_EQ(partial.cell[10], 3);
    EXPECT_EQ(partial.cell[11], CELL_EMPTY);
}

TEST(Board, ValidPositionCases) {
    struct Case {
        const char* name;
        std::array<const char*, 6> rows;
        int valid;
    };
    // Apart from the full grid, the rejected pictures have counter counts that are equal or one
    // apart, so the counts alone do not condemn them. The break case keeps four x's in the bottom
    // row but splits them 3 and 1. The full grid has 22 x's to 20 o's and is rejected although it
    // holds no four.
    const Case cases[] = {
        {"empty", {".......", ".......", ".......", ".......", ".......", "......."}, 1},
        {"floating counter", {".......", ".......", ".......", "...x...", ".......", "..o...."}, 0},
        {"four in a column", {".......", ".......", "x......", "x......", "x......", "xoo.o.."}, 0},
        {"four in a row", {".......", ".......", ".......", ".......", "ooo....", "xxxx..."}, 0},
        {"four on diagonal 7 (3,9,15,21)",
         {"...x...", "..xo...", ".xoo...", "xooo...", "xxoxo..", "oxxox.."},
         0},
        {"three and a break",
         {".......", ".......", ".......", ".......", "ooo....", "xxxox.."},
         1},
        {"full", {"xoxoxox", "xoxoxox", "oxoxoxo", "oxoxoxo", "xoxoxox", "xoxoxox"}, 0},
    };
    for (const Case& c : cases) {
        std::uint16_t cells[BOARD_CELLS];
        for (int r = 0; r < 6; ++r)
            for (int col = 0; col < 7; ++col) {
                const char ch = c.rows[r][col];
                cells[r * 7 + col] = ch == 'x' ? 0 : ch == 'o' ? 1 : CELL_EMPTY;
            }
        GameBoard board = NewBoard();
        // Only the cells are replaced; the tops stay those of an empty board. The valid case with
        // counters thus shows that the verdict does not depend on the tops agreeing with the
        // cells.
        std::memcpy(board.cell, cells, sizeof cells);
        EXPECT_EQ(BoardIsValidPosition(&board), c.valid) << c.name;
    }
}

TEST(Board, CellNames) {
    const struct {
        // The letter is the cell number modulo 7 and the digit is 6 minus the row from the top: 24
        // is column 3, row 3, hence d3.
        CellIndex cell;
        const char* name;
    } cases[] = {{35, "a1"}, {6, "g6"}, {0, "a6"}, {41, "g1"}, {24, "d3"}};
    for (const auto& c : cases) {
        char text[8] = {};
        EXPECT_EQ(BoardCellName(&c.cell, text), 2);
        EXPECT_STREQ(text, c.name);
    }
}

TEST(Board, CellsFromColumnsTakesSixOfEachSeven) {
    std::int32_t groups[49];
    // The added 0x10000 does not fit in a 16-bit cell, so the expected values also show that just
    // the low half of each entry is kept.
    for (int i = 0; i < 49; ++i) groups[i] = 0x10000 + i;
    std::uint16_t cells[BOARD_CELLS];
    BoardCellsFromColumns(groups, cells);
    // The seventh entry of each group is skipped: cells[5] comes from entry 5 but cells[6] from
    // entry 7. Seven groups of six fill the 42 cells.
    for (int g = 0; g < 7; ++g)
        for (int i = 0; i < 6; ++i) EXPECT_EQ(cells[6 * g + i], 7 * g + i);
}

TEST(Board, NewCloneWriteReadRoundTrip) {
    GameBoard* board = BoardNew();
    ASSERT_NE(board, nullptr);
    BoardPlay(board, 38);
    BoardPlay(board, 31);
    GameBoard* clone = BoardClone(board);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(std::memcmp(board, clone, sizeof(GameBoard)), 0);
    EXPECT_EQ(BoardGetSide(clone), 0);
    EXPECT_EQ(BoardGetCell(clone, 31), 1);

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(BoardWrite(board, file), 1);
    // Back to the start, so that the first read finds the one record written and the second finds
    // nothing.
    std::rewind(file);
    GameBoard* read = BoardRead(file);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::memcmp(board, read, sizeof(GameBoard)), 0);
    EXPECT_EQ(BoardRead(file), nullptr);  // the stream has ended
    std::fclose(file);

    std::FILE* shortFile = std::tmpfile();
    ASSERT_NE(shortFile, nullptr);
    // One byte short of a record: a partial read must give no board rather than a half-filled one.
    std::fwrite(board, 1, 99, shortFile);
    std::rewind(shortFile);
    EXPECT_EQ(BoardRead(shortFile), nullptr);
    std::fclose(shortFile);

    // Boards from BoardRead, BoardClone and BoardNew are separate allocations owned by the caller,
    // each released with BoardFree.
    EXPECT_EQ(BoardFree(read), 1);
    EXPECT_EQ(BoardFree(clone), 1);
    EXPECT_EQ(BoardFree(board), 1);
    EXPECT_EQ(BoardFree(nullptr), 0);
    EXPECT_EQ(EngineMalloc(-1), nullptr);
}

}  // namespace
