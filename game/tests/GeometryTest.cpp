#include <gtest/gtest.h>

#include "game/LayoutChoice.h"
#include "game/DropPath.h"

namespace {

struct ViewCase {
    int width;
    int height;
    int layout;
    int cellSize;
    int originX;
    int originY;
};

class LayoutChoice : public testing::TestWithParam<ViewCase> {};

TEST_P(LayoutChoice, PicksTheLargestSpriteLayoutTheViewStrictlyExceeds) {
    BoardLayout table[BOARD_LAYOUT_COUNT];
    BuildLayoutTable(table);
    const ViewCase& c = GetParam();
    const int i = ChooseLayout(table, c.width, c.height);
    EXPECT_EQ(i, c.layout);
    EXPECT_EQ(table[i].nCellSize, c.cellSize);
    const BoardOrigin o = CenteredOrigin(table[i], c.width, c.height);
    EXPECT_EQ(o.x, c.originX);
    EXPECT_EQ(o.y, c.originY);
}

INSTANTIATE_TEST_SUITE_P(
    ViewSizes, LayoutChoice,
    testing::Values(ViewCase{778, 833, 0, 111, -55, 0},   // both tests strict: just fits
                    ViewCase{777, 833, 6, 105, -31, 23},  // misses entry 0 on the width
                    ViewCase{1000, 832, 6, 105, 80, 22},  // ... and on the height
                    ViewCase{150, 150, 89, 22, -13, -7},  // nothing fits: cell size 22
                    ViewCase{800, 700, 18, 93, 28, 1},
                    ViewCase{800, 800, 6, 105, -20, 6},  // 800 wide at entry 6
                    ViewCase{190, 203, 84, 27, -13, 0}, ViewCase{189, 203, 89, 22, 6, 19}));

TEST(DropPath, FallsFasterEveryFrameAndLandsOnTarget) {
    // Row 5 with the board origin at y = 24 and cell size 105: 24 + 52 + 525.
    const std::vector<int> expected = {0, 0, 2, 8, 19, 36, 61, 95, 139, 195, 265, 349, 449, 567};
    EXPECT_EQ(DropFrameHeights(601), expected);  // 14 falling frames, the landing is the 15th
    EXPECT_EQ(DropFrameHeights(1), (std::vector<int>{0, 0}));
    EXPECT_TRUE(DropFrameHeights(0).empty());  // drawn at once at its row
    EXPECT_TRUE(DropFrameHeights(-5).empty());
}

}  // namespace
