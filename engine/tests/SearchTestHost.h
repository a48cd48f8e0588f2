// A stand-in for the application's side of the search: a yield callback that records what it
// saw and stops the search when told to, the idle call and the two flags.
#pragma once

#include "engine/ComputerPlayer.h"
#include "engine/SearchHost.h"

#include <set>

struct SearchTestHost {
  static int moveNow;
  static int searching;
  static int idleCalls;
  static int yieldCalls;
  static int stopAtDepth;      // stop at the first yield of this iteration depth (0: never)
  static int stopAfterYields;  // ... or once that many yields of it have passed
  static std::set<int> depthsSeen;
  static int deepWhileYielding;

  static void Install();
  static void Uninstall();
  static int Yield();
};
