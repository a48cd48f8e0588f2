/*
 * Holds the one host record from which the search reads its callbacks and flags.
 */
#include "engine/SearchHost.h"

namespace {
SearchHost g_searchHost;
}

void SearchSetHost(const SearchHost& host) { g_searchHost = host; }
const SearchHost& SearchGetHost() { return g_searchHost; }
