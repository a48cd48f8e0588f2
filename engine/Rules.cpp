/*
 * Applies the game controller's moves to its board through the Board functions, and owns the two
 * maps between cells and padded squares. EngineCheckMove leaves the winning cells in g_winCells,
 * which EngineGetWinLine then rearranges and hands out, so the check has to come first.
 */
#include "engine/Rules.h"

CellIndex g_winCells[5];
std::uint16_t* g_cellToPad = nullptr;
std::uint16_t* g_padToCell = nullptr;

int EngineStart() {
    EngineStop();  // a second start must not leak the first maps
    g_padToCell = static_cast<std::uint16_t*>(EngineMalloc(PAD_SQUARES * 2));
    g_cellToPad = static_cast<std::uint16_t*>(EngineMalloc(BOARD_CELLS * 2));
    // One failed allocation releases the other block too, so the maps are either both set or both
    // null.
    if (g_padToCell == nullptr || g_cellToPad == nullptr) {
        EngineStop();
        return 1;
    }
    for (int square = 0; square < PAD_SQUARES; ++square) {
        const int row = square / 9, column = square % 9;
        if (row >= 1 && row < 7 && column >= 1 && column < 8) {
            // Square 10 is row 1, column 1 and gives cell 0; square 61 gives cell 41.
            const int cell = (row - 1) * 7 + (column - 1);
            g_padToCell[square] = static_cast<std::uint16_t>(cell);
            g_cellToPad[cell] = static_cast<std::uint16_t>(square);
        } else {
            g_padToCell[square] = 3;
        }
    }
    return 1;
}

int EngineStop() {
    EngineFreeBlock(g_cellToPad);
    EngineFreeBlock(g_padToCell);
    g_cellToPad = nullptr;
    g_padToCell = nullptr;
    return 1;
}

void EngineNewGame(GameBoard* board) { BoardInit(board); }

CellIndex EngineDropCell(const GameBoard* board, int column) {
    return BoardDropCell(board, column);
}

int EngineIsIllegalMove(const GameBoard* board, CellIndex cell) {
    return BoardIsPlayable(board, cell) ? 0 : 1;
}

void EnginePlayMove(GameBoard* board, CellIndex cell, Side side) {
    board->side = side;
    BoardPlay(board, cell);
}

GameResult EngineCheckMove(GameBoard* board, CellIndex cell, Side side) {
    board->side = side;
    // Checked before the full board, so a last counter that completes a line is a win, not a draw.
    if (BoardFindWin(board, cell, g_winCells)) return RESULT_WIN;
    return BoardIsFull(board) ? RESULT_DRAW : RESULT_NONE;
}

// Writes the lowest and highest of the first four cells to entries 0 and 3 of g_winCells itself;
// entries 1, 2 and 4 stay as found.
void EngineGetWinLine(CellIndex line[5]) {
    std::int16_t lowest = 99, highest = 0;
    for (int i = 0; i < 4; ++i) {
        const auto cell = static_cast<std::int16_t>(g_winCells[i]);
        if (cell < lowest) lowest = cell;
        if (cell > highest) highest = cell;
    }
    g_winCells[0] = static_cast<CellIndex>(lowest);
    g_winCells[3] = static_cast<CellIndex>(highest);
    for (int i = 0; i < 5; ++i) line[i] = g_winCells[i];
}

void EngineGetCells(std::int32_t cells[BOARD_CELLS], const GameBoard* board) {
    for (int cell = 0; cell < BOARD_CELLS; ++cell) cells[cell] = board->cell[cell];
}

void EngineUndoMove(GameBoard* board, CellIndex cell) { BoardUnplay(board, cell); }
