// The engine entry points the game controller calls for its board: start and stop, landing,
// legality, playing, the win and full-board check and the winning line.
#pragma once

#include "engine/Board.h"

int EngineStart();
int EngineStop();
void EngineNewGame(GameBoard* board);
CellIndex EngineDropCell(const GameBoard* board, int column);
int EngineIsIllegalMove(const GameBoard* board, CellIndex cell);
void EnginePlayMove(GameBoard* board, CellIndex cell, Side side);
GameResult EngineCheckMove(GameBoard* board, CellIndex cell, Side side);
void EngineGetWinLine(CellIndex line[5]);
void EngineGetCells(std::int32_t cells[BOARD_CELLS], const GameBoard* board);
void EngineUndoMove(GameBoard* board, CellIndex cell);

// The win record of the last EngineCheckMove; meaningful only after a win.
extern CellIndex g_winCells[5];

// Maps between cells and the squares of the search's padded board (9 columns by 8 rows with a
// one-square border), from EngineStart to EngineStop; null outside that time.
constexpr int PAD_SQUARES = 72;
extern std::uint16_t* g_cellToPad;  // 42 entries
extern std::uint16_t* g_padToCell;  // 72 entries; 3 for border squares
