/*
 * Stores the 42 cells in bytes 0 to 83, the 7 column tops in 84 to 97 and the side in 98 and 99;
 * both functions must use the same offsets.
 */
#include "game/ByteOrder.h"

#include "engine/Board.h"

void PutBoard(std::uint8_t* p, const GameBoard& board) {
    for (int i = 0; i < BOARD_CELLS; ++i) PutU16(p + 2 * i, board.cell[i]);
    for (int c = 0; c < BOARD_COLUMNS; ++c) PutU16(p + 84 + 2 * c, board.colTop[c]);
    PutU16(p + 98, board.side);
}

void GetBoard(const std::uint8_t* p, GameBoard& board) {
    for (int i = 0; i < BOARD_CELLS; ++i) board.cell[i] = GetU16(p + 2 * i);
    for (int c = 0; c < BOARD_COLUMNS; ++c) board.colTop[c] = GetU16(p + 84 + 2 * c);
    board.side = GetU16(p + 98);
}
