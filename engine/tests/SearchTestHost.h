// A stand-in for the application's side of the search: a yield callback that records what it
// saw and stops the search when told to, the idle call and the two flags.
#pragma once

#include "engine/ComputerPlayer.h"
#include "engine/SearchHost.h"

#include <map>
#include <set>

struct SearchTestHost {
    static int moveNow;
    static int searching;
    static int idleCalls;
    static int yieldCalls;
    static int stopAtDepth;      // stop in this iteration (0: never), at the latest at the next
    static int stopAfterYields;  // once this many of its yields have passed
    static std::set<int> depthsSeen;
    static std::map<int, int> yieldsAtDepth;
    static int deepWhileYielding;

    static void Install();
    static void Uninstall();
    static int Yield();
};
