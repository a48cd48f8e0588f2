// The computer player: iterative-deepening negamax alpha-beta over the search state, with
// opening moves from the clock, four levels, a time limit and a stop on the user's request.
#pragma once

#include "engine/SearchState.h"

#include <csetjmp>

constexpr int LEVEL_COUNT = 4;  // levels 0 to 3, shown to players as 1 to 4
extern const std::int32_t g_depthLimit[LEVEL_COUNT];
extern const std::uint16_t g_timeLimit[LEVEL_COUNT];  // milliseconds

struct SearchResult {
    CellIndex bestCell;  // CELL_NONE on a full board
    std::uint32_t elapsedMs;
    std::int16_t score;  // last completed iteration, for the side to move
    std::uint32_t nodes;
    std::uint32_t userAbort;  // 1 when the host's yield stopped the search
    std::uint16_t pvLength;
    CellIndex pv[SEARCH_MAX_PLY];
};

extern SearchResult g_searchResult;
extern std::jmp_buf g_searchJump;     // where an abandoned search resumes
extern SearchState* g_pActiveSearch;  // non-null exactly while a search iterates
extern CellIndex g_lastComputerCell;

// The computer's move for the side: the board's side to move is set to it, nothing else of
// the board changes. Runs the host's idle call first and clears its two flags afterwards.
CellIndex EngineComputerMove(GameBoard* board, int level, Side side);
SearchResult* EngineThink(const GameBoard* board, int level);
int SearchRun(SearchState* state, int level, SearchResult* result);
std::int16_t SearchAlphaBeta(SearchState* state, std::int16_t alpha, std::int16_t beta,
                             std::int16_t depth);
std::int16_t SearchAlphaBetaNoisyRoot(SearchState* state, std::int16_t alpha, std::int16_t beta,
                                      std::int16_t depth);
std::uint32_t SearchElapsedTicks(std::uint32_t startTicks);
int SearchIsDeep();
