// The three things the engine takes from the platform: the millisecond tick count
// (GetTickCount on Windows), the clock in seconds for the opening moves (time) and the C
// runtime's rand() for the lowest level's noise. Tests may put their own sources in place to
// make a search repeatable; the program never does.
#pragma once

#include <cstdint>
#include <ctime>

std::uint32_t EngineTickCount();
std::time_t EngineTime();
int EngineRand();

struct EnginePlatform {
    std::uint32_t (*tickCount)() = nullptr;  // null: the platform's own source
    std::time_t (*time)() = nullptr;
    int (*rand)() = nullptr;
};

void EngineSetPlatform(const EnginePlatform& sources);
