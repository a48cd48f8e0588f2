// The same position, level, clock and rand() seed give the same cell, score, node count and
// line every time, and the same table holds for the native build and the Windows build.
#include "engine/ComputerPlayer.h"
#include "engine/tests/SearchTestHost.h"
#include "engine/tests/TestPositions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* columns;
    int level;
    int depthCap;  // level 3 is stopped at the first yield beyond it (userAbort 1)
    CellIndex cell;
    std::int16_t score;
    std::uint32_t nodes;
    std::vector<CellIndex> line;
};

// Each search starts from the table the program starts with (all zero), the clock at
// 1000 ms and frozen, and the generator seeded with 12345.
SearchResult RunCase(const Case& c) {
    std::memset(&g_searchState.pv, 0, sizeof g_searchState.pv);
    FakePlatform::Install();
    FakePlatform::randState = 12345;
    SearchTestHost::Install();
    SearchTestHost::stopAtDepth = c.depthCap == 0 ? 0 : c.depthCap + 1;
    GameBoard board = BoardFromColumns(c.columns);
    EngineComputerMove(&board, c.level, board.side);
    SearchTestHost::Uninstall();
    FakePlatform::Uninstall();
    return g_searchResult;
}

std::string AsRow(const Case& c, const SearchResult& r) {
    std::string row = "{\"" + std::string(c.columns) + "\", " + std::to_string(c.level) + ", " +
                      std::to_string(c.depthCap) + ", " + std::to_string(r.bestCell) + ", " +
                      std::to_string(r.score) + ", " + std::to_string(r.nodes) + ", {";
    for (int i = 0; i < r.pvLength; ++i) row += (i ? ", " : "") + std::to_string(r.pv[i]);
    return row + "}},";
}

const Case kCases[] = {
#include "engine/tests/DeterminismTable.inc"
};

TEST(Determinism, KnownResults) {
    for (const Case& c : kCases) {
        const SearchResult r = RunCase(c);
        const std::vector<CellIndex> line(r.pv, r.pv + r.pvLength);
        const bool same =
            r.bestCell == c.cell && r.score == c.score && r.nodes == c.nodes && line == c.line;
        EXPECT_TRUE(same) << "got " << AsRow(c, r);
    }
}

TEST(Determinism, RepeatedSearchesAgree) {
    for (const Case& c : {kCases[0], kCases[3], kCases[32]}) {
        const SearchResult first = RunCase(c);
        const SearchResult second = RunCase(c);
        EXPECT_EQ(first.bestCell, second.bestCell) << c.columns;
        EXPECT_EQ(first.score, second.score) << c.columns;
        EXPECT_EQ(first.nodes, second.nodes) << c.columns;
        ASSERT_EQ(first.pvLength, second.pvLength) << c.columns;
        EXPECT_EQ(std::memcmp(first.pv, second.pv, first.pvLength * sizeof(CellIndex)), 0)
            << c.columns;
    }
}

}  // namespace
