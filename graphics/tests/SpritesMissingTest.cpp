// Loading the sprites from a module that holds only the first two: the loading stops at the
// third with the framework's message, and the two loaded stay.
#include <gtest/gtest.h>

#include "graphics/CounterSprites.h"
#include "graphics/tests/MessageBoxWatch.h"

namespace {

TEST(SpritesMissing, LoadingStopsAtTheFirstMissingSpriteWithAMessage) {
    BoardLayout table[BOARD_LAYOUT_COUNT];
    BuildLayoutTable(table);
    CCounterSprites sprites;
    sprites.SetLayoutTable(table);
    MessageBoxWatch boxes;
    ASSERT_TRUE(boxes.Active());
    sprites.LoadAll();
    EXPECT_EQ(1, boxes.Count());
    EXPECT_EQ("A required resource was unavailable.", boxes.TakeText());
    EXPECT_EQ(111, sprites.GetSprite(0).GetWidth());
    EXPECT_EQ(105, sprites.GetSprite(6).GetWidth());
    for (int i = 12; i < BOARD_LAYOUT_COUNT; i += 6)
        EXPECT_EQ(nullptr, sprites.GetSprite(i).GetSafeHandle()) << i;

    // Counters of the sizes not loaded do not appear.
    CDibCanvas canvas;
    canvas.SetSize(CSize(60, 60));
    sprites.SetLayout(12);
    EXPECT_EQ(0, sprites.Draw(canvas, 0, 0, 0));
}

}  // namespace
