// engine_bench [depth-cap] [timed-positions]: the computer player at level 3 (shown as 4) on a
// fixed set of middle-game positions, first with the iterations capped at depth-cap (default
// 12), printing nodes per second and each search's result, then under the 20-second limit on
// the first timed-positions positions (default 3, 0 to skip), printing the depth reached.
#include "engine/Engine.h"
#include "engine/tests/TestPositions.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

int g_depthCap = 0;  // 0: no cap

// Stops the search at the first yield of the iteration beyond the cap, before that iteration
// has visited a node, so the figures cover whole iterations only.
int CappingYield() { return g_depthCap != 0 && g_pActiveSearch->iterDepth > g_depthCap ? 1 : 0; }

struct Timed {
    SearchResult result;
    double seconds;
    int depthReached;
};

Timed Search(std::string_view game) {
    GameBoard board = BoardFromColumns(game);
    const auto start = std::chrono::steady_clock::now();
    const SearchResult result = *EngineThink(&board, 3);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const bool forced = result.score > 9960 || result.score < -9960;
    const int depth = forced ? g_searchState.iterDepth : g_searchState.iterDepth - 1;
    return {result, spent.count(), depth};
}

void PrintLine(const SearchResult& result) {
    for (int i = 0; i < result.pvLength; ++i) {
        char name[4];
        BoardCellName(&result.pv[i], name);
        std::printf(" %s", name);
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    const int cap = argc > 1 ? std::atoi(argv[1]) : 12;
    const int timedPositions = argc > 2 ? std::atoi(argv[2]) : 3;
    EngineStart();
    SearchHost host;
    host.yield = CappingYield;
    SearchSetHost(host);

    std::printf("level 3, iterations capped at depth %d\n", cap);
    g_depthCap = cap;
    double totalSeconds = 0;
    double totalNodes = 0;
    for (const auto game : kMiddleGames) {
        const Timed t = Search(game);
        totalSeconds += t.seconds;
        totalNodes += t.result.nodes;
        std::printf("%-12.*s cell %2u score %6d nodes %10lu %8.3f s %6.2f M nodes/s  line",
                    static_cast<int>(game.size()), game.data(), t.result.bestCell, t.result.score,
                    static_cast<unsigned long>(t.result.nodes), t.seconds,
                    t.result.nodes / t.seconds / 1e6);
        PrintLine(t.result);
    }
    std::printf("total: %.0f nodes in %.3f s: %.2f M nodes/s\n", totalNodes, totalSeconds,
                totalNodes / totalSeconds / 1e6);

    if (timedPositions > 0) std::printf("\nlevel 3 under the 20-second limit\n");
    g_depthCap = 0;
    for (int i = 0; i < timedPositions && i < static_cast<int>(kMiddleGames.size()); ++i) {
        const Timed t = Search(kMiddleGames[i]);
        std::printf("%-12.*s depth %2d cell %2u score %6d nodes %10lu %8.3f s %6.2f M nodes/s\n",
                    static_cast<int>(kMiddleGames[i].size()), kMiddleGames[i].data(),
                    t.depthReached, t.result.bestCell, t.result.score,
                    static_cast<unsigned long>(t.result.nodes), t.seconds,
                    t.result.nodes / t.seconds / 1e6);
    }
    EngineStop();
    return 0;
}
