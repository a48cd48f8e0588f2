/*
 * Plugs a recording yield callback, an idle counter and two flags into the search, so that a test
 * can see which iterations yielded and stop at a chosen point. Install resets every field, so the
 * stop limits must be set after it and before the search starts.
 */
#include "engine/tests/SearchTestHost.h"

int SearchTestHost::moveNow = 0;
int SearchTestHost::searching = 0;
int SearchTestHost::idleCalls = 0;
int SearchTestHost::yieldCalls = 0;
int SearchTestHost::stopAtDepth = 0;
int SearchTestHost::stopAfterYields = 0;
std::set<int> SearchTestHost::depthsSeen;
std::map<int, int> SearchTestHost::yieldsAtDepth;
int SearchTestHost::deepWhileYielding = 1;

void SearchTestHost::Install() {
    moveNow = searching = idleCalls = yieldCalls = 0;
    stopAtDepth = stopAfterYields = 0;
    depthsSeen.clear();
    yieldsAtDepth.clear();
    deepWhileYielding = 1;
    SearchHost host;
    host.yield = &SearchTestHost::Yield;
    host.idle = [] { ++idleCalls; };
    host.moveNow = &moveNow;
    host.searching = &searching;
    SearchSetHost(host);
}

void SearchTestHost::Uninstall() { SearchSetHost(SearchHost{}); }

// Like the application's: Move Now stops at once, otherwise the search is marked as pumping.
int SearchTestHost::Yield() {
    ++yieldCalls;
    const int depth = g_pActiveSearch->iterDepth;
    depthsSeen.insert(depth);
    const int yieldsHere = ++yieldsAtDepth[depth];
    deepWhileYielding &= SearchIsDeep();
    // With stopAtDepth 5 and stopAfterYields 2, the third yield at depth 5 raises moveNow; if that
    // depth yields only twice, the first yield at depth 6 does.
    if (stopAtDepth != 0 &&
        (depth > stopAtDepth || (depth == stopAtDepth && yieldsHere > stopAfterYields)))
        moveNow = 1;
    if (moveNow) return 1;
    searching = 1;
    return 0;
}
