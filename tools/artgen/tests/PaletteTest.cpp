// The shared colour table: static colours where the system keeps them, every colour distinct,
// and rendered colours never landing on the transparent index.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tools/artgen/Palette.h"

namespace art {
namespace {

TEST(ArtPalette, KeepsTheSystemColoursAtBothEnds) {
    const auto& c = sharedPalette().colors();
    EXPECT_EQ(c[0], (Rgb8{0, 0, 0}));
    EXPECT_EQ(c[7], (Rgb8{192, 192, 192}));
    EXPECT_EQ(c[9], (Rgb8{166, 202, 240}));
    EXPECT_EQ(c[246], (Rgb8{255, 251, 240}));
    EXPECT_EQ(c[250], (Rgb8{0, 255, 0}));
    EXPECT_EQ(c[255], (Rgb8{255, 255, 255}));
}

TEST(ArtPalette, HoldsTheMoveListsBrushColourExactly) {
    const auto& c = sharedPalette().colors();
    EXPECT_NE(std::find(c.begin(), c.end(), Rgb8{0x19, 0x69, 0x69}), c.end());
}

TEST(ArtPalette, HasNoTwoEqualColours) {
    std::set<std::array<int, 3>> seen;
    for (const Rgb8& c : sharedPalette().colors()) EXPECT_TRUE(seen.insert({c.r, c.g, c.b}).second);
}

TEST(ArtPalette, RenderedColoursUseOnlyTheArtworksOwnEntries) {
    const Palette& p = sharedPalette();
    for (const Rgb c :
         {Rgb{0, 0, 0}, Rgb{1, 1, 1}, Rgb{0, 1, 0}, Rgb{0.1, 0.3, 0.8}, Rgb{2, -1, 0.5}}) {
        const int i = p.nearest(c);
        EXPECT_GE(i, 10);
        EXPECT_LE(i, 245);
    }
    const int blue = p.nearestIn(ramps::kBoardBlue, Rgb{0, 0, 0});
    EXPECT_EQ(blue, ramps::kBoardBlue.first);
}

}  // namespace
}  // namespace art
