/*
 * Builds the whole layout table afresh in each test and checks it from two sides: chosen rows
 * field by field, then the spacing of the entries that have sprites.
 */
#include <gtest/gtest.h>

#include "graphics/BoardLayout.h"

namespace {

TEST(LayoutTable, TellingRows) {
    BoardLayout table[BOARD_LAYOUT_COUNT];
    BuildLayoutTable(table);
    struct Row {
        int entry;
        BoardLayout want;
    };
    // In these rows the cell size is 111 less the entry number, and the extents are 7, 7.5 and 8
    // cells rounded down: 111 gives 777, 832 and 888.
    const Row rows[] = {
        {0, {777, 832, 888, 832, 111, 1, 1}}, {1, {770, 825, 880, 825, 110, 0, 0}},
        {6, {735, 787, 840, 787, 105, 0, 1}}, {84, {189, 202, 216, 202, 27, 0, 1}},
        {89, {154, 165, 176, 165, 22, 0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.entry);
        const BoardLayout& got = table[r.entry];
        EXPECT_EQ(r.want.nMinWidth, got.nMinWidth);
        EXPECT_EQ(r.want.nMinHeight, got.nMinHeight);
        EXPECT_EQ(r.want.nBoardWidth, got.nBoardWidth);
        EXPECT_EQ(r.want.nBoardHeight, got.nBoardHeight);
        EXPECT_EQ(r.want.nCellSize, got.nCellSize);
        EXPECT_EQ(r.want.bNative, got.bNative);
        EXPECT_EQ(r.want.bHasSprite, got.bHasSprite);
    }
}

TEST(LayoutTable, FifteenSpriteSizesFrom111To27) {
    BoardLayout table[BOARD_LAYOUT_COUNT];
    BuildLayoutTable(table);
    int sprites = 0;
    for (int i = 0; i < BOARD_LAYOUT_COUNT; ++i) {
        if (table[i].bHasSprite) {
            // The running count predicts the size: the third sprite entry, met with sprites at 2,
            // must have cells of 99.
            EXPECT_EQ(111 - 6 * sprites, table[i].nCellSize);
            ++sprites;
        }
    }
    EXPECT_EQ(15, sprites);
    EXPECT_EQ(22, table[BOARD_LAYOUT_COUNT - 1].nCellSize);
}

}  // namespace
