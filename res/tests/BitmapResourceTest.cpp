// The bitmaps in the program's resources: sizes, the one colour table of all board artwork,
// and the transparent index exactly where the board's holes, its surroundings and the space
// around the counters are.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

#include "res/resource.h"
#include "tools/artgen/BoardShape.h"

namespace {

// A view into the mapped resource that owns nothing, so copies are cheap and nothing is freed. All
// three pointers stay null when the resource is missing, which is why callers assert the header
// before using width, height or pixels.
struct Packed {
    const BITMAPINFOHEADER* header = nullptr;
    const RGBQUAD* colors = nullptr;
    const BYTE* bits = nullptr;
    int width() const { return header->biWidth; }
    int height() const { return header->biHeight; }
    // Pixel (x, y) counted from the top, of an 8-bit bottom-up bitmap.
    BYTE at(int x, int y) const { return bits[(height() - 1 - y) * ((width() + 3) & ~3) + x]; }
};

// Searches the running module, which the null handle stands for, and sets the pointers by walking
// the packed layout: header, colour table, then pixels. An unknown id returns the empty view
// instead of failing here.
Packed Load(UINT id) {
    Packed p;
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    if (!found) return p;
    const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
    p.header = reinterpret_cast<const BITMAPINFOHEADER*>(data);
    // The table is taken at full length for its depth, without reading biClrUsed. An 8-bit bitmap
    // with a 40-byte header thus has its pixels at 40 + 4 * 256 = 1064; a shortened table would
    // shift every pixel read.
    const int entries = p.header->biBitCount == 8 ? 256 : p.header->biBitCount == 4 ? 16 : 0;
    p.colors = reinterpret_cast<const RGBQUAD*>(data + p.header->biSize);
    p.bits = data + p.header->biSize + 4 * entries;
    return p;
}

struct Expected {
    UINT id;
    int width, height, bits;
};

constexpr Expected kBitmaps[] = {
    {IDB_TOOLBAR, 256, 30, 4},      {IDB_WHITE_TURN, 144, 144, 8}, {IDB_BLACK_TURN, 144, 144, 8},
    {IDB_BOARD_FRONT, 892, 839, 8}, {IDB_COMPUTER, 144, 144, 8},   {IDB_HUMAN, 144, 144, 8},
    {IDB_SPLASH, 640, 480, 8},      {IDB_REMOTE, 144, 144, 8},     {IDB_BANNER, 288, 125, 8},
    {IDB_BACKGROUND, 100, 100, 8},  {IDB_BOARD_BACK, 892, 839, 8}, {IDB_BLANK, 100, 100, 8},
};

// Relies on the counter ids being consecutive, from largest to smallest in steps of 6: offset 0
// gives 111, offset 1 gives 105 and offset 15 gives 21.
int CounterSize(UINT id) { return 111 - 6 * static_cast<int>(id - IDB_COUNTERS_111); }

TEST(ArtBitmaps, HaveTheirSizesAndDepths) {
    for (const Expected& e : kBitmaps) {
        const Packed p = Load(e.id);
        ASSERT_NE(p.header, nullptr) << "bitmap " << e.id;
        EXPECT_EQ(p.header->biSize, 40u) << e.id;
        EXPECT_EQ(std::make_tuple(p.width(), p.height(), int(p.header->biBitCount)),
                  std::make_tuple(e.width, e.height, e.bits))
            << "bitmap " << e.id;
        // Rows must be uncompressed, because Packed::at computes a pixel's address from its row
        // and column alone.
        EXPECT_EQ(p.header->biCompression, static_cast<DWORD>(BI_RGB)) << e.id;
    }
    for (UINT id = IDB_COUNTERS_111; id <= IDB_COUNTERS_21; ++id) {
        const Packed p = Load(id);
        ASSERT_NE(p.header, nullptr) << "counters " << id;
        const int n = CounterSize(id);
        // Twice as high as wide: the two faces of a counter are stacked in one bitmap.
        EXPECT_EQ(std::make_tuple(p.width(), p.height(), int(p.header->biBitCount)),
                  std::make_tuple(n, 2 * n, 8))
            << "counters " << id;
    }
}

TEST(ArtBitmaps, AllArtworkCarriesTheTilesColourTable) {
    const Packed tile = Load(IDB_BACKGROUND);
    ASSERT_NE(tile.header, nullptr);
    // The toolbar is left out: at 4 bits it has only 16 colours, so comparing 1024 bytes would run
    // on into its pixels.
    std::set<UINT> ids{IDB_BOARD_FRONT, IDB_BOARD_BACK, IDB_BLANK,  IDB_WHITE_TURN, IDB_BLACK_TURN,
                       IDB_COMPUTER,    IDB_HUMAN,      IDB_REMOTE, IDB_BANNER,     IDB_SPLASH};
    for (UINT id = IDB_COUNTERS_111; id <= IDB_COUNTERS_21; ++id) ids.insert(id);
    for (const UINT id : ids) {
        const Packed p = Load(id);
        ASSERT_NE(p.header, nullptr) << id;
        // 1024 bytes are 256 entries of 4 bytes, so order and reserved bytes must match as well as
        // colours.
        EXPECT_EQ(std::memcmp(p.colors, tile.colors, 1024), 0) << "colour table of bitmap " << id;
    }
}

// Looks at one bitmap only, since the previous test holds the other artwork to the same table.
TEST(ArtBitmaps, TheColourTableHoldsTheStaticColoursAndNoTwoAlike) {
    const Packed tile = Load(IDB_BACKGROUND);
    ASSERT_NE(tile.header, nullptr);
    // The twenty colours the system reserves, at the ends of the table.
    const COLORREF statics[20] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
        RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
        RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
    std::set<COLORREF> seen;
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD q = tile.colors[i];
        const COLORREF c = RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
        // The insertion fails when the colour is already in the set, so the message names the
        // later of two equal entries.
        EXPECT_TRUE(seen.insert(c).second) << "entry " << i << " repeats a colour";
        EXPECT_EQ(q.rgbReserved, 0) << i;
        if (i < 10) {
            EXPECT_EQ(c, statics[i]) << "entry " << i;
        } else if (i >= 246) {
            // The last ten entries map to the second half of the list: entry 246 is compared with
            // statics[10] and entry 255 with statics[19].
            EXPECT_EQ(c, statics[i - 236]) << "entry " << i;
        }
    }
}

// Index 0 must be where the shape is not, and nowhere else; within a pixel of the outline
// either is allowed (the outline is smoothed there).
template <class Distance>
void ExpectTransparentOutside(const Packed& p, int x0, int y0, int w, int h, Distance distance,
                              const char* what) {
    // Counts every wrong pixel but describes only the first five, so a shifted picture doesn't
    // bury the log under thousands of failures.
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Measured at the pixel's centre, in coordinates local to the part that starts at (x0,
            // y0). The distance is positive outside the shape and negative inside: 1.5 demands
            // index 0, -1.5 forbids it, and 0.4 accepts either.
            const double d = distance(x + 0.5, y + 0.5);
            const bool transparent = p.at(x0 + x, y0 + y) == 0;
            if ((d > 1.0 && !transparent) || (d < -1.0 && transparent)) {
                if (++wrong <= 5) {
                    ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") distance " << d;
                }
            }
        }
    EXPECT_EQ(wrong, 0) << what;
}

TEST(ArtBitmaps, BoardArtIsTransparentInItsHolesAndAroundItsPanels) {
    using namespace art::board;
    const Packed front = Load(IDB_BOARD_FRONT), back = Load(IDB_BOARD_BACK);
    ASSERT_NE(front.header, nullptr);
    ASSERT_NE(back.header, nullptr);
    ExpectTransparentOutside(front, 0, 0, kBitmapWidth, kBitmapHeight, frontDistance, "front art");
    ExpectTransparentOutside(back, 0, 0, kBitmapWidth, kBitmapHeight, backDistance, "back art");
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // The centre is truncated to a whole pixel, which is precise enough for a point deep
            // inside a hole.
            const int x = static_cast<int>(holeCentreX(c)), y = static_cast<int>(holeCentreY(r));
            EXPECT_EQ(front.at(x, y), 0) << "front hole " << c << "," << r;
            EXPECT_EQ(back.at(x, y), 0) << "back hole " << c << "," << r;
        }
    // Beyond the 888 x 832 that the game uses, nothing but index 0.
    for (const Packed* p : {&front, &back})
        for (int y = 0; y < kBitmapHeight; ++y)
            for (int x = 0; x < kBitmapWidth; ++x)
                if (x >= kArtWidth || y >= kArtHeight) {
                    // An assertion, unlike the expectations above, ends the test at the first
                    // stray pixel.
                    ASSERT_EQ(p->at(x, y), 0) << x << "," << y;
                }
    // The back art is wider than the front and reaches the bottom of the art.
    EXPECT_NE(back.at(4, 400), 0);
    // The same pixel near the left edge is painted on the back and empty on the front, which shows
    // the difference in width.
    EXPECT_EQ(front.at(4, 400), 0);
    EXPECT_NE(back.at(444, kArtHeight - 2), 0);
}

TEST(ArtBitmaps, CountersAreDiscsWithIndexZeroOnlyAroundThem) {
    for (UINT id = IDB_COUNTERS_111; id <= IDB_COUNTERS_21; ++id) {
        const Packed p = Load(id);
        ASSERT_NE(p.header, nullptr) << id;
        const int n = CounterSize(id);
        // The radius is a fixed share of the cell, so one constant serves all the sizes.
        const double r = n * art::board::kCounterRadiusPerCell;
        // Face 0 begins at row 0 and face 1 at row n; the distance is still measured from the
        // centre of its own n by n square.
        for (int face = 0; face < 2; ++face) {
            const std::string what = "counter " + std::to_string(n) + (face ? " white" : " black");
            ExpectTransparentOutside(
                p, 0, face * n, n, n,
                [&](double x, double y) { return art::circleDistance(x, y, n / 2.0, n / 2.0, r); },
                what.c_str());
        }
        // The top face is the dark one, the lower the light one.
        const RGBQUAD top = p.colors[p.at(n / 2, n / 2)], bottom = p.colors[p.at(n / 2, n + n / 2)];
        // Brightness is the plain sum of three channels, from 0 to 765. For n = 111 the samples
        // are at (55, 55) and (55, 166), the middles of the two faces.
        EXPECT_LT(top.rgbRed + top.rgbGreen + top.rgbBlue, 200) << n;
        EXPECT_GT(bottom.rgbRed + bottom.rgbGreen + bottom.rgbBlue, 500) << n;
    }
}

}  // namespace
