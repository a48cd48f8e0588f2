// The byte copies behind CDibBitmap::StretchCopy and StretchCopyKeyed, on guarded buffers.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/PixelCopy.h"
#include "graphics/tests/GuardedSurface.h"

namespace {

constexpr std::uint8_t kBlank = 200;  // destination content before a copy

// A source whose pixel (x, y) is distinct for small pictures and never the key 0.
GuardedSurface Pattern(std::int32_t width, std::int32_t height) {
    GuardedSurface s(width, height, 0);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            s.At(x, y) = static_cast<std::uint8_t>(1 + (x * 7 + y * 31) % 199);
    s.Keep();
    return s;
}

int Copy(bool keyed, GuardedSurface& dest, GuardedSurface& source, PixelRect from, PixelRect to) {
    return keyed ? StretchPixelsKeyed(dest.Surface(), source.Surface(), from, to, 0, 0, 0)
                 : StretchPixels(dest.Surface(), source.Surface(), from, to);
}

class BothCopies : public ::testing::TestWithParam<bool> {};

TEST_P(BothCopies, EqualRectanglesCopyExactlyRowByRow) {
    GuardedSurface source = Pattern(9, 7);
    GuardedSurface dest(10, 8, kBlank);
    ASSERT_EQ(1, Copy(GetParam(), dest, source, {2, 1, 7, 5}, {3, 2, 8, 6}));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(source.At(2 + x, 1 + y), dest.At(3 + x, 2 + y)) << x << "," << y;
    EXPECT_EQ(0, dest.ChangedOutside({3, 2, 8, 6}));
    EXPECT_EQ(0, source.ChangedAnywhere());
}

struct ScaleCase {
    const char* name;
    std::int32_t sourceWidth, sourceHeight, destWidth, destHeight;
    std::vector<std::uint8_t> expected;  // destination rows top to bottom, as source pixel values
};

// Source pixel (x, y) is 10 * y + x + 1; the copy lands at (1, 1) of a larger destination.
TEST_P(BothCopies, NearestNeighbourKeepsTheLaterPixelsOfEachGroup) {
    const ScaleCase cases[] = {
        {"3 to 2 keeps pixels 1 and 2", 3, 1, 2, 1, {2, 3}},
        {"2 to 3 gives 0, 1, 1", 2, 1, 3, 1, {1, 2, 2}},
        // Counting from the bottom, rows 1 and 2 survive: the top row stays, the bottom goes.
        {"3 x 3 to 2 x 2", 3, 3, 2, 2, {2, 3, 12, 13}},
        {"2 x 2 to 3 x 3", 2, 2, 3, 3, {1, 2, 2, 1, 2, 2, 11, 12, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuardedSurface source(c.sourceWidth, c.sourceHeight, 0);
        for (int y = 0; y < c.sourceHeight; ++y)
            for (int x = 0; x < c.sourceWidth; ++x)
                source.At(x, y) = static_cast<std::uint8_t>(10 * y + x + 1);
        GuardedSurface dest(c.destWidth + 2, c.destHeight + 2, kBlank);
        const PixelRect to{1, 1, 1 + c.destWidth, 1 + c.destHeight};
        ASSERT_EQ(1, Copy(GetParam(), dest, source, {0, 0, c.sourceWidth, c.sourceHeight}, to));
        std::vector<std::uint8_t> got;
        for (int y = 0; y < c.destHeight; ++y)
            for (int x = 0; x < c.destWidth; ++x) got.push_back(dest.At(1 + x, 1 + y));
        EXPECT_EQ(c.expected, got);
        EXPECT_EQ(0, dest.ChangedOutside(to));
    }
}

TEST_P(BothCopies, ClippingShrinksTheSourceInProportion) {
    // A 100-wide row onto x = -10..90 of an 80-wide bitmap: the source is cut to columns 10
    // to 90, and 81 columns onto 80 write columns 11 to 90.
    GuardedSurface source(100, 1, 0);
    for (int x = 0; x < 100; ++x) source.At(x, 0) = static_cast<std::uint8_t>(x + 1);
    GuardedSurface dest(80, 3, kBlank);
    ASSERT_EQ(1, Copy(GetParam(), dest, source, {0, 0, 100, 1}, {-10, 1, 90, 2}));
    for (int x = 0; x < 80; ++x) EXPECT_EQ(x + 12, dest.At(x, 1)) << x;
    EXPECT_EQ(0, dest.ChangedOutside({0, 1, 80, 2}));
}

TEST_P(BothCopies, RejectedRectanglesCopyNothing) {
    struct Case {
        const char* name;
        PixelRect from, to;
    };
    const Case cases[] = {
        {"destination starts at the right edge", {0, 0, 4, 4}, {10, 0, 14, 4}},
        {"destination starts at the bottom edge", {0, 0, 4, 4}, {0, 8, 4, 12}},
        {"destination wholly left", {0, 0, 4, 4}, {-8, 0, -4, 4}},
        {"destination wholly above", {0, 0, 4, 4}, {0, -8, 4, -4}},
        {"destination beyond the right edge", {0, 0, 4, 4}, {11, 0, 15, 4}},
        {"source of zero width", {2, 0, 2, 4}, {0, 0, 4, 4}},
        {"source of zero height", {0, 3, 4, 3}, {0, 0, 4, 4}},
        {"source wholly left", {-6, 0, -2, 4}, {0, 0, 4, 4}},
        {"source wholly above", {0, -6, 4, -2}, {0, 0, 4, 4}},
        {"source below its bitmap", {0, 10, 4, 12}, {0, 0, 4, 4}},
        {"column strip above the art", {0, 0, 4, -3}, {0, 0, 4, 4}},
        // Clipping the destination's left side moves the source's left edge past the right
        // side of its 9-wide bitmap: a negative extent, nothing to read.
        {"source clipped past its own bitmap", {8, 0, 30, 4}, {-100, 0, 10, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuardedSurface source = Pattern(9, 9);
        GuardedSurface dest(10, 8, kBlank);
        EXPECT_EQ(0, Copy(GetParam(), dest, source, c.from, c.to));
        EXPECT_EQ(0, dest.ChangedAnywhere());
    }
}

TEST_P(BothCopies, EmptyBitmapsCopyNothing) {
    GuardedSurface dest(10, 8, kBlank);
    GuardedSurface source = Pattern(4, 4);
    const PixelSurface empty{nullptr, 0, 0};
    EXPECT_EQ(0, StretchPixels(dest.Surface(), empty, {0, 0, 4, 4}, {0, 0, 4, 4}));
    EXPECT_EQ(0, StretchPixelsKeyed(dest.Surface(), empty, {0, 0, 4, 4}, {0, 0, 4, 4}, 0, 0, 0));
    EXPECT_EQ(0, StretchPixels(empty, source.Surface(), {0, 0, 4, 4}, {0, 0, 4, 4}));
    EXPECT_EQ(0, dest.ChangedAnywhere());
}

// Extents from 2048 pixels on overflowed the 32-bit fixed-point step.
TEST_P(BothCopies, LargeExtentsScaleExactly) {
    struct Case {
        const char* name;
        std::int32_t sourceWidth, destWidth;
        int (*sourceColumn)(int destColumn);
    };
    const Case cases[] = {
        {"3000 at 1:1", 3000, 3000, [](int x) { return x; }},
        {"2100 doubled", 2100, 4200, [](int x) { return x / 2; }},
        {"4096 halved", 4096, 2048, [](int x) { return 2 * x + 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuardedSurface source(c.sourceWidth, 2, 0);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < c.sourceWidth; ++x)
                source.At(x, y) = static_cast<std::uint8_t>(1 + (x + y) % 250);
        GuardedSurface dest(c.destWidth, 2, kBlank);
        ASSERT_EQ(1,
                  Copy(GetParam(), dest, source, {0, 0, c.sourceWidth, 2}, {0, 0, c.destWidth, 2}));
        int wrong = 0;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < c.destWidth; ++x)
                wrong += dest.At(x, y) != source.At(c.sourceColumn(x), y);
        EXPECT_EQ(0, wrong);
        EXPECT_EQ(0, dest.ChangedOutside({0, 0, c.destWidth, 2}));
    }
}

TEST_P(BothCopies, TallColumnShrinksRowsExactly) {
    GuardedSurface source(1, 3000, 0);
    for (int y = 0; y < 3000; ++y) source.At(0, y) = static_cast<std::uint8_t>(1 + y % 250);
    GuardedSurface dest(1, 1500, kBlank);
    ASSERT_EQ(1, Copy(GetParam(), dest, source, {0, 0, 1, 3000}, {0, 0, 1, 1500}));
    // Rows are taken from the bottom: of each pair the upper row reaches the step first.
    int wrong = 0;
    for (int y = 0; y < 1500; ++y) wrong += dest.At(0, y) != source.At(0, 2 * y);
    EXPECT_EQ(0, wrong);
}

INSTANTIATE_TEST_SUITE_P(PlainAndKeyed, BothCopies, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "Keyed" : "Plain";
                         });

TEST(KeyedCopy, AllKeySourceChangesNothing) {
    GuardedSurface source(6, 5, 0);
    GuardedSurface dest(8, 8, kBlank);
    EXPECT_EQ(1, StretchPixelsKeyed(dest.Surface(), source.Surface(), {0, 0, 6, 5}, {1, 1, 7, 6}, 0,
                                    0, 0));
    EXPECT_EQ(1, StretchPixelsKeyed(dest.Surface(), source.Surface(), {0, 0, 6, 5}, {0, 0, 8, 8}, 0,
                                    0, 0));
    EXPECT_EQ(0, dest.ChangedAnywhere());
}

TEST(KeyedCopy, KeyHolesShowTheDestinationAtOneToOne) {
    GuardedSurface source = Pattern(5, 4);
    source.At(1, 0) = 0;
    source.At(4, 3) = 0;
    GuardedSurface dest(5, 4, kBlank);
    ASSERT_EQ(1, StretchPixelsKeyed(dest.Surface(), source.Surface(), {0, 0, 5, 4}, {0, 0, 5, 4}, 0,
                                    0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(source.At(x, y) == 0 ? kBlank : source.At(x, y), dest.At(x, y))
                << x << "," << y;
    EXPECT_EQ(0, dest.ChangedOutside({0, 0, 5, 4}));
}

TEST(KeyedCopy, KeyAbove255MatchesNoPixel) {
    GuardedSurface source(3, 1, 0);
    source.At(1, 0) = 7;
    GuardedSurface dest(3, 1, kBlank);
    ASSERT_EQ(1, StretchPixelsKeyed(dest.Surface(), source.Surface(), {0, 0, 3, 1}, {0, 0, 3, 1},
                                    256, 0, 0));
    EXPECT_EQ(0, dest.At(0, 0));
    EXPECT_EQ(7, dest.At(1, 0));
    EXPECT_EQ(0, dest.At(2, 0));
}

TEST(KeyedCopy, ScaledCopySkipsKeyPixelsAndKeyPadding) {
    // Rows (top to bottom) 5 0 / 0 6, doubled to 4 x 4: every key pixel leaves a 2 x 2 hole.
    GuardedSurface source(2, 2, 0);
    source.At(0, 0) = 5;
    source.At(1, 1) = 6;
    GuardedSurface dest(6, 6, kBlank);
    ASSERT_EQ(1, StretchPixelsKeyed(dest.Surface(), source.Surface(), {0, 0, 2, 2}, {1, 1, 5, 5}, 0,
                                    0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t want = (y < 2) == (x < 2) ? (y < 2 ? 5 : 6) : kBlank;
            EXPECT_EQ(want, dest.At(1 + x, 1 + y)) << x << "," << y;
        }
    EXPECT_EQ(0, dest.ChangedOutside({1, 1, 5, 5}));

    // 2 to 3 pads the row with its last source pixel, unless that is the key.
    GuardedSurface row(2, 1, 0);
    row.At(0, 0) = 9;
    GuardedSurface wide(3, 1, kBlank);
    ASSERT_EQ(
        1, StretchPixelsKeyed(wide.Surface(), row.Surface(), {0, 0, 2, 1}, {0, 0, 3, 1}, 0, 0, 0));
    EXPECT_EQ(9, wide.At(0, 0));
    EXPECT_EQ(kBlank, wide.At(1, 0));
    EXPECT_EQ(kBlank, wide.At(2, 0));
}

TEST(KeyedCopy, StippleWritesEveryPeriodthPixelCountingAcrossRows) {
    // 3 x 2 with phase 0 and period 2: counting from the bottom row, pixels 0 and 2 of the
    // bottom row and pixel 1 of the row above (a checkerboard for an odd width).
    GuardedSurface source(3, 2, 0);
    source.At(0, 1) = 1;
    source.At(1, 1) = 2;
    source.At(2, 1) = 3;
    source.At(0, 0) = 4;
    source.At(1, 0) = 5;
    source.At(2, 0) = 6;
    GuardedSurface dest(3, 2, kBlank);
    ASSERT_EQ(1, StretchPixelsKeyed(dest.Surface(), source.Surface(), {0, 0, 3, 2}, {0, 0, 3, 2}, 0,
                                    0, 2));
    EXPECT_EQ(1, dest.At(0, 1));
    EXPECT_EQ(kBlank, dest.At(1, 1));
    EXPECT_EQ(3, dest.At(2, 1));
    EXPECT_EQ(kBlank, dest.At(0, 0));
    EXPECT_EQ(5, dest.At(1, 0));
    EXPECT_EQ(kBlank, dest.At(2, 0));

    // A key pixel stays unwritten even when its count is due; phase 1 shifts the pattern.
    source.At(2, 1) = 0;
    GuardedSurface shifted(3, 2, kBlank);
    ASSERT_EQ(1, StretchPixelsKeyed(shifted.Surface(), source.Surface(), {0, 0, 3, 2}, {0, 0, 3, 2},
                                    0, 1, 2));
    EXPECT_EQ(kBlank, shifted.At(0, 1));
    EXPECT_EQ(2, shifted.At(1, 1));
    EXPECT_EQ(kBlank, shifted.At(2, 1));
    EXPECT_EQ(4, shifted.At(0, 0));
    EXPECT_EQ(kBlank, shifted.At(1, 0));
    EXPECT_EQ(6, shifted.At(2, 0));
}

TEST(KeyedCopy, PhaseWithoutPeriodWritesEveryPixel) {
    GuardedSurface source = Pattern(3, 2);
    GuardedSurface dest(3, 2, kBlank);
    ASSERT_EQ(1, StretchPixelsKeyed(dest.Surface(), source.Surface(), {0, 0, 3, 2}, {0, 0, 3, 2}, 0,
                                    3, 0));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(source.At(x, y), dest.At(x, y));
}

}  // namespace
