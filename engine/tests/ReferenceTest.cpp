// The engine's tuned search against the plain reading in ReferenceSearch: the same threat
// table through long make/unmake sequences (stale values included), and the same cell, score,
// node count, line and principal-variation table from chains of searches.
#include "engine/Rules.h"
#include "engine/tests/ReferenceSearch.h"
#include "engine/tests/EngineFixture.h"
#include "engine/tests/TestPositions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

using ReferenceTest = EngineFixture;

// Occupied cells are compared too, since their old values stay in the table. A failed ASSERT
// leaves this helper but not the test that called it.
void ExpectSameThreats(const SearchState& engine, const ReferenceState& reference,
                       const std::string& where) {
    for (int side = 0; side < 2; ++side)
        for (int cell = 0; cell < BOARD_CELLS; ++cell)
            ASSERT_EQ(engine.threat[side][cell], reference.threat[side][cell])
                << where << " side " << side << " cell " << cell;
    // Checks the engine's evaluation against the plain sum over the empty cells, so a right table
    // with a wrong total still fails.
    ASSERT_EQ(SearchEvaluate(&engine), RefEvaluate(&reference)) << where;
}

// Random walks down the tree and back, as the search does, plain and noisy.
TEST_F(ReferenceTest, ThreatTablesAgreeThroughMakeAndUnmake) {
    // The generator's output is fixed by the C++ standard, and taking remainders keeps the walks
    // the same with each library; the standard distributions would not promise that.
    std::mt19937 random(12345);
    for (int game = 0; game < 200; ++game) {
        GameBoard board;
        BoardInit(&board);
        // Up to 19 tries. A try at a full column is dropped, so the opening may be shorter, and
        // play does not stop at a win.
        const int opening = static_cast<int>(random() % 20);
        for (int i = 0; i < opening; ++i) {
            const int column = static_cast<int>(random() % 7);
            if (board.colTop[column] != CELL_NONE) BoardPlay(&board, board.colTop[column]);
        }
        SearchState engine;
        std::memset(&engine, 0, sizeof engine);
        ReferenceState reference;
        SearchSetup(&engine, &board);
        RefSetup(&reference, &board);
        // One game in four is noisy, starting with game 0.
        const bool noisy = game % 4 == 0;
        // Both readings start from the same seed but advance separate states, so one draw too many
        // or out of order on either side shows up as a different threat.
        FakePlatform::randState = static_cast<std::uint32_t>(game);
        std::uint32_t referenceRand = static_cast<std::uint32_t>(game);
        static std::uint32_t* s_state = nullptr;
        // The rand member is a plain function pointer, so the lambda cannot capture; it reaches
        // the state through this static pointer, which must be set anew because referenceRand is a
        // new local in each game.
        s_state = &referenceRand;
        reference.rand = [] {
            *s_state = *s_state * 214013u + 2531011u;
            return static_cast<int>((*s_state >> 16) & 0x7FFF);
        };
        const std::string where = "game " + std::to_string(game);
        ExpectSameThreats(engine, reference, where + " setup");
        CellIndex made[42];
        int depth = 0;
        for (int step = 0; step < 60; ++step) {
            // At depth 0 there is nothing to take back, so the walk must go down. Elsewhere it
            // goes down two times in three, and a full board forces it up.
            const bool down = depth == 0 || (random() % 3 != 0 && engine.counters < 42);
            if (down) {
                CellIndex moves[7];
                // The engine's generator alone picks the move; both readings then play that same
                // cell.
                const int count = SearchGenerateMoves(&engine, moves);
                if (count == 0) continue;
                const CellIndex cell = moves[random() % count];
                if (noisy)
                    SearchMakeMoveNoisy(&engine, cell);
                else
                    SearchMakeMove(&engine, cell);
                RefMakeMove(&reference, cell, noisy);
                made[depth++] = cell;
            } else {
                // The made array is a stack, so moves are taken back last first, as both unmakes
                // require.
                const CellIndex cell = made[--depth];
                if (noisy)
                    SearchUnmakeMoveNoisy(&engine, cell);
                else
                    SearchUnmakeMove(&engine, cell);
                RefUnmakeMove(&reference, cell, noisy);
            }
            ExpectSameThreats(engine, reference, where + " step " + std::to_string(step));
            ASSERT_EQ(std::memcmp(&engine.board, &reference.board, sizeof engine.board), 0)
                << where;
        }
    }
}

// The single values use EXPECT so that one run shows each mismatch. The length uses ASSERT because
// the loop below reads both lines up to it.
void ExpectSameResult(const SearchResult& engine, const SearchResult& reference,
                      const std::string& where) {
    EXPECT_EQ(engine.bestCell, reference.bestCell) << where;
    EXPECT_EQ(engine.score, reference.score) << where;
    EXPECT_EQ(engine.nodes, reference.nodes) << where;
    ASSERT_EQ(engine.pvLength, reference.pvLength) << where;
    for (int i = 0; i < engine.pvLength; ++i)
        EXPECT_EQ(engine.pv[i], reference.pv[i]) << where << " pv " << i;
}

// A game played by the engine against itself, each move searched by both readings from the
// same principal-variation table; the table then carries over to the next move in both.
TEST_F(ReferenceTest, SearchesAgreeMoveByMove) {
    struct Game {
        const char* opening;
        int level;
        int depthCap;
    };
    const Game games[] = {
        {"33", 1, 40},    {"3243", 2, 40},    {"334425", 3, 8},   {"2334455", 3, 9},
        {"43231", 0, 40}, {"3323441", 2, 40}, {"33345242", 3, 7},
    };
    // Lives across the games on purpose of the loop below: its table is overwritten before each
    // search, and RefSetup leaves that table alone.
    ReferenceState reference;
    for (const Game& g : games) {
        GameBoard board = BoardFromColumns(g.opening);
        for (int move = 0; move < 42; ++move) {
            if (BoardIsFull(&board)) break;
            const std::string where = std::string(g.opening) + " level " + std::to_string(g.level) +
                                      " move " + std::to_string(move);
            // Must come before EngineThink, which changes the table; copied afterwards, the
            // reference would order its moves by the finished search.
            std::memcpy(&reference.pv, &g_searchState.pv, sizeof reference.pv);
            SearchTestHost::stopAtDepth = g.depthCap + 1;
            // The seed changes with the move number, and the reference gets the same one below. In
            // the reference, level 0 is the one that draws from it.
            FakePlatform::randState = static_cast<std::uint32_t>(move + 1);
            const SearchResult engine = *EngineThink(&board, g.level);
            SearchTestHost::moveNow = 0;

            static std::uint32_t s_rand;
            s_rand = static_cast<std::uint32_t>(move + 1);
            reference.rand = [] {
                s_rand = s_rand * 214013u + 2531011u;
                return static_cast<int>((s_rand >> 16) & 0x7FFF);
            };
            RefSetup(&reference, &board);
            if (reference.counters <= 1) break;  // openings come from the clock
            const SearchResult expected = RefSearch(&reference, g.level, g.depthCap);
            ExpectSameResult(engine, expected, where);
            // The cap stops the engine at the root of the next iteration, before it changes
            // anything.
            EXPECT_EQ(std::memcmp(&reference.pv, &g_searchState.pv, sizeof reference.pv), 0)
                << where;
            // Stops at the first mismatch, since later moves would only repeat it from a position
            // already in doubt.
            if (HasFailure()) return;
            const CellIndex cell = engine.bestCell;
            ASSERT_FALSE(EngineIsIllegalMove(&board, cell)) << where;
            const Side mover = board.side;
            EnginePlayMove(&board, cell, mover);
            if (EngineCheckMove(&board, cell, mover) != RESULT_NONE) break;
            // EngineCheckMove leaves the mover to move, so the turn is passed by hand before the
            // next search.
            board.side = mover == 0 ? 1 : 0;
        }
    }
}

}  // namespace
