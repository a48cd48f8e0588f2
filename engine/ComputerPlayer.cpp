/*
 * Picks the computer's move by searching one ply deeper at a time until a limit, a forced result
 * or a stop request. EngineComputerMove sets the side and calls EngineThink, which loads the board
 * into the one shared search state for SearchRun. SearchRun answers the first moves from the clock
 * and otherwise starts RunIterations, whose nodes make a move, search the reply and take the move
 * back. A stop jumps out through g_searchJump, so the answer comes from pvCopy, which is written
 * only after an iteration finishes.
 */
#include "engine/ComputerPlayer.h"

#include "engine/EnginePlatform.h"
#include "engine/PrincipalVariation.h"
#include "engine/SearchHost.h"

#include <algorithm>

// The depth limit is exclusive: 8 lets level 2 search 7 plies at most. Levels 0 and 1 stop after
// the iteration of 2 plies.
const std::int32_t g_depthLimit[LEVEL_COUNT] = {3, 4, 8, 40};
const std::uint16_t g_timeLimit[LEVEL_COUNT] = {20000, 20000, 20000, 20000};

SearchResult g_searchResult;
std::jmp_buf g_searchJump;
SearchState* g_pActiveSearch = nullptr;
CellIndex g_lastComputerCell = CELL_NONE;

namespace {

constexpr std::int16_t SCORE_WIN = 10000;
constexpr std::int16_t SCORE_FORCED = 9960;  // beyond it a score is a win or loss within 40 plies
constexpr std::int16_t WINNING_THREAT = 128;

std::int16_t Negate(std::int16_t score) { return static_cast<std::int16_t>(-score); }

// Leaves every recursion level at once, moves not taken back, to the iteration driver.
[[noreturn]] void AbandonSearch() { std::longjmp(g_searchJump, 1); }

// The time limit leaves userAbort at 0, so the result tells a timeout from a stop by the user.
void CheckAbort(SearchState* state) {
    if (SearchElapsedTicks(state->startTicks) > state->timeLimitMs) AbandonSearch();
    const SearchHost& host = SearchGetHost();
    if (host.yield != nullptr && host.yield() != 0) {
        state->userAbort = 1;
        AbandonSearch();
    }
}

// One node. The root of the lowest level makes its moves with the noisy threat update; every
// other node, including the subtrees below that root, is the plain search.
template <bool kNoisyRoot>
std::int16_t SearchNode(SearchState* state, std::int16_t alpha, std::int16_t beta,
                        std::int16_t depth) {
    const int ply = state->ply;
    // At iterDepth 5 the check runs at plies 0 to 2. At iterDepth 2 it never runs, so the first
    // iteration always completes and fills pvCopy before a stop can happen.
    if (ply < state->iterDepth - 2) CheckAbort(state);
    ++state->nodes;
    if (depth == 0) {
        PvTerminate(&state->pv, ply);
        return SearchEvaluate(state);
    }
    CellIndex* moves = state->moves[ply];
    const int count = SearchGenerateMoves(state, moves);
    state->moveCount[ply] = static_cast<std::int16_t>(count);
    if (count == 0) {
        PvTerminate(&state->pv, ply);
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        const CellIndex move = moves[i];
        // The win is seen before the move is made, so there is nothing to take back. The line ends
        // right after it, and a nearer win scores higher: 9999 at ply 1, 9997 at ply 3.
        if (state->threat[state->board.side][move] >= WINNING_THREAT) {
            PvTerminate(&state->pv, ply + 1);
            PvUpdate(&state->pv, move, ply);
            return static_cast<std::int16_t>(SCORE_WIN - ply);
        }
        // The noisy unmake draws new random threats too, so later root moves start from changed
        // values.
        if constexpr (kNoisyRoot)
            SearchMakeMoveNoisy(state, move);
        else
            SearchMakeMove(state, move);
        // The reply is scored for the opponent, so the window is negated and swapped: 10 to 50
        // becomes -50 to -10, and a reply of -30 counts as 30 here.
        const std::int16_t score = Negate(SearchNode<false>(state, Negate(beta), Negate(alpha),
                                                            static_cast<std::int16_t>(depth - 1)));
        if constexpr (kNoisyRoot)
            SearchUnmakeMoveNoisy(state, move);
        else
            SearchUnmakeMove(state, move);
        if (score > alpha) {
            alpha = score;
            PvUpdate(&state->pv, move, ply);
        }
        if (alpha >= beta) return alpha;
    }
    return alpha;
}

// The first two moves of a game and the full board need no search.
bool FindOpeningMove(const SearchState* state, CellIndex* cell) {
    if (state->counters == BOARD_CELLS) {
        *cell = CELL_NONE;
        return true;
    }
    if (state->counters > 1) return false;
    const std::time_t seconds = EngineTime();
    const int column = static_cast<int>((seconds % 7 + 7) % 7);  // also for a clock before 1970
    *cell = static_cast<CellIndex>(35 + column);
    // With one counter on the board, a taken bottom cell is replaced by the one above it: 38
    // becomes 31.
    if (state->counters == 1 && state->board.cell[*cell] != CELL_EMPTY) *cell -= 7;
    return true;
}

void ReportOpeningMove(SearchResult* result, CellIndex cell) {
    result->bestCell = cell;
    result->elapsedMs = 5;
    result->score = 0;
    result->nodes = 1;
    result->userAbort = 0;
    result->pvLength = 1;
    result->pv[0] = cell;
}

struct CompletedIteration {
    std::int16_t score = 0;
    int length = 0;
};

// Iterates until a limit, a forced result or an abort; an abort returns here through
// g_searchJump, and *last still holds the last completed iteration (it lives in the caller).
void RunIterations(SearchState* state, int level, int maxDepth, CompletedIteration* last) {
    if (setjmp(g_searchJump) != 0) return;
    g_pActiveSearch = state;
    state->iterDepth = 2;
    do {
        const std::int16_t score =
            level == 0 ? SearchAlphaBetaNoisyRoot(state, -SCORE_WIN, SCORE_WIN, state->iterDepth)
                       : SearchAlphaBeta(state, -SCORE_WIN, SCORE_WIN, state->iterDepth);
        last->score = score;
        // Copied now because the next iteration overwrites the table and may be abandoned halfway.
        last->length = PvCopyRoot(&state->pv, state->pvCopy);
        if (score > SCORE_FORCED || score < -SCORE_FORCED || level <= 1) break;
        ++state->iterDepth;
    } while (state->iterDepth < maxDepth);
}

}  // namespace

// Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF0 to 0x10 is 32. Zero is
// reported as 5.
std::uint32_t SearchElapsedTicks(std::uint32_t startTicks) {
    const std::uint32_t elapsed = EngineTickCount() - startTicks;
    return elapsed == 0 ? 5 : elapsed;
}

int SearchIsDeep() { return g_pActiveSearch != nullptr && g_pActiveSearch->iterDepth > 2 ? 1 : 0; }

std::int16_t SearchAlphaBeta(SearchState* state, std::int16_t alpha, std::int16_t beta,
                             std::int16_t depth) {
    return SearchNode<false>(state, alpha, beta, depth);
}

std::int16_t SearchAlphaBetaNoisyRoot(SearchState* state, std::int16_t alpha, std::int16_t beta,
                                      std::int16_t depth) {
    return SearchNode<true>(state, alpha, beta, depth);
}

int SearchRun(SearchState* state, int requestedLevel, SearchResult* result) {
    // With 10 cells empty this is 12, so the last iteration can look 11 plies ahead, one past the
    // full board.
    const int cellsLeftDepth = 44 - state->counters;
    state->startTicks = EngineTickCount();
    const int level = requestedLevel >= 0 && requestedLevel < LEVEL_COUNT ? requestedLevel : 0;
    state->timeLimitMs = g_timeLimit[level];
    state->userAbort = 0;

    CellIndex opening;
    if (FindOpeningMove(state, &opening)) {
        ReportOpeningMove(result, opening);
        return 1;
    }
    const int maxDepth = std::min<int>(cellsLeftDepth, g_depthLimit[level]);

    CompletedIteration last{};
    RunIterations(state, level, maxDepth, &last);
    g_pActiveSearch = nullptr;
    result->elapsedMs = SearchElapsedTicks(state->startTicks);
    result->bestCell = state->pvCopy[0];
    result->score = last.score;
    result->nodes = state->nodes;
    result->userAbort = state->userAbort;
    result->pvLength = static_cast<std::uint16_t>(last.length);
    std::copy_n(state->pvCopy, last.length, result->pv);
    return 1;
}

// The result is one shared record that the next call overwrites.
SearchResult* EngineThink(const GameBoard* board, int level) {
    SearchState* state = SearchPrepare(board);
    SearchRun(state, level, &g_searchResult);
    return &g_searchResult;
}

// The side must be set before the search copies the board. The move is returned, not played.
CellIndex EngineComputerMove(GameBoard* board, int level, Side side) {
    if (SearchGetHost().idle != nullptr) SearchGetHost().idle();
    board->side = side;
    g_lastComputerCell = EngineThink(board, level)->bestCell;
    const SearchHost& host = SearchGetHost();
    if (host.moveNow != nullptr) *host.moveNow = 0;
    if (host.searching != nullptr) *host.searching = 0;
    return g_lastComputerCell;
}
