/*
 * Forwards each request for ticks, time or a random number to the source set in g_platform, or to
 * the platform's own when that pointer is null.
 */
#include "engine/EnginePlatform.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <chrono>
#endif

namespace {

EnginePlatform g_platform;

std::uint32_t PlatformTickCount() {
#ifdef _WIN32
    return GetTickCount();
#else
    // Like GetTickCount: milliseconds of a monotonic clock, wrapping at 2^32.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
#endif
}

}  // namespace

// Replaces all three sources at once; a default EnginePlatform brings the platform's own back.
void EngineSetPlatform(const EnginePlatform& sources) { g_platform = sources; }

std::uint32_t EngineTickCount() {
    return g_platform.tickCount ? g_platform.tickCount() : PlatformTickCount();
}

std::time_t EngineTime() { return g_platform.time ? g_platform.time() : std::time(nullptr); }

int EngineRand() { return g_platform.rand ? g_platform.rand() : std::rand(); }
