#include <gtest/gtest.h>

#include "graphics/BoardGeometry.h"

namespace {

constexpr int kCell = 63;

TEST(BoardGeometry, CellCornersAtCellSize63) {
    // Origin (10, 20).
    EXPECT_EQ(41, CellToPixel(0, COORD_VIEW, kCell, 10));
    EXPECT_EQ(419, CellToPixel(6, COORD_VIEW, kCell, 10));
    EXPECT_EQ(346, CellToPixel(5, COORD_ART, kCell, 20));
    EXPECT_EQ(51, CellToPixel(0, COORD_VIEW, kCell, 20));
    EXPECT_EQ(0, CellToPixel(3, 0, kCell, 10));
    EXPECT_EQ(0, CellToPixel(3, 3, kCell, 10));
}

TEST(BoardGeometry, ColumnsUnderPointsDivideTowardZero) {
    struct Case {
        int x, mode, column;
    };
    const Case cases[] = {
        {41, COORD_VIEW, 0},  {103, COORD_VIEW, 0},  {104, COORD_VIEW, 1}, {40, COORD_VIEW, 0},
        {-21, COORD_VIEW, 0}, {-22, COORD_VIEW, -1}, {419, COORD_VIEW, 6}, {94, COORD_ART, 1},
        {93, COORD_ART, 0},   {104, 0, 0},           {104, 7, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.column, PixelToCell(c.x, c.mode, kCell, 10)) << c.x << " mode " << c.mode;
}

TEST(BoardGeometry, ArtCopyArguments) {
    // All-zero source: the whole art; both coordinates negative: the origin.
    ArtCopy whole = ResolveArtCopy(0, 0, 0, 0, -1, -1, 504, 472, 10, 20);
    EXPECT_EQ(0, whole.source.left);
    EXPECT_EQ(0, whole.source.top);
    EXPECT_EQ(504, whole.source.right);
    EXPECT_EQ(472, whole.source.bottom);
    EXPECT_EQ(10, whole.destX);
    EXPECT_EQ(20, whole.destY);
    // One negative coordinate is taken as it stands.
    ArtCopy part = ResolveArtCopy(5, 6, 7, 8, -1, 5, 504, 472, 10, 20);
    EXPECT_EQ(5, part.source.left);
    EXPECT_EQ(6, part.source.top);
    EXPECT_EQ(12, part.source.right);
    EXPECT_EQ(14, part.source.bottom);
    EXPECT_EQ(-1, part.destX);
    EXPECT_EQ(5, part.destY);
}

TEST(BoardGeometry, BackLayerLift) {
    EXPECT_EQ(10, BackLift(63));
    EXPECT_EQ(18, BackLift(111));
    EXPECT_EQ(3, BackLift(22));
}

TEST(BoardGeometry, FrontColumnNearTheTop) {
    // Art y -10 at n = 63: the column's 63 x 53 strip from art y 0, drawn 10 lower.
    ArtCopy strip = FrontColumnCopy(2, -10, 100, 200, kCell);
    EXPECT_EQ(31 + 2 * 63, strip.source.left);
    EXPECT_EQ(0, strip.source.top);
    EXPECT_EQ(31 + 3 * 63, strip.source.right);
    EXPECT_EQ(53, strip.source.bottom);
    EXPECT_EQ(100, strip.destX);
    EXPECT_EQ(210, strip.destY);
    // Inside the art the whole square is taken where it is.
    ArtCopy inside = FrontColumnCopy(0, 40, 100, 200, kCell);
    EXPECT_EQ(40, inside.source.top);
    EXPECT_EQ(103, inside.source.bottom);
    EXPECT_EQ(200, inside.destY);
    // At -63 or above nothing is left to copy.
    for (int artY : {-63, -64, -200}) {
        ArtCopy gone = FrontColumnCopy(0, artY, 100, 200, kCell);
        EXPECT_LE(gone.source.bottom, gone.source.top) << artY;
    }
}

}  // namespace
