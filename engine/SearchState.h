// The computer player's private copy of the position: the board, a padded board for walks
// along the lines through a cell, and the threat table that the evaluation sums and the move
// ordering sorts by, kept up to date incrementally as the search makes and takes back moves.
#pragma once

#include "engine/Board.h"

#include <cstdint>

constexpr int SEARCH_MAX_PLY = 40;
constexpr std::uint16_t PV_END = 0xFFFF;

// Triangular principal-variation table: row k holds, from entry k on, the best line found
// below the node at ply k, ended by PV_END. Row 0 is the root's line.
struct PvTable {
    std::uint16_t row[SEARCH_MAX_PLY][SEARCH_MAX_PLY];
};
static_assert(sizeof(PvTable) == 3200);

using ThreatTable = std::int16_t[2][BOARD_CELLS];

// SearchState::lines: the grid inside a border three squares wide, so that the three squares
// on each side of a cell can be read without a test; column tops are marked in it.
constexpr int LINE_WIDTH = 13;
constexpr int LINE_SQUARES = LINE_WIDTH * 12;
enum LineSquare : std::uint8_t {
    LINE_SIDE0 = 0,
    LINE_SIDE1 = 1,
    LINE_OPEN = 2,    // empty, not its column's top
    LINE_BORDER = 3,  // outside the grid (or a damaged cell value)
    LINE_TOP = 4,     // empty, the column's top: where the next counter of that column lands
};

struct SearchState {
    GameBoard board;
    std::uint16_t pad[72];  // 9 x 8 padded board: cell values, CELL_BORDER round the edge
    ThreatTable threat;     // threat[side][cell]: what a counter of that side there would do
    std::int16_t counters;
    std::int16_t ply;
    std::int16_t iterDepth;
    std::uint32_t startTicks;
    std::uint32_t nodes;
    std::uint32_t timeLimitMs;
    CellIndex moves[SEARCH_MAX_PLY][BOARD_COLUMNS];
    std::int16_t moveCount[SEARCH_MAX_PLY];
    CellIndex pvCopy[SEARCH_MAX_PLY];
    PvTable pv;  // carries over from one search to the next; all zero at program start
    std::uint32_t userAbort;
    std::uint8_t lines[LINE_SQUARES];  // the same position again, for table look-ups
};

// The engine's one search state.
extern SearchState g_searchState;

// Steps on the padded board: entries j and j + 4 are the two directions of axis j
// (horizontal, diagonal down-right, vertical, diagonal down-left).
extern const std::int16_t g_direction[8];
// Score of a run of 0 to 7 counters along one axis.
extern const std::uint16_t g_lineScore[8];

SearchState* SearchPrepare(const GameBoard* board);
void SearchSetup(SearchState* state, const GameBoard* board);
void SearchCellThreat(SearchState* state, CellIndex cell);
void SearchCellThreatNoisy(SearchState* state, CellIndex cell);
void SearchMakeMove(SearchState* state, CellIndex cell);
void SearchUnmakeMove(SearchState* state, CellIndex cell);
void SearchMakeMoveNoisy(SearchState* state, CellIndex cell);
void SearchUnmakeMoveNoisy(SearchState* state, CellIndex cell);
std::int16_t SearchEvaluate(const SearchState* state);
int SearchGenerateMoves(const SearchState* state, CellIndex moves[BOARD_COLUMNS]);
int SearchFree(void* block);
