// The board art: loading, switching layouts, the style, the layers' places and the
// geometry through the current layout.
#include <gtest/gtest.h>

#include <set>

#include "graphics/BoardArt.h"
#include "graphics/tests/ArtTestSupport.h"
#include "res/resource.h"

namespace {

// Checks the board's front and back pictures by reading colour indices straight from the bitmaps
// and comparing them with art that the fixture loads itself. The fixture hands over the layout
// table and loads the art; a test then picks a layout and looks at sizes, handles, coordinates or
// drawn pixels. The sizes follow a cell of 111 - i pixels at layout i, so layout 48, used by the
// drawing tests, has n = 63. Drawing goes into a canvas that has the art's colour table and is
// filled with kFill, so an untouched pixel still reads 100.
constexpr BYTE kFill = 100;

class BoardArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildLayoutTable(table_);
        art_.SetLayoutTable(table_);
        art_.LoadArt();
        // A separate unscaled copy of the art, so that a layout or style change in art_ cannot
        // alter what the tests compare with.
        native_front_.LoadBitmap(IDB_BOARD_FRONT);
        native_back_.LoadBitmap(IDB_BOARD_BACK);
    }

    static CSize SizeOf(const CDibBitmap& b) { return CSize(b.GetWidth(), b.GetHeight()); }

    // Declared before art_, so it is destroyed after it and outlives it.
    BoardLayout table_[BOARD_LAYOUT_COUNT];
    CBoardArt art_;
    CDibBitmap native_front_;
    CDibBitmap native_back_;
};

// Counts the pixels whose index differs, over the size of the canvas. The art must be at least
// that large, and an empty canvas gives 0, so callers check the size as well.
int CanvasMismatches(const CDibBitmap& canvas, const CDibBitmap& art) {
    int wrong = 0;
    for (int y = 0; y < canvas.GetHeight(); ++y)
        for (int x = 0; x < canvas.GetWidth(); ++x)
            wrong += PixelAt(canvas, x, y) != PixelAt(art, x, y);
    return wrong;
}

// Collects the distinct indices of a picture, which can be compared even when scaling has moved
// the pixels.
std::set<BYTE> IndicesOf(const CDibBitmap& b) {
    std::set<BYTE> used;
    for (int y = 0; y < b.GetHeight(); ++y)
        for (int x = 0; x < b.GetWidth(); ++x) used.insert(PixelAt(b, x, y));
    return used;
}

// No layout has been set here: after LoadArt both canvases show the native pair, which sits in
// slot 0.
TEST_F(BoardArtTest, LoadArtFillsBothCanvasesAtTheNativeSize) {
    EXPECT_EQ(CSize(888, 832), SizeOf(art_.GetFront()));
    EXPECT_EQ(CSize(888, 832), SizeOf(art_.GetBack()));
    EXPECT_EQ(0, CanvasMismatches(art_.GetFront(), native_front_));
    EXPECT_EQ(0, CanvasMismatches(art_.GetBack(), native_back_));
    EXPECT_NE(nullptr, art_.GetFrontBitmap(0));
    EXPECT_NE(nullptr, art_.GetBackBitmap(0));
}

TEST_F(BoardArtTest, SwitchingLayoutsKeepsOneScaledPair) {
    art_.SetLayout(6);
    // The native 888 x 832 scaled by 105 / 111: 840 exactly, and 787.03 cut to 787.
    EXPECT_EQ(CSize(840, 787), SizeOf(art_.GetFront()));
    ASSERT_NE(nullptr, art_.GetFrontBitmap(6));
    HBITMAP six = art_.GetFrontBitmap(6);
    // Setting the current layout again must keep the pair, so the handle has to stay the same.
    art_.SetLayout(6);
    EXPECT_EQ(six, art_.GetFrontBitmap(6));

    art_.SetLayout(12);
    // Moving on to layout 12 empties slot 6, so scaled pairs do not pile up as the layout changes.
    EXPECT_EQ(nullptr, art_.GetFrontBitmap(6));
    EXPECT_EQ(nullptr, art_.GetBackBitmap(6));
    ASSERT_NE(nullptr, art_.GetFrontBitmap(12));
    ASSERT_NE(nullptr, art_.GetBackBitmap(12));
    EXPECT_EQ(CSize(792, 742), SizeOf(art_.GetFront()));
    EXPECT_EQ(CSize(792, 742), SizeOf(art_.GetBack()));
    // Scaling moved indices, it did not match colours: every index of the scaled pictures
    // is one of the native art's.
    const std::set<BYTE> front = IndicesOf(native_front_), back = IndicesOf(native_back_);
    for (BYTE i : IndicesOf(art_.GetFront())) EXPECT_TRUE(front.count(i)) << int(i);
    for (BYTE i : IndicesOf(art_.GetBack())) EXPECT_TRUE(back.count(i)) << int(i);
    // The native pair stays throughout.
    EXPECT_NE(nullptr, art_.GetFrontBitmap(0));

    // Back at layout 0 the scaled pair goes, and the canvases must match the native art pixel for
    // pixel, which shows that the scaling worked on a copy.
    art_.SetLayout(0);
    EXPECT_EQ(nullptr, art_.GetFrontBitmap(12));
    EXPECT_EQ(CSize(888, 832), SizeOf(art_.GetFront()));
    EXPECT_EQ(0, CanvasMismatches(art_.GetFront(), native_front_));
    EXPECT_EQ(0, CanvasMismatches(art_.GetBack(), native_back_));
}

TEST_F(BoardArtTest, StyleChangeShowsTheSamePicture) {
    art_.SetStyle(1);
    EXPECT_EQ(1, art_.GetStyle());
    EXPECT_EQ(0, CanvasMismatches(art_.GetFront(), native_front_));
    EXPECT_EQ(0, CanvasMismatches(art_.GetBack(), native_back_));

    art_.SetLayout(30);
    HBITMAP before = art_.GetFrontBitmap(30);
    const std::set<BYTE> scaled = IndicesOf(art_.GetFront());
    // Style 1 is already set, so this call must leave the scaled pair alone.
    art_.SetStyle(1);
    EXPECT_EQ(before, art_.GetFrontBitmap(30));
    // A real change of style. The test does not ask for the same handle, just for a pair in slot
    // 30 with the same indices and size.
    art_.SetStyle(0);
    ASSERT_NE(nullptr, art_.GetFrontBitmap(30));
    EXPECT_EQ(scaled, IndicesOf(art_.GetFront()));
    EXPECT_EQ(CSize(648, 607), SizeOf(art_.GetFront()));
}

TEST_F(BoardArtTest, GeometryAtCellSize63) {
    art_.SetLayout(48);
    art_.SetOrigin(10, 20);
    // Origin 10 plus the 31-pixel margin of the art gives 41 for column 0; column 6 lies 6 * 63 =
    // 378 further, at 419.
    EXPECT_EQ(41, art_.ColumnToX(0, COORD_VIEW));
    EXPECT_EQ(419, art_.ColumnToX(6, COORD_VIEW));
    // In art coordinates the origin is left out: 31 + 5 * 63 = 346.
    EXPECT_EQ(346, art_.RowToY(5, COORD_ART));
    // Column 0 covers x 41 to 103, so 104 is the first pixel of column 1. At -22, 63 pixels left
    // of column 0, the result is -1 and is not clamped to 0.
    EXPECT_EQ(0, art_.XToColumn(103, COORD_VIEW));
    EXPECT_EQ(1, art_.XToColumn(104, COORD_VIEW));
    EXPECT_EQ(-1, art_.XToColumn(-22, COORD_VIEW));
    // With 3 as the coordinate kind the answer is 0, where both the view and the art reckoning
    // would give row 7.
    EXPECT_EQ(0, art_.YToRow(500, 3));
}

// Where a layer lands: the canvas pixel over art pixel (ax, ay) for a draw at (x, y).
TEST_F(BoardArtTest, LayersLandWhereAsked) {
    art_.SetLayout(48);  // n = 63: the back layer goes 10 pixels higher
    art_.SetOrigin(10, 20);
    CDibCanvas frame;
    PrepareCanvas(frame, native_front_, 560, 520, kFill);

    auto expectLayer = [&](const CDibBitmap& layer, int x, int y) {
        int checked = 0, wrong = 0;
        for (int ay = 20; ay < 400; ay += 7)
            for (int ax = 0; ax < 500; ax += 5) {
                const BYTE s = PixelAt(layer, ax, ay);
                // Index 0 is the transparent key: nothing is drawn there, so the frame holds no
                // copy to compare.
                if (s == 0) continue;
                ++checked;
                wrong += PixelAt(frame, x + ax, y + ay) != s;
            }
        // Without this a layer that read as all zeros would pass with nothing compared.
        EXPECT_GT(checked, 100);
        EXPECT_EQ(0, wrong);
    };

    ASSERT_EQ(1, art_.DrawBack(frame, 0, 0, 0, 0, -1, -1));
    expectLayer(art_.GetBack(), 10, 10);
    frame.Fill(kFill);
    ASSERT_EQ(1, art_.DrawFront(frame, 0, 0, 0, 0, -1, -1));
    expectLayer(art_.GetFront(), 10, 20);
    frame.Fill(kFill);
    // The pair -1, -1 stands for the origin, but -1 beside another value is a plain coordinate, so
    // this draw lands at x = -1.
    ASSERT_EQ(1, art_.DrawFront(frame, 0, 0, 0, 0, -1, 5));
    expectLayer(art_.GetFront(), -1, 5);
    // The holes of the front panel leave the frame as it was.
    frame.Fill(kFill);
    art_.DrawFront(frame, 0, 0, 0, 0, -1, -1);
    // Half a cell, 31 pixels, in from the corner of column 3, row 2 gives the middle of the hole:
    // (261, 208).
    const int holeX = art_.ColumnToX(3, COORD_VIEW) + 31, holeY = art_.RowToY(2, COORD_VIEW) + 31;
    EXPECT_EQ(kFill, PixelAt(frame, holeX, holeY));
}

TEST_F(BoardArtTest, FrontColumnNearTheTop) {
    art_.SetLayout(48);
    CDibCanvas frame;
    PrepareCanvas(frame, native_front_, 300, 300, kFill);
    // The column's square would start 10 pixels above the art. Those rows have no source, so 63 -
    // 10 = 53 rows remain and land at y 110 to 162.
    ASSERT_EQ(1, art_.DrawFrontColumn(frame, 2, -10, 100, 100));
    const RECT area = ChangedArea(frame, 300, 300, kFill);
    // The 63 x 53 strip from art y 0, ten pixels lower.
    EXPECT_GE(area.top, 110);
    EXPECT_LE(area.bottom, 163);
    EXPECT_GE(area.left, 100);
    EXPECT_LE(area.right, 163);
    int wrong = 0;
    for (int j = 0; j < 53; ++j)
        for (int i = 0; i < 63; ++i) {
            // Column 2 starts at art x 31 + 2 * 63 = 157. Where the strip has index 0 the fill
            // must show through.
            const BYTE s = PixelAt(art_.GetFront(), 31 + 2 * 63 + i, j);
            wrong += PixelAt(frame, 100 + i, 110 + j) != (s == 0 ? kFill : s);
        }
    EXPECT_EQ(0, wrong);

    frame.Fill(kFill);
    // At -63 or higher up the whole square lies above the art, so nothing is left to draw and the
    // result is 0.
    EXPECT_EQ(0, art_.DrawFrontColumn(frame, 2, -63, 100, 100));
    EXPECT_EQ(0, art_.DrawFrontColumn(frame, 2, -80, 100, 100));
    const RECT none = ChangedArea(frame, 300, 300, kFill);
    // ChangedArea starts from left 300 and right 0 and leaves them so when no pixel differs.
    EXPECT_GE(none.left, none.right);
}

TEST_F(BoardArtTest, BlitFrontCellCopiesTheCellSquareUnkeyed) {
    art_.SetLayout(48);
    CDibCanvas target;
    // The shared colour table lets the platform's copy keep the indices as they are.
    PrepareCanvas(target, native_front_, 100, 100, kFill);
    {
        const CScreenDC screen;
        CMemoryDCScope dc(screen.Handle());
        dc.Select(target.GetSafeHandle());
        ASSERT_TRUE(art_.BlitFrontCell(dc.Handle(), 2, 1, 5, 7));
    }
    // Index 0 gets no special case here: the cell is copied whole, holes included. Column 2, row 1
    // starts at art (157, 94).
    int wrong = 0;
    for (int j = 0; j < 63; ++j)
        for (int i = 0; i < 63; ++i)
            wrong += PixelAt(target, 5 + i, 7 + j) !=
                     PixelAt(art_.GetFront(), 31 + 126 + i, 31 + 63 + j);
    EXPECT_EQ(0, wrong);
    // The square covers x 5 to 67 and y 7 to 69, so these two pixels lie just outside its left and
    // bottom edges.
    EXPECT_EQ(kFill, PixelAt(target, 4, 7));
    EXPECT_EQ(kFill, PixelAt(target, 5, 70));
}

}  // namespace
