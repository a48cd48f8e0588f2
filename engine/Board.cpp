/*
 * Keeps a four-in-a-row position on a grid of seven columns and six rows, with cells numbered row
 * by row from 0 at the top left to 41 at the bottom right. A board holds the cell values, the next
 * free cell of each column in colTop, and the side to move; BoardPlay and BoardUnplay keep the
 * three in step. BoardSetCell changes a cell alone, so BoardRecalcTops has to follow it before
 * colTop is used. BoardFindWin judges a move for the side to move and so belongs before BoardPlay.
 * Boards from BoardNew, BoardClone and BoardRead belong to the caller, who releases them with
 * BoardFree.
 */
#include "engine/Board.h"

#include <cstdlib>
#include <cstring>

namespace {

bool IsCell(CellIndex cell) { return cell < BOARD_CELLS; }

// Any value other than 0 gives 0, so the result is always one of the two sides.
Side OtherSide(Side side) { return side == 0 ? 1 : 0; }

}  // namespace

void* EngineMalloc(std::int16_t bytes) {
    // A negative count would turn into a huge size_t; refuse it instead.
    return bytes < 0 ? nullptr : std::malloc(static_cast<std::size_t>(bytes));
}

// Null is accepted and reported as 0; 1 means that a block was released.
int EngineFreeBlock(void* block) {
    if (block == nullptr) return 0;
    std::free(block);
    return 1;
}

void BoardInit(GameBoard* board) {
    for (auto& value : board->cell) value = CELL_EMPTY;
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        board->colTop[column] = static_cast<CellIndex>(35 + column);
    board->side = SIDE_BLACK;
}

// Cells outside the grid are ignored so that a damaged move list cannot write past the record.
void BoardPlay(GameBoard* board, CellIndex cell) {
    if (!IsCell(cell)) return;
    board->cell[cell] = board->side;
    // The next free cell is the one above: after 38 it is 31, and after 3, in the top row, the
    // column is full. Nothing here checks that the cell was playable; BoardIsPlayable answers
    // that.
    board->colTop[cell % 7] = cell >= 7 ? static_cast<CellIndex>(cell - 7) : CELL_NONE;
    board->side = OtherSide(board->side);
}

// Moves must be taken back in reverse order. The freed cell becomes the column's next free one,
// which is wrong if a counter still lies above it.
void BoardUnplay(GameBoard* board, CellIndex cell) {
    if (!IsCell(cell)) return;
    board->cell[cell] = CELL_EMPTY;
    board->colTop[cell % 7] = cell;
    board->side = OtherSide(board->side);
}

// Works from the cells and does not read colTop, which is why BoardRecalcTops can use it to
// rebuild colTop. It goes down from the top until the next cell is taken: with only 38 filled,
// column 3 gives 31.
CellIndex BoardDropCell(const GameBoard* board, int column) {
    if (column < 0 || column >= BOARD_COLUMNS) return CELL_NONE;
    if (board->cell[column] != CELL_EMPTY) return CELL_NONE;
    int cell = column;
    while (cell + 7 < BOARD_CELLS && board->cell[cell + 7] == CELL_EMPTY) cell += 7;
    return static_cast<CellIndex>(cell);
}

int BoardIsPlayable(const GameBoard* board, CellIndex cell) {
    return IsCell(cell) && board->colTop[cell % 7] == cell ? 1 : 0;
}

// Treats the cell as if the side to move had just played there; its present content is not read.
// With that side on 35, 36 and 37, cell 38 finds nothing to its right, then collects 37, 36 and 35
// and returns 1. winCells is overwritten even when there is no win, and its fifth entry is set
// only when five are found going forward.
int BoardFindWin(const GameBoard* board, CellIndex cell, CellIndex winCells[5]) {
    if (!IsCell(cell)) return 0;
    struct Axis {
        int rowStep, columnStep;
    };
    static constexpr Axis kAxes[4] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}};
    const Side player = board->side;
    const int row = cell / 7, column = cell % 7;
    auto holdsPlayer = [&](int r, int c) {
        // Row and column are checked separately, because cell numbers run on across the edge: 6
        // and 7 are neighbours in number but not on the board.
        return r >= 0 && r < BOARD_ROWS && c >= 0 && c < BOARD_COLUMNS &&
               board->cell[r * 7 + c] == player;
    };
    for (const Axis& axis : kAxes) {
        winCells[0] = cell;
        int count = 1;
        for (int r = row + axis.rowStep, c = column + axis.columnStep;
             count < 5 && holdsPlayer(r, c); r += axis.rowStep, c += axis.columnStep)
            winCells[count++] = static_cast<CellIndex>(r * 7 + c);
        // Going backward therefore starts with at most three cells and stops at four, so winCells
        // cannot overflow.
        if (count >= 4) return 1;
        for (int r = row - axis.rowStep, c = column - axis.columnStep; holdsPlayer(r, c);
             r -= axis.rowStep, c -= axis.columnStep) {
            winCells[count++] = static_cast<CellIndex>(r * 7 + c);
            if (count == 4) return 1;
        }
    }
    return 0;
}

int BoardIsFull(const GameBoard* board) {
    for (const auto value : board->cell)
        if (value == CELL_EMPTY) return 0;
    return 1;
}

GameBoard* BoardNew() {
    auto* board = static_cast<GameBoard*>(EngineMalloc(sizeof(GameBoard)));
    if (board != nullptr) BoardInit(board);
    return board;
}

int BoardFree(GameBoard* board) { return EngineFreeBlock(board); }

GameBoard* BoardClone(const GameBoard* board) {
    GameBoard* clone = BoardNew();
    if (clone != nullptr) BoardCopy(clone, board);
    return clone;
}

// Copies the whole record, side and colTop included. The two boards must not overlap.
int BoardCopy(GameBoard* destination, const GameBoard* source) {
    std::memcpy(destination, source, sizeof(GameBoard));
    return 1;
}

Side BoardGetSide(const GameBoard* board) { return board->side; }

std::uint16_t BoardGetCell(const GameBoard* board, CellIndex cell) {
    // Reading outside the grid gives a border value, so a caller may look past an edge.
    return IsCell(cell) ? board->cell[cell] : CELL_BORDER;
}

void BoardSetCell(GameBoard* board, CellIndex cell, std::uint16_t value) {
    if (IsCell(cell)) board->cell[cell] = value;
}

void BoardRecalcTops(GameBoard* board) {
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        board->colTop[column] = BoardDropCell(board, column);
}

// Loads a whole position and derives the side to move from the number of counters: even gives side
// 0, odd gives side 1. On a refused value it returns 0 with the cells partly overwritten and the
// side and colTop still old, so the board must not be used after a failure.
int BoardSetCells(GameBoard* board, const std::uint16_t values[BOARD_CELLS]) {
    int counters = 0;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        board->cell[cell] = values[cell];
        if (static_cast<std::int16_t>(values[cell]) >= 3) return 0;
        if (values[cell] == 0 || values[cell] == 1) ++counters;
    }
    board->side = static_cast<Side>(counters % 2);
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        board->colTop[column] = CELL_NONE;
        // Searches from the bottom up, so with a gap under a counter it finds the gap, where
        // BoardDropCell would stop above the counter. Without gaps both agree.
        for (int cell = 35 + column; cell >= 0; cell -= 7) {
            if (board->cell[cell] == CELL_EMPTY) {
                board->colTop[column] = static_cast<CellIndex>(cell);
                break;
            }
        }
    }
    return 1;
}

// The diagonals long enough for four: the first six run down to the right in steps of 8, the
// others down to the left in steps of 6. Short rows are filled up with 0, which is itself a real
// cell, so loops must stop at g_diagonalLength.
const CellIndex g_diagonals[12][6] = {
    {14, 22, 30, 38},        {7, 15, 23, 31, 39},  {0, 8, 16, 24, 32, 40},
    {1, 9, 17, 25, 33, 41},  {2, 10, 18, 26, 34},  {3, 11, 19, 27},
    {3, 9, 15, 21},          {4, 10, 16, 22, 28},  {5, 11, 17, 23, 29, 35},
    {6, 12, 18, 24, 30, 36}, {13, 19, 25, 31, 37}, {20, 26, 32, 38},
};
const int g_diagonalLength[12] = {4, 5, 6, 6, 5, 4, 4, 5, 6, 6, 5, 4};

namespace {

// Counts runs of one side's counters along a line; any other value starts the count again.
class RunCounter {
public:
    bool Add(std::uint16_t value) {
        if (value != 0 && value != 1) {
            length_ = 0;
        } else {
            // The values 0, 0, 1, 1, 1, 1 give lengths 1, 2, 1, 2, 3, 4, and the last call returns
            // true. Each line needs a new counter, or a run would carry over from the line before.
            length_ = value == side_ ? length_ + 1 : 1;
            side_ = value;
        }
        return length_ >= 4;
    }

private:
    std::uint16_t side_ = CELL_EMPTY;
    int length_ = 0;
};

}  // namespace

// Accepts only a position in which play can go on: not full, no counter above an empty cell, and
// no four in a line. It does not compare the number of counters of each side, nor look at colTop
// or the side to move.
int BoardIsValidPosition(const GameBoard* board) {
    if (BoardIsFull(board)) return 0;
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        bool counterAbove = false;
        for (int cell = column; cell < BOARD_CELLS; cell += 7) {
            if (board->cell[cell] == CELL_EMPTY) {
                if (counterAbove) return 0;
            } else {
                counterAbove = true;
            }
        }
    }
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        RunCounter run;
        for (int cell = column; cell < BOARD_CELLS; cell += 7)
            if (run.Add(board->cell[cell])) return 0;
    }
    for (int row = 0; row < BOARD_ROWS; ++row) {
        RunCounter run;
        for (int column = 0; column < BOARD_COLUMNS; ++column)
            if (run.Add(board->cell[row * 7 + column])) return 0;
    }
    for (int diagonal = 0; diagonal < 12; ++diagonal) {
        RunCounter run;
        for (int i = 0; i < g_diagonalLength[diagonal]; ++i)
            if (run.Add(board->cell[g_diagonals[diagonal][i]])) return 0;
    }
    return 1;
}

GameBoard* BoardRead(std::FILE* stream) {
    GameBoard* board = BoardNew();
    if (board == nullptr) return nullptr;
    // The bytes replace everything BoardInit set and are not checked here. A short read frees the
    // board, so the caller gets a complete record or null.
    if (std::fread(board, sizeof(GameBoard), 1, stream) != 1) {
        BoardFree(board);
        return nullptr;
    }
    return board;
}

int BoardWrite(const GameBoard* board, std::FILE* stream) {
    // Writes the record as it lies in memory, so a change to GameBoard's layout makes existing
    // files unreadable.
    return std::fwrite(board, sizeof(GameBoard), 1, stream) == 1 ? 1 : 0;
}

int BoardCellName(const CellIndex* cell, char* text) {
    // Cell 38 is row 5, column 3 and becomes "d1"; cell 0 becomes "a6". The text needs room for
    // three characters with the terminator, and the cell is not range-checked.
    const int row = *cell / 7, column = *cell % 7;
    return std::sprintf(text, "%c%c", 'a' + column, '6' - row);
}

void BoardCellsFromColumns(const std::int32_t columns[49], std::uint16_t cells[BOARD_CELLS]) {
    // Takes the first six of every seven values and drops the seventh: columns[5] goes to
    // cells[5], columns[6] is skipped and columns[7] goes to cells[6].
    for (int group = 0; group < 7; ++group)
        for (int i = 0; i < 6; ++i)
            cells[6 * group + i] = static_cast<std::uint16_t>(columns[7 * group + i]);
}
