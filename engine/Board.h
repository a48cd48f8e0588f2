// The board record every part of the program stores, saves and sends, and the rules that
// act on it. Plain records and free functions; all values are 16-bit.
#pragma once

#include <cstdint>
#include <cstdio>

using CellIndex = std::uint16_t;  // row * 7 + column, row 0 at the top
using Side = std::uint16_t;       // SIDE_BLACK or SIDE_WHITE

constexpr int BOARD_COLUMNS = 7;
constexpr int BOARD_ROWS = 6;
constexpr int BOARD_CELLS = 42;

constexpr std::uint16_t CELL_EMPTY = 2;   // cell value: no counter
constexpr std::uint16_t CELL_BORDER = 3;  // square value: outside the grid (search board only)
constexpr CellIndex CELL_NONE = 42;       // no cell: a full column, or no move

constexpr Side SIDE_BLACK = 0;  // moves first
constexpr Side SIDE_WHITE = 1;
constexpr Side SIDE_NONE = 2;

enum GameResult : int {
    RESULT_NONE = 0,
    RESULT_WIN = 1,
    RESULT_DRAW = 2,        // full board
    RESULT_MOVE_LIMIT = 3,  // 225 moves
    RESULT_LOSS = 4,
};

// Saved and sent byte for byte: 100 bytes, little-endian, no padding.
struct GameBoard {
    std::uint16_t cell[BOARD_CELLS];  // 0 or 1 = a side's counter, CELL_EMPTY
    CellIndex colTop[BOARD_COLUMNS];  // where the next counter of each column lands
    Side side;                        // the side whose counter BoardPlay places next
};
static_assert(sizeof(GameBoard) == 100, "GameBoard is a 100-byte file and network format");

void* EngineMalloc(std::int16_t bytes);
int EngineFreeBlock(void* block);

void BoardInit(GameBoard* board);
void BoardPlay(GameBoard* board, CellIndex cell);
void BoardUnplay(GameBoard* board, CellIndex cell);
CellIndex BoardDropCell(const GameBoard* board, int column);
int BoardIsPlayable(const GameBoard* board, CellIndex cell);
int BoardFindWin(const GameBoard* board, CellIndex cell, CellIndex winCells[5]);
int BoardIsFull(const GameBoard* board);

GameBoard* BoardNew();
int BoardFree(GameBoard* board);
GameBoard* BoardClone(const GameBoard* board);
int BoardCopy(GameBoard* destination, const GameBoard* source);
Side BoardGetSide(const GameBoard* board);
std::uint16_t BoardGetCell(const GameBoard* board, CellIndex cell);
void BoardSetCell(GameBoard* board, CellIndex cell, std::uint16_t value);
void BoardRecalcTops(GameBoard* board);
int BoardSetCells(GameBoard* board, const std::uint16_t values[BOARD_CELLS]);
int BoardIsValidPosition(const GameBoard* board);
GameBoard* BoardRead(std::FILE* stream);
int BoardWrite(const GameBoard* board, std::FILE* stream);
int BoardCellName(const CellIndex* cell, char* text);
void BoardCellsFromColumns(const std::int32_t columns[49], std::uint16_t cells[BOARD_CELLS]);

// The 12 diagonals with four or more cells, each from its top end, as the position check
// walks them.
extern const CellIndex g_diagonals[12][6];
extern const int g_diagonalLength[12];
