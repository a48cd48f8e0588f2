// A second, deliberately plain reading of the search: walks on the 9 x 8 padded board, the
// whole evaluation summed in 16 bits at every leaf, no look-up tables. The engine's tuned
// search must agree with it in every value.
#pragma once

#include "engine/ComputerPlayer.h"

#include <cstdint>

struct ReferenceState {
    GameBoard board{};
    std::uint16_t pad[72]{};
    std::int16_t threat[2][BOARD_CELLS]{};
    std::int16_t counters = 0;
    std::int16_t ply = 0;
    std::int16_t iterDepth = 0;
    std::uint32_t nodes = 0;
    PvTable pv{};
    CellIndex pvCopy[SEARCH_MAX_PLY]{};
    int (*rand)() = nullptr;  // for the noisy threat
};

void RefSetup(ReferenceState* state, const GameBoard* board);
void RefCellThreat(ReferenceState* state, int cell, bool noisy);
void RefMakeMove(ReferenceState* state, int cell, bool noisy);
void RefUnmakeMove(ReferenceState* state, int cell, bool noisy);
std::int16_t RefEvaluate(const ReferenceState* state);
int RefGenerateMoves(const ReferenceState* state, CellIndex moves[7]);

// The iteration driver without clock or callback; iterations stop after maxIterDepth.
SearchResult RefSearch(ReferenceState* state, int level, int maxIterDepth);
