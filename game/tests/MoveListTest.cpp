/*
 * Checks the move list through plain calls, with no window or game object. A list is filled by
 * Add, its position is moved by SetPosition, Back and Forward, and a board is rebuilt on demand by
 * ReplayBoard from the moves before the position. Position and count are separate: stepping
 * changes the first alone, while adding a move sets both. The last test fixes the byte image that
 * saving and loading rely on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "game/MoveList.h"

namespace {

// Fills the bottom row from left to right, then the row above: i = 0 gives cell 35, i = 6 gives 41
// and i = 7 gives 28. The position is set last because Add moves it to the end.
CMoveList ListAt(int count, int position) {
    CMoveList list;
    for (int i = 0; i < count; ++i) list.Add(static_cast<CellIndex>(35 + i % 7 - 7 * (i / 7)));
    list.SetPosition(position);
    return list;
}

struct StepCase {
    int count;
    int position;
    int mode;
    bool canBack;
    int afterBack;
    bool canForward;
    int afterForward;
};

class MoveListSteps : public testing::TestWithParam<StepCase> {};

// Back and Forward are run on copies, even where CanBack or CanForward says no, so a refused step
// must leave the position unchanged. The count must survive both directions.
TEST_P(MoveListSteps, StepsOnlyWhereTheTestsAllowIt) {
    const StepCase& c = GetParam();
    CMoveList list = ListAt(c.count, c.position);
    EXPECT_EQ(list.CanBack(c.mode), c.canBack);
    EXPECT_EQ(list.CanForward(c.mode), c.canForward);
    CMoveList back = list;
    back.Back(c.mode);
    EXPECT_EQ(back.GetPosition(), c.afterBack);
    CMoveList forward = list;
    forward.Forward(c.mode);
    EXPECT_EQ(forward.GetPosition(), c.afterForward);
    EXPECT_EQ(back.GetCount(), c.count);
    EXPECT_EQ(forward.GetCount(), c.count);
}

// Mode 0 steps by one move and mode 1 by two. A step of two needs two moves on that side: at
// position 1 of 3 going back is refused, and at position 2 of 3 going forward is refused, rather
// than moving by one.
INSTANTIATE_TEST_SUITE_P(
    BothModes, MoveListSteps,
    testing::Values(
        // count, position, mode: can back, after back, can forward, after
        StepCase{0, 0, 0, false, 0, false, 0}, StepCase{0, 0, 1, false, 0, false, 0},
        StepCase{3, 1, 0, true, 0, true, 2}, StepCase{3, 1, 1, false, 1, true, 3},
        StepCase{3, 2, 0, true, 1, true, 3}, StepCase{3, 2, 1, true, 0, false, 2},
        StepCase{3, 3, 0, true, 2, false, 3}, StepCase{3, 3, 1, true, 1, false, 3},
        StepCase{6, 4, 1, true, 2, true, 6}, StepCase{6, 0, 1, false, 0, true, 2}));

TEST(MoveList, AddAfterStepBackCutsTheHistory) {
    CMoveList list = ListAt(5, 2);
    list.Add(20);
    EXPECT_EQ(list.GetPosition(), 3);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetMove(2), 20);
    EXPECT_TRUE(list.CanBack(0));
    EXPECT_FALSE(list.CanForward(0));
}

TEST(MoveList, ReplayRebuildsSidesAndColumnTops) {
    CMoveList list;
    for (CellIndex c : {38, 39, 32}) list.Add(c);  // D1, E1, E2
    const GameBoard* board = list.ReplayBoard();
    EXPECT_EQ(board->cell[38], 0);
    EXPECT_EQ(board->cell[39], 1);
    EXPECT_EQ(board->cell[32], 0);
    // Each top is the cell the next counter in that column would take, seven less per counter:
    // column 3 goes from 38 to 31, column 4 from 39 past 32 to 25.
    const CellIndex tops[7] = {35, 36, 37, 31, 25, 40, 41};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(board->colTop[c], tops[c]) << "column " << c;
    EXPECT_EQ(board->side, 1);

    list.SetPosition(0);
    board = list.ReplayBoard();
    for (int i = 0; i < BOARD_CELLS; ++i) EXPECT_EQ(board->cell[i], CELL_EMPTY);
    EXPECT_EQ(board->side, 0);
}

TEST(MoveList, ImageLayoutAndRoundTripKeepStaleEntries) {
    CMoveList list = ListAt(5, 5);
    list.SetPosition(2);
    list.Add(9);  // cut to 3 moves; entries 3 and 4 keep their old cells
    list.Back(0);
    list.ReplayBoard();
    std::uint8_t image[CMoveList::IMAGE_SIZE];
    list.WriteImage(image);
    // Four fixed bytes, then position 2 and count 3 as little-endian 32-bit values. The moves
    // follow from byte 12, two bytes each.
    const std::uint8_t head[12] = {0x5C, 0x58, 0x48, 0x00, 2, 0, 0, 0, 3, 0, 0, 0};
    EXPECT_EQ(std::memcmp(image, head, sizeof head), 0);
    EXPECT_EQ(image[12 + 2 * 2], 9);
    EXPECT_EQ(image[12 + 2 * 3], 38);  // stale entry beyond the count
    EXPECT_EQ(image[562], 0);          // replay board: side 0 to move after two moves

    std::uint8_t junk[CMoveList::IMAGE_SIZE];
    // Filling the list with junk first means that a field ReadImage failed to overwrite would show
    // up as a difference in the final comparison.
    std::memset(junk, 0xA5, sizeof junk);
    CMoveList other;
    other.ReadImage(junk);
    other.ReadImage(image);
    EXPECT_EQ(other.GetPosition(), 2);
    EXPECT_EQ(other.GetCount(), 3);
    std::uint8_t again[CMoveList::IMAGE_SIZE];
    other.WriteImage(again);
    EXPECT_EQ(std::memcmp(image, again, sizeof image), 0);
}

}  // namespace
