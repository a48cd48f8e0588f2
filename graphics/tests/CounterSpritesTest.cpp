// The counter sprites at every layout, enlarged counters, move numbers and their font.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/CounterSprites.h"
#include "graphics/QdpFont.h"
#include "graphics/tests/ArtTestSupport.h"
#include "res/resource.h"

namespace {

// Draws counters and move numbers into a 300 x 300 canvas and checks the resulting indices one by
// one, then checks the font class on its own. The fixture loads the sprites and gives the canvas
// their colour table; a test sets a layout, draws, and compares with the sprite or measures the
// changed area. A sprite holds two square faces one above the other, with index 0 as the
// transparent key. Sprites exist at multiples of 6, where layout i has faces of 111 - i pixels. A
// test that draws more than once refills the canvas in between.
constexpr BYTE kFill = 100;  // an artwork colour that no counter face uses in its corners

class CounterSpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        BoardLayout table[BOARD_LAYOUT_COUNT];
        BuildLayoutTable(table);
        sprites_.SetLayoutTable(table);
        sprites_.LoadAll();
        // Needs the sprites loaded, since it takes the colour table from sprite 0. The tests
        // measure with a literal 300, so the canvas size and those numbers must change together.
        PrepareCanvas(canvas_, sprites_.GetSprite(0), 300, 300, kFill);
    }

    // Compares the canvas with a 1:1 keyed copy of one face at (x, y).
    int FaceMismatches(const CDibBitmap& sprite, int n, int face, int x, int y) {
        int wrong = 0;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                // Face 1 begins n rows down: with n = 63 its first row is sprite row 63.
                const BYTE s = PixelAt(sprite, i, face * n + j);
                wrong += PixelAt(canvas_, x + i, y + j) != (s == 0 ? kFill : s);
            }
        return wrong;
    }

    CCounterSprites sprites_;
    CDibCanvas canvas_;
};

TEST_F(CounterSpritesTest, LoadsTheFifteenSpriteLayoutsOnly) {
    // The walk counts the id up by one per sprite, so it relies on the resource ids being
    // consecutive, from the 111-pixel sprite down to the 27-pixel one.
    UINT id = IDB_COUNTERS_111;
    for (int i = 0; i < BOARD_LAYOUT_COUNT; ++i) {
        const CDibBitmap& sprite = sprites_.GetSprite(i);
        if (i % 6 == 0) {
            EXPECT_EQ(id, sprite.GetResourceId()) << i;
            EXPECT_EQ(111 - i, sprite.GetWidth()) << i;
            EXPECT_EQ(2 * (111 - i), sprite.GetHeight()) << i;
            ++id;
        } else {
            // A layout between two multiples of 6 has an empty bitmap, not the nearest sprite.
            EXPECT_EQ(nullptr, sprite.GetSafeHandle()) << i;
        }
    }
    // Ends one past the smallest sprite: 111 - 84 = 27, the fifteenth id counted from layout 0.
    EXPECT_EQ(IDB_COUNTERS_27 + 1u, id);
}

TEST_F(CounterSpritesTest, BothFacesAtEverySpriteLayout) {
    for (int layout = 0; layout < BOARD_LAYOUT_COUNT; layout += 6) {
        SCOPED_TRACE(layout);
        const int n = 111 - layout;
        sprites_.SetLayout(layout);
        for (int face : {0, 1}) {
            canvas_.Fill(kFill);
            // Face 1 is drawn one pixel further right than face 0, and the expected position below
            // moves with it.
            sprites_.DrawCounter(canvas_, 20 + face, 30, face, 0);
            EXPECT_EQ(0, FaceMismatches(sprites_.GetSprite(layout), n, face, 20 + face, 30));
            const RECT area = ChangedArea(canvas_, 300, 300, kFill);
            // Nothing outside the n x n square, and the corners stay transparent.
            EXPECT_GE(area.left, 20 + face);
            EXPECT_LE(area.right, 20 + face + n);
            EXPECT_GE(area.top, 30);
            EXPECT_LE(area.bottom, 30 + n);
            EXPECT_EQ(kFill, PixelAt(canvas_, 20 + face, 30));
        }
    }
}

TEST_F(CounterSpritesTest, LayoutWithoutSpriteDrawsNothing) {
    // 49 is not a multiple of 6, so there is no sprite; Draw reports that with 0.
    sprites_.SetLayout(49);
    EXPECT_EQ(0, sprites_.Draw(canvas_, 10, 10, 0));
    sprites_.SetLayout(89);
    sprites_.DrawCounter(canvas_, 10, 10, 1, 0);
    // The canvas still has the fill from SetUp, so an empty area shows that neither call wrote a
    // pixel.
    const RECT area = ChangedArea(canvas_, 300, 300, kFill);
    EXPECT_GE(area.left, area.right);
}

TEST_F(CounterSpritesTest, EnlargedCounterGrowsFromTheLargestSprite) {
    sprites_.SetLayout(48);  // n = 63
    sprites_.SetFace(1);
    // An enlargement of 4 adds 4 pixels on each side of the size, 63 + 8 = 71, but the corner
    // moves by just 2, so the square spans x 48 to 118 and y 58 to 128.
    ASSERT_EQ(1, sprites_.Draw(canvas_, 50, 60, 4));
    const RECT area = ChangedArea(canvas_, 300, 300, kFill);
    // From (x - 2, y - 2) to (x + 69, y + 69); the round counter nearly touches each side.
    EXPECT_GE(area.left, 48);
    EXPECT_GE(area.top, 58);
    EXPECT_LE(area.right, 119);
    EXPECT_LE(area.bottom, 129);
    // The counter may stop up to six pixels short of the square's right and bottom edges, 119 and
    // 129.
    EXPECT_GT(area.right, 112);
    EXPECT_GT(area.bottom, 122);

    // A negative enlargement draws as with none.
    canvas_.Fill(kFill);
    sprites_.Draw(canvas_, 50, 60, -3);
    EXPECT_EQ(0, FaceMismatches(sprites_.GetSprite(48), 63, 1, 50, 60));
}

TEST_F(CounterSpritesTest, StippledFaceWritesEveryOtherPixel) {
    sprites_.SetLayout(48);  // an odd width: a checkerboard
    // The last argument is the step: with 2, one pixel in two is written.
    ASSERT_EQ(1, sprites_.DrawFace(canvas_, 10, 10, 0, 0, 2));
    const CDibBitmap& sprite = sprites_.GetSprite(48);
    int wrong = 0;
    for (int j = 0; j < 63; ++j)
        for (int i = 0; i < 63; ++i) {
            const BYTE s = PixelAt(sprite, i, j);
            // Counted from the bottom row, left to right: the count of (i, j) is (62 - j) * 63 + i.
            const bool due = ((62 - j) * 63 + i) % 2 == 0;
            // Transparent pixels take part in the count too. The bottom-left pixel has count 0 and
            // is due; the one above it has count 63 and is skipped, which is how the odd width
            // shifts the pattern from row to row.
            wrong += PixelAt(canvas_, 10 + i, 10 + j) != (due && s != 0 ? s : kFill);
        }
    EXPECT_EQ(0, wrong);
}

// Pixels of the canvas that are neither the fill nor the given index.
int OtherColours(const CDibCanvas& canvas, BYTE fill, BYTE ink, int* inked) {
    // The ink must differ from the fill, or untouched pixels would count as inked.
    int other = 0;
    *inked = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            const BYTE p = PixelAt(canvas, x, y);
            *inked += p == ink;
            other += p != fill && p != ink;
        }
    return other;
}

TEST_F(CounterSpritesTest, MoveNumbersInTheFacesColour) {
    sprites_.SetLayout(48);
    struct Case {
        int side;
        BYTE ink;
    };
    // Side 1 is written with index 0, which is a real colour for text although the sprites use it
    // as their transparent key.
    for (const Case c : {Case{1, 0}, Case{0, 255}, Case{2, 255}}) {
        SCOPED_TRACE(c.side);
        canvas_.Fill(kFill);
        sprites_.DrawNumber(canvas_, 40, 40, 42, c.side);
        int inked = 0;
        // Smoothed digit edges would bring in further indices, so this also demands hard-edged
        // text.
        EXPECT_EQ(0, OtherColours(canvas_, kFill, c.ink, &inked));
        EXPECT_GT(inked, 20);
        const RECT area = ChangedArea(canvas_, 300, 300, kFill);
        // The number has to stay inside the 63-pixel cell that starts at (40, 40).
        EXPECT_GE(area.left, 40);
        EXPECT_LE(area.right, 103);
        EXPECT_GE(area.top, 40);
        EXPECT_LE(area.bottom, 103);
        // A font 31 high and 12 wide: digits of about two thirds of that, side by side.
        EXPECT_GE(area.bottom - area.top, 16);
        EXPECT_LE(area.bottom - area.top, 31);
        EXPECT_GE(area.right - area.left, 12);
        EXPECT_LE(area.right - area.left, 30);
    }
}

// Copies the canvas row by row from the top, so that a picture can be kept while the canvas is
// drawn on again.
std::vector<BYTE> Snapshot(const CDibCanvas& canvas) {
    std::vector<BYTE> pixels;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) pixels.push_back(PixelAt(canvas, x, y));
    return pixels;
}

TEST_F(CounterSpritesTest, NumbersShowAtMostThreeDigits) {
    sprites_.SetLayout(48);
    auto drawn = [&](int number) {
        canvas_.Fill(kFill);
        sprites_.DrawNumber(canvas_, 40, 40, number, 0);
        return Snapshot(canvas_);
    };
    const auto seven = drawn(7), fortyTwo = drawn(42), four = drawn(4), threeDigits = drawn(123);
    // 42 differs from 4, so the second digit is really drawn.
    EXPECT_NE(four, fortyTwo);
    EXPECT_NE(seven, four);
    // The first three digits are kept: 1234 looks like 123. The next check shows that the third
    // digit is drawn as well.
    EXPECT_EQ(threeDigits, drawn(1234));
    EXPECT_NE(threeDigits, drawn(12));
}

TEST(QdpFont, SettersChangeTheDescriptionUntilRecreate) {
    CQdpFont font;
    LOGFONT made{};
    // GetObject gives the description that the GDI font was made with, so it tells apart what the
    // setters stored and what the font is.
    ASSERT_NE(0, GetObject(static_cast<HFONT>(font.GetSafeHandle()), sizeof made, &made));
    EXPECT_EQ(10, made.lfHeight);
    EXPECT_EQ(10, made.lfWidth);
    EXPECT_EQ(128, made.lfCharSet);
    EXPECT_EQ(PROOF_QUALITY, made.lfQuality);

    // A setter returns true when the value changes; the font starts at 10 x 10, so this one
    // changes nothing. CSize takes the width first, so (12, 31) is 12 wide and 31 high.
    EXPECT_FALSE(font.SetSize(CSize(10, 10)));
    EXPECT_TRUE(font.SetSize(CSize(12, 31)));
    EXPECT_TRUE(font.SetWeight(FW_BOLD));
    EXPECT_FALSE(font.SetWeight(FW_BOLD));
    GetObject(static_cast<HFONT>(font.GetSafeHandle()), sizeof made, &made);
    // The setters have left the existing font alone: it is still 10 high until Recreate.
    EXPECT_EQ(10, made.lfHeight);

    ASSERT_TRUE(font.Recreate());
    GetObject(static_cast<HFONT>(font.GetSafeHandle()), sizeof made, &made);
    EXPECT_EQ(31, made.lfHeight);
    EXPECT_EQ(12, made.lfWidth);
    EXPECT_EQ(FW_BOLD, made.lfWeight);
    // Recreate keeps the quality that the font began with, so setting it again is no change.
    EXPECT_FALSE(font.SetQuality(PROOF_QUALITY));
    EXPECT_TRUE(font.SetQuality(DRAFT_QUALITY));
}

}  // namespace
