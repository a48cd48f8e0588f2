#include "engine/SearchState.h"

#include "engine/EnginePlatform.h"

#include <array>

SearchState g_searchState;

const std::int16_t g_direction[8] = {+1, +10, +9, +8, -1, -10, -9, -8};
const std::uint16_t g_lineScore[8] = {0, 1, 4, 8, 128, 128, 128, 128};

namespace {

constexpr int Row(int cell) { return cell / 7; }
constexpr int Column(int cell) { return cell % 7; }
constexpr int PadSquare(int cell) { return (Row(cell) + 1) * 9 + Column(cell) + 1; }
constexpr int LineSquareOf(int cell) { return (Row(cell) + 3) * LINE_WIDTH + Column(cell) + 3; }

// The steps of g_direction on the wider board of SearchState::lines.
constexpr int kLineStep[8] = {+1, +14, +13, +12, -1, -14, -13, -12};

// The cells the neighbourhood update visits after a move: for each direction in the order of
// g_direction, the cells at distance 1 to 4 up to the edge of the grid.
struct Neighbourhood {
    std::uint8_t count = 0;
    std::uint8_t cell[32] = {};
};

constexpr std::array<Neighbourhood, BOARD_CELLS> MakeNeighbourhoods() {
    constexpr int rowStep[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    constexpr int columnStep[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    std::array<Neighbourhood, BOARD_CELLS> result{};
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        Neighbourhood& n = result[cell];
        for (int d = 0; d < 8; ++d) {
            for (int k = 1; k <= 4; ++k) {
                const int r = Row(cell) + k * rowStep[d], c = Column(cell) + k * columnStep[d];
                if (r < 0 || r >= BOARD_ROWS || c < 0 || c >= BOARD_COLUMNS) break;
                n.cell[n.count++] = static_cast<std::uint8_t>(r * 7 + c);
            }
        }
    }
    return result;
}
constexpr auto kNeighbourhoods = MakeNeighbourhoods();

// What the walk from a cell meets in one direction, for both sides at once. The walk of a side
// counts that side's counters at distance 1 to 3 and then looks at the square where it stopped;
// only the side whose counter lies next to the cell can have a run, and an empty column top
// right next to the cell is a playable end for both. So twelve shapes cover every direction:
// nothing, a playable end for both, or a run of 1 to 3 of one side with or without an end.
struct DirectionShape {
    std::uint8_t run[2];
    std::uint8_t end[2];
};

constexpr int kShapeCount = 12;
constexpr int kShapeNone = 0, kShapeOpenEnd = 1;
constexpr int RunShape(int side, int run, bool end) {
    return 2 + side * 5 + (run - 1) * 2 + (end ? 1 : 0);  // run 3 never has an end
}

constexpr std::array<DirectionShape, kShapeCount> MakeShapes() {
    std::array<DirectionShape, kShapeCount> shapes{};
    shapes[kShapeOpenEnd] = {{0, 0}, {1, 1}};
    for (int side = 0; side < 2; ++side) {
        for (int run = 1; run <= 3; ++run) {
            for (int end = 0; end < (run < 3 ? 2 : 1); ++end) {
                DirectionShape& shape = shapes[RunShape(side, run, end != 0)];
                shape.run[side] = static_cast<std::uint8_t>(run);
                shape.end[side] = static_cast<std::uint8_t>(end);
            }
        }
    }
    return shapes;
}
constexpr auto kShapes = MakeShapes();

// Shape of a direction from the three squares it meets, coded v1 * 25 + v2 * 5 + v3.
constexpr std::array<std::uint8_t, 125> MakeShapeOfSquares() {
    std::array<std::uint8_t, 125> result{};
    for (int v1 = 0; v1 < 5; ++v1) {
        for (int v2 = 0; v2 < 5; ++v2) {
            for (int v3 = 0; v3 < 5; ++v3) {
                int shape = kShapeNone;
                if (v1 == LINE_SIDE0 || v1 == LINE_SIDE1) {
                    if (v2 != v1)
                        shape = RunShape(v1, 1, v2 == LINE_TOP);
                    else if (v3 != v1)
                        shape = RunShape(v1, 2, v3 == LINE_TOP);
                    else
                        shape = RunShape(v1, 3, false);
                } else if (v1 == LINE_TOP) {
                    shape = kShapeOpenEnd;
                }
                result[v1 * 25 + v2 * 5 + v3] = static_cast<std::uint8_t>(shape);
            }
        }
    }
    return result;
}
constexpr auto kShapeOfSquares = MakeShapeOfSquares();

// An axis's score for both sides (side 0 in the low half, side 1 in the high half) from the
// shapes of its two directions: the run score, plus 16 with a playable end on both sides.
constexpr std::array<std::uint32_t, kShapeCount * kShapeCount> MakeAxisScores() {
    constexpr std::uint16_t lineScore[8] = {0, 1, 4, 8, 128, 128, 128, 128};
    std::array<std::uint32_t, kShapeCount * kShapeCount> result{};
    for (int a = 0; a < kShapeCount; ++a) {
        for (int b = 0; b < kShapeCount; ++b) {
            std::uint32_t packed = 0;
            for (int side = 0; side < 2; ++side) {
                const int length = 1 + kShapes[a].run[side] + kShapes[b].run[side];
                const bool bothEnds = kShapes[a].end[side] + kShapes[b].end[side] == 2;
                packed |= static_cast<std::uint32_t>(lineScore[length] + (bothEnds ? 16 : 0))
                          << (16 * side);
            }
            result[a * kShapeCount + b] = packed;
        }
    }
    return result;
}
constexpr auto kAxisScores = MakeAxisScores();

inline int DirectionShapeAt(const std::uint8_t* square, int step) {
    return kShapeOfSquares[square[step] * 25 + square[2 * step] * 5 + square[3 * step]];
}

inline std::uint32_t AxisScores(const std::uint8_t* square, int step) {
    return kAxisScores[DirectionShapeAt(square, step) * kShapeCount +
                       DirectionShapeAt(square, -step)];
}

inline std::int16_t RowWeighted(int s, int cell) {
    return static_cast<std::int16_t>(s + (s / 8) * Row(cell));
}

std::uint8_t LineValue(std::uint16_t cellValue) {
    if (cellValue == 0 || cellValue == 1) return static_cast<std::uint8_t>(cellValue);
    return cellValue == CELL_EMPTY ? LINE_OPEN : LINE_BORDER;
}

using ThreatUpdate = void (*)(SearchState*, CellIndex);

// Recomputes the empty cells around a move that just changed. Values of cells off these lines
// are left as they are, also where a new column top would change them.
inline void UpdateNeighbourhood(SearchState* state, CellIndex cell, ThreatUpdate update) {
    const Neighbourhood& n = kNeighbourhoods[cell];
    for (int i = 0; i < n.count; ++i)
        if (state->board.cell[n.cell[i]] == CELL_EMPTY) update(state, n.cell[i]);
}

inline void PlaceCounter(SearchState* state, CellIndex cell) {
    const Side side = state->board.side;
    ++state->ply;
    ++state->counters;
    state->board.cell[cell] = side;
    state->pad[PadSquare(cell)] = side;
    state->lines[LineSquareOf(cell)] = static_cast<std::uint8_t>(side);
    state->board.side = side == 0 ? 1 : 0;
    if (cell >= 7) {
        const int above = cell - 7;
        state->board.colTop[Column(cell)] = static_cast<CellIndex>(above);
        if (state->board.cell[above] == CELL_EMPTY) state->lines[LineSquareOf(above)] = LINE_TOP;
    } else {
        state->board.colTop[Column(cell)] = CELL_NONE;
    }
}

inline void RemoveCounter(SearchState* state, CellIndex cell) {
    --state->ply;
    --state->counters;
    state->board.cell[cell] = CELL_EMPTY;
    state->pad[PadSquare(cell)] = CELL_EMPTY;
    state->lines[LineSquareOf(cell)] = LINE_TOP;
    state->board.side = state->board.side == 0 ? 1 : 0;
    state->board.colTop[Column(cell)] = cell;
    if (cell >= 7 && state->lines[LineSquareOf(cell - 7)] == LINE_TOP)
        state->lines[LineSquareOf(cell - 7)] = LINE_OPEN;
}

}  // namespace

SearchState* SearchPrepare(const GameBoard* board) {
    SearchSetup(&g_searchState, board);
    return &g_searchState;
}

void SearchSetup(SearchState* state, const GameBoard* board) {
    for (auto& square : state->pad) square = CELL_BORDER;
    for (auto& square : state->lines) square = LINE_BORDER;
    state->counters = 0;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const std::uint16_t value = board->cell[cell];
        state->board.cell[cell] = value;
        state->pad[PadSquare(cell)] = value;
        state->lines[LineSquareOf(cell)] = LineValue(value);
        if (value != CELL_EMPTY) ++state->counters;
    }
    // A column top that is no cell of its column (a damaged record) is taken as a full column,
    // so that no move of the search can reach outside the board.
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        const CellIndex top = board->colTop[column];
        const bool valid = top < BOARD_CELLS && Column(top) == column;
        state->board.colTop[column] = valid ? top : CELL_NONE;
        if (valid && state->board.cell[top] == CELL_EMPTY)
            state->lines[LineSquareOf(top)] = LINE_TOP;
    }
    state->board.side = board->side == 0 ? 0 : 1;
    for (int cell = 0; cell < BOARD_CELLS; ++cell)
        SearchCellThreat(state, static_cast<CellIndex>(cell));
    state->ply = 0;
    state->startTicks = EngineTickCount();
    state->nodes = 1;
}

void SearchCellThreat(SearchState* state, CellIndex cell) {
    const std::uint8_t* square = state->lines + LineSquareOf(cell);
    const std::uint32_t s = AxisScores(square, kLineStep[0]) + AxisScores(square, kLineStep[1]) +
                            AxisScores(square, kLineStep[2]) + AxisScores(square, kLineStep[3]);
    state->threat[0][cell] = RowWeighted(static_cast<int>(s & 0xFFFF), cell);
    state->threat[1][cell] = RowWeighted(static_cast<int>(s >> 16), cell);
}

void SearchCellThreatNoisy(SearchState* state, CellIndex cell) {
    const std::uint8_t* square = state->lines + LineSquareOf(cell);
    int shapes[8];
    for (int d = 0; d < 8; ++d) shapes[d] = DirectionShapeAt(square, kLineStep[d]);
    for (int side = 0; side < 2; ++side) {
        int s = 0;
        for (int axis = 0; axis < 4; ++axis) {
            const DirectionShape& forward = kShapes[shapes[axis]];
            const DirectionShape& backward = kShapes[shapes[axis + 4]];
            const int length = 1 + forward.run[side] + backward.run[side];
            const int subtracted = EngineRand() % 40;
            const int added = EngineRand() % 40;
            s += g_lineScore[length] - subtracted + added;
            if (forward.end[side] + backward.end[side] == 2) {
                const int bonusAdded = EngineRand() % 40;
                const int bonusSubtracted = EngineRand() % 40;
                s += bonusAdded - bonusSubtracted + 16;
            }
        }
        state->threat[side][cell] = RowWeighted(static_cast<std::int16_t>(s), cell);
    }
}

void SearchMakeMove(SearchState* state, CellIndex cell) {
    PlaceCounter(state, cell);
    UpdateNeighbourhood(state, cell, SearchCellThreat);
}

void SearchUnmakeMove(SearchState* state, CellIndex cell) {
    RemoveCounter(state, cell);
    UpdateNeighbourhood(state, cell, SearchCellThreat);
}

void SearchMakeMoveNoisy(SearchState* state, CellIndex cell) {
    PlaceCounter(state, cell);
    UpdateNeighbourhood(state, cell, SearchCellThreatNoisy);
}

void SearchUnmakeMoveNoisy(SearchState* state, CellIndex cell) {
    RemoveCounter(state, cell);
    UpdateNeighbourhood(state, cell, SearchCellThreatNoisy);
}

std::int16_t SearchEvaluate(const SearchState* state) {
    int sum0 = 0, sum1 = 0;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const int empty = state->board.cell[cell] == CELL_EMPTY;
        sum0 += empty * state->threat[0][cell];
        sum1 += empty * state->threat[1][cell];
    }
    // The sums and their difference wrap at 16 bits; only the low 16 bits of the exact integers
    // matter, so summing wider and narrowing once gives the same value.
    const int difference = state->board.side == 0 ? sum0 - sum1 : sum1 - sum0;
    return static_cast<std::int16_t>(difference);
}

int SearchGenerateMoves(const SearchState* state, CellIndex moves[BOARD_COLUMNS]) {
    const std::int16_t* threat = state->threat[state->board.side];
    const std::uint16_t pvMove = state->pv.row[0][state->ply];
    std::int16_t keys[BOARD_COLUMNS];
    int count = 0;
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        const CellIndex top = state->board.colTop[column];
        if (top == CELL_NONE) continue;
        moves[count] = top;
        keys[count] = static_cast<std::int16_t>(threat[top] + (top == pvMove ? 128 : 0));
        ++count;
    }
    // Selection sort, swapping also when the best is already in place: the order of equal keys
    // that results is part of the search's behaviour.
    for (int i = 0; i < count - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < count; ++j)
            if (keys[j] > keys[best]) best = j;
        const CellIndex move = moves[i];
        moves[i] = moves[best];
        moves[best] = move;
        const std::int16_t key = keys[i];
        keys[i] = keys[best];
        keys[best] = key;
    }
    return count;
}

int SearchFree(void* block) { return EngineFreeBlock(block); }
