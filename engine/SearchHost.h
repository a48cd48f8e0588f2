// What the computer player needs of the application, filled by the application object at
// start-up (tests fill it themselves). An unset member is simply not used: without a yield
// callback the search runs to its depth or time limit, without flags nothing is cleared.
#pragma once

struct SearchHost {
    // SearchYield: called from the search at most once per shallow node. Nonzero stops the
    // search at once (Move Now); zero lets it go on, after the callback has run the waiting
    // window messages. It must never start another search.
    int (*yield)() = nullptr;
    // CWinApp::OnIdle(-1) of the application object, run once before each computer move so
    // the toolbar and status bar show their state before the thread becomes busy.
    void (*idle)() = nullptr;
    // &CQdpApp::m_bMoveNow and &CQdpApp::m_bSearching (BOOL), cleared in that order after
    // every computer move, however its search ended.
    int* moveNow = nullptr;
    int* searching = nullptr;
};

// Replaces the engine's copy of the host (no engine call may be on the stack).
void SearchSetHost(const SearchHost& host);
const SearchHost& SearchGetHost();
