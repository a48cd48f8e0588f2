// Positions and repeatable clocks for the engine's tests and benchmark.
#pragma once

#include "engine/Board.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <string_view>

// A board after dropping counters into the given columns ('0' to '6'), sides alternating from
// side 0; the side to move is the next one.
GameBoard BoardFromColumns(std::string_view columns);

// A board from a picture, top row first: 'x' side 0, 'o' side 1, '.' empty. Side to move and
// column tops as BoardSetCells gives them.
GameBoard BoardFromPicture(const std::array<std::string_view, 6>& rows);

// Middle-game positions (column sequences) shared by the determinism tests and the benchmark.
extern const std::array<std::string_view, 8> kMiddleGames;

// Stand-ins for the tick count, the clock and rand(): a tick count that moves on by a fixed
// step at every read, a fixed clock, and the Microsoft C runtime's generator with its own
// seed, so that the same sequence comes out natively and on Windows.
struct FakePlatform {
    static std::uint32_t ticks;
    static std::uint32_t tickStep;
    static std::time_t seconds;
    static std::uint32_t randState;
    static int tickReads;

    static void Install(std::uint32_t startTicks = 1000, std::uint32_t step = 0);
    static void Uninstall();
};
