/*
 * Runs a negamax search with alpha-beta inside a loop of growing depth. RefSetup must come first:
 * it fills the padded board and the threats that the rest reads. RefSearch then calls Node, which
 * takes its moves from RefGenerateMoves, plays and takes them back with RefMakeMove and
 * RefUnmakeMove, and scores leaves with RefEvaluate. They share one ReferenceState, so moves must
 * be taken back in reverse order. Row 0 of the principal variation survives between iterations and
 * searches and steers the move order.
 */
#include "engine/tests/ReferenceSearch.h"

#include <initializer_list>
#include <utility>

namespace {

// The last four entries are the first four negated, so index axis + 4 walks the same line the
// opposite way.
constexpr int kDirection[8] = {+1, +10, +9, +8, -1, -10, -9, -8};
// Indexed by line length with the cell itself counted, so 1 to 7: each way adds at most three.
constexpr int kLineScore[8] = {0, 1, 4, 8, 128, 128, 128, 128};

int Pad(int cell) { return (cell / 7 + 1) * 9 + cell % 7 + 1; }
// A border square gives no real cell, so callers test pad first.
int CellOfPad(int square) { return (square / 9 - 1) * 7 + square % 9 - 1; }

std::int16_t Neg(std::int16_t v) { return static_cast<std::int16_t>(-v); }

void PvTerm(PvTable* t, int ply) { t->row[ply][ply] = 0xFFFF; }
void PvUpd(PvTable* t, int cell, int ply) {
    t->row[ply][ply] = static_cast<std::uint16_t>(cell);
    for (int j = ply + 1; j < 40; ++j) {
        t->row[ply][j] = t->row[ply + 1][j];
        if (t->row[ply][j] == 0xFFFF) break;
    }
}

// Walks pass over counters and stop at the border. The cell itself is left out: while occupied it
// keeps its value from before the make, which fits again after the unmake. Callers must have
// updated pad and colTop already.
void Neighbourhood(ReferenceState* s, int cell, bool noisy) {
    for (int d = 0; d < 8; ++d) {
        int square = Pad(cell);
        for (int k = 1; k <= 4; ++k) {
            square += kDirection[d];
            if (s->pad[square] == CELL_BORDER) break;
            if (s->pad[square] == CELL_EMPTY) RefCellThreat(s, CellOfPad(square), noisy);
        }
    }
}

std::int16_t Node(ReferenceState* s, std::int16_t alpha, std::int16_t beta, std::int16_t depth,
                  bool noisyRoot) {
    const int ply = s->ply;
    ++s->nodes;
    if (depth == 0) {
        PvTerm(&s->pv, ply);
        return RefEvaluate(s);
    }
    CellIndex moves[7];
    const int count = RefGenerateMoves(s, moves);
    if (count == 0) {
        PvTerm(&s->pv, ply);
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        const int m = moves[i];
        // A threat of 128 or more is scored as a win without making the move. Subtracting ply
        // ranks quicker wins higher: 9999 at ply 1, 9997 at ply 3.
        if (s->threat[s->board.side][m] >= 128) {
            PvTerm(&s->pv, ply + 1);
            PvUpd(&s->pv, m, ply);
            return static_cast<std::int16_t>(10000 - ply);
        }
        // Noise applies at the root alone. Its unmake draws new numbers, so later root moves can
        // meet other threats than the ones they were sorted by.
        RefMakeMove(s, m, noisyRoot);
        const std::int16_t score =
            Neg(Node(s, Neg(beta), Neg(alpha), static_cast<std::int16_t>(depth - 1), false));
        RefUnmakeMove(s, m, noisyRoot);
        if (score > alpha) {
            alpha = score;
            PvUpd(&s->pv, m, ply);
        }
        if (alpha >= beta) return alpha;
    }
    // If no move beat the incoming alpha, it comes back unchanged and row ply keeps its earlier
    // contents.
    return alpha;
}

}  // namespace

void RefSetup(ReferenceState* s, const GameBoard* board) {
    for (auto& v : s->pad) v = CELL_BORDER;
    s->counters = 0;
    for (int cell = 0; cell < 42; ++cell) {
        s->board.cell[cell] = board->cell[cell];
        s->pad[Pad(cell)] = board->cell[cell];
        if (board->cell[cell] != CELL_EMPTY) ++s->counters;
    }
    for (int c = 0; c < 7; ++c) s->board.colTop[c] = board->colTop[c];
    s->board.side = board->side;
    // Needs colTop in place, because RefCellThreat reads it to decide whether an end is playable.
    for (int cell = 0; cell < 42; ++cell) RefCellThreat(s, cell, false);
    s->ply = 0;
    s->nodes = 1;
}

// Values the cell for both sides as if that side had a counter there. An end counts when the walk
// stops within three steps on an empty column top; after three own counters k is 4 and no end is
// looked for.
void RefCellThreat(ReferenceState* s, int cell, bool noisy) {
    for (int p = 0; p < 2; ++p) {
        std::int16_t score = 0;
        for (int axis = 0; axis < 4; ++axis) {
            int len = 1, ends = 0;
            for (const int d : {kDirection[axis], kDirection[axis + 4]}) {
                int square = Pad(cell), k = 1;
                for (; k <= 3; ++k) {
                    square += d;
                    if (s->pad[square] != p) break;
                    ++len;
                }
                if (k <= 3 && s->pad[square] == CELL_EMPTY &&
                    s->board.colTop[CellOfPad(square) % 7] == CellOfPad(square))
                    ++ends;
            }
            if (noisy) {
                // The order of the draws is part of the result, and separate statements fix it.
                const int sub = s->rand() % 40;
                const int add = s->rand() % 40;
                score = static_cast<std::int16_t>(score + kLineScore[len] - sub + add);
                if (ends == 2) {
                    const int add2 = s->rand() % 40;
                    const int sub2 = s->rand() % 40;
                    score = static_cast<std::int16_t>(score + add2 - sub2 + 16);
                }
            } else {
                score = static_cast<std::int16_t>(score + kLineScore[len] + (ends == 2 ? 16 : 0));
            }
        }
        // Lower rows weigh more: a raw 11 in row 3 becomes 11 + 1 * 3 = 14, while a raw 4 gains
        // nothing.
        s->threat[p][cell] = static_cast<std::int16_t>(score + (score / 8) * (cell / 7));
    }
}

void RefMakeMove(ReferenceState* s, int cell, bool noisy) {
    ++s->ply;
    ++s->counters;
    s->board.cell[cell] = s->board.side;
    s->pad[Pad(cell)] = s->board.side;
    s->board.side = s->board.side == 0 ? 1 : 0;
    s->board.colTop[cell % 7] = cell - 7 >= 0 ? static_cast<CellIndex>(cell - 7) : CELL_NONE;
    Neighbourhood(s, cell, noisy);
}

// Threats are recomputed from the board, not restored from a copy, so a value that was stale
// before the make can come back fresh.
void RefUnmakeMove(ReferenceState* s, int cell, bool noisy) {
    --s->ply;
    --s->counters;
    s->board.cell[cell] = CELL_EMPTY;
    s->pad[Pad(cell)] = CELL_EMPTY;
    s->board.side = s->board.side == 0 ? 1 : 0;
    s->board.colTop[cell % 7] = static_cast<CellIndex>(cell);
    Neighbourhood(s, cell, noisy);
}

std::int16_t RefEvaluate(const ReferenceState* s) {
    std::int16_t s0 = 0, s1 = 0;
    for (int cell = 0; cell < 42; ++cell) {
        if (s->board.cell[cell] != CELL_EMPTY) continue;
        s0 = static_cast<std::int16_t>(s0 + s->threat[0][cell]);
        s1 = static_cast<std::int16_t>(s1 + s->threat[1][cell]);
    }
    return static_cast<std::int16_t>(s->board.side == 0 ? s0 - s1 : s1 - s0);
}

int RefGenerateMoves(const ReferenceState* s, CellIndex moves[7]) {
    std::int16_t keys[7];
    int count = 0;
    for (int c = 0; c < 7; ++c) {
        const CellIndex top = s->board.colTop[c];
        if (top == CELL_NONE) continue;
        moves[count] = top;
        keys[count] = static_cast<std::int16_t>(s->threat[s->board.side][top] +
                                                (top == s->pv.row[0][s->ply] ? 128 : 0));
        ++count;
    }
    // Selection sort: the swap moves the displaced entry back, so equal keys can leave column
    // order. Keys 5, 5, 9 in columns 0 to 2 come out as columns 2, 1, 0.
    for (int i = 0; i + 1 < count; ++i) {
        int best = i;
        for (int j = i + 1; j < count; ++j)
            if (keys[j] > keys[best]) best = j;
        std::swap(moves[i], moves[best]);
        std::swap(keys[i], keys[best]);
    }
    return count;
}

SearchResult RefSearch(ReferenceState* s, int level, int maxIterDepth) {
    SearchResult result{};
    const int depthLimit[4] = {3, 4, 8, 40};
    int maxDepth = 44 - s->counters;
    if (maxDepth > depthLimit[level]) maxDepth = depthLimit[level];
    std::int16_t score = 0;
    int length = 0;
    s->iterDepth = 2;
    do {
        score = Node(s, -10000, 10000, s->iterDepth, level == 0);
        length = 0;
        while (length < 40 && s->pv.row[0][length] != 0xFFFF) {
            s->pvCopy[length] = s->pv.row[0][length];
            ++length;
        }
        // A win at ply 39 still scores 9961, so forced results lie beyond 9960 and end the loop.
        // Levels 0 and 1 stop after depth 2.
        if (score > 9960 || score < -9960 || level <= 1) break;
        // The limit itself is not searched: level 2, with limit 8, goes no deeper than 7.
        ++s->iterDepth;
    } while (s->iterDepth < maxDepth && s->iterDepth <= maxIterDepth);
    result.bestCell = s->pvCopy[0];
    result.score = score;
    result.nodes = s->nodes;
    result.pvLength = static_cast<std::uint16_t>(length);
    for (int i = 0; i < length; ++i) result.pv[i] = s->pvCopy[i];
    return result;
}
