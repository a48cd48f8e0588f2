// Whether colour indices survive the platform's copies between 8-bit DIB sections that share
// a colour table, and the device-context routines built on them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "graphics/GdiRoutines.h"
#include "graphics/tests/MessageBoxWatch.h"
#include "graphics/tests/TestDib.h"

namespace {

constexpr int kWidth = 256, kHeight = 6;

// Pixel (x, y) of the source is x: with the duplicated colours, a colour-matched copy would
// turn the upper half of the indices into the lower half.
class GdiIndices : public ::testing::Test {
protected:
    GdiIndices() : source_(kWidth, kHeight), screen_(GetDC(nullptr)) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) source_.At(x, y) = static_cast<std::uint8_t>(x);
    }
    ~GdiIndices() override { ReleaseDC(nullptr, screen_); }

    // Number of pixels of a w-wide scaled copy whose index (its source column) lies more than
    // one column outside the source columns that the pixel covers. The platform may sample
    // anywhere within them; a colour-matched index would be 128 off.
    static int OffNearest(HBITMAP scaled, int w, int h) {
        int off = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int index = DibPixel(scaled, x, y);
                off += index < x * kWidth / w - 1 || index > ((x + 1) * kWidth - 1) / w + 1;
            }
        return off;
    }

    TestDib source_;
    HDC screen_;
};

// The routines that read a device context get one holding the source; those that take
// bitmaps get the source unselected (a bitmap can be in one context only).
class SourceInContext : public GdiIndices {
protected:
    SourceInContext() : dc_(screen_) { dc_.Select(source_.Handle()); }
    CMemoryDCScope dc_;
};

TEST_F(SourceInContext, PlatformCopiesKeepIndices) {
    GdiObjectPtr<HBITMAP> copy(CreateCompatibleBitmap(dc_.Handle(), kWidth, kHeight));
    DIBSECTION ds{};
    ASSERT_EQ(static_cast<int>(sizeof ds), GetObject(copy.get(), sizeof ds, &ds))
        << "not a DIB section";
    EXPECT_EQ(8, ds.dsBm.bmBitsPixel);
    CMemoryDCScope to(screen_);
    to.Select(copy.get());
    EXPECT_TRUE(HasTestColors(to.Handle()));

    ASSERT_TRUE(BitBlt(to.Handle(), 0, 0, kWidth, kHeight, dc_.Handle(), 0, 0, SRCCOPY));
    int changed = 0;
    for (int x = 0; x < kWidth; ++x) changed += DibPixel(copy.get(), x, 2) != x;
    EXPECT_EQ(0, changed);

    for (int w : {128, 200, 300, 512}) {
        GdiObjectPtr<HBITMAP> scaled(CreateCompatibleBitmap(dc_.Handle(), w, 2 * kHeight));
        CMemoryDCScope into(screen_);
        into.Select(scaled.get());
        SetStretchBltMode(into.Handle(), COLORONCOLOR);
        ASSERT_TRUE(StretchBlt(into.Handle(), 0, 0, w, 2 * kHeight, dc_.Handle(), 0, 0, kWidth,
                               kHeight, SRCCOPY));
        EXPECT_EQ(0, OffNearest(scaled.get(), w, 2 * kHeight)) << w;
    }
}

TEST_F(SourceInContext, StretchToNewBitmapKeepsIndicesAndTable) {
    const RECT whole{0, 0, kWidth, kHeight};
    for (int w : {100, 256, 333}) {
        GdiObjectPtr<HBITMAP> scaled(StretchToNewBitmap(dc_.Handle(), &whole, w, 3));
        ASSERT_TRUE(scaled);
        EXPECT_EQ(0, OffNearest(scaled.get(), w, 3)) << w;
        CMemoryDCScope check(screen_);
        check.Select(scaled.get());
        EXPECT_TRUE(HasTestColors(check.Handle()));
    }
}

TEST_F(SourceInContext, CopyRectToBitmapKeepsIndices) {
    const RECT part{130, 1, 140, 4};
    GdiObjectPtr<HBITMAP> copy(CopyRectToBitmap(dc_.Handle(), &part));
    ASSERT_TRUE(copy);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(130 + x, DibPixel(copy.get(), x, 1));
    CMemoryDCScope check(screen_);
    check.Select(copy.get());
    EXPECT_TRUE(HasTestColors(check.Handle()));
}

TEST_F(GdiIndices, BitmapToBitmapCopiesKeepIndices) {
    const RECT part{130, 1, 140, 4};
    TestDib dest(20, 5);
    ASSERT_TRUE(BlitBitmapToBitmap(screen_, dest.Handle(), 3, 2, source_.Handle(), &part, SRCCOPY));
    EXPECT_EQ(0, dest.At(2, 2));
    for (int x = 0; x < 10; ++x) EXPECT_EQ(130 + x, dest.At(3 + x, 2));

    const RECT rects[2] = {{0, 0, 4, 2}, {200, 3, 210, 6}};
    HBITMAP pieces[2] = {};
    ASSERT_EQ(1, SplitBitmap(screen_, source_.Handle(), 2, rects, pieces));
    EXPECT_EQ(3, DibPixel(pieces[0], 3, 1));
    EXPECT_EQ(209, DibPixel(pieces[1], 9, 2));
    for (HBITMAP piece : pieces) DeleteObject(piece);
}

TEST_F(GdiIndices, BlitsOfNullBitmapsDrawNothing) {
    TestDib dest(8, 8);
    CMemoryDCScope to(screen_);
    to.Select(dest.Handle());
    const RECT r{0, 0, 4, 4};
    EXPECT_EQ(0, BlitBitmap(to.Handle(), 0, 0, nullptr, SRCCOPY));
    EXPECT_EQ(0, BlitBitmap(nullptr, 0, 0, source_.Handle(), SRCCOPY));
    EXPECT_EQ(0, BlitBitmapRect(to.Handle(), 0, 0, nullptr, &r, SRCCOPY));
    EXPECT_EQ(0, BlitBitmapToBitmap(screen_, nullptr, 0, 0, source_.Handle(), &r, SRCCOPY));
    EXPECT_EQ(0, StretchBitmapToRect(to.Handle(), &r, nullptr, SRCCOPY));
    GdiFlush();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(0, dest.At(x, y));
    EXPECT_TRUE(BlitBitmap(to.Handle(), 0, 0, source_.Handle(), SRCCOPY));
    GdiFlush();
    EXPECT_EQ(7, dest.At(7, 3));
}

TEST_F(GdiIndices, StretchesAndLinesDrawIntoTheRectangle) {
    TestDib dest(40, 10);
    CMemoryDCScope to(screen_);
    to.Select(dest.Handle());
    SetStretchBltMode(to.Handle(), COLORONCOLOR);
    const RECT into{4, 2, 36, 8};
    ASSERT_TRUE(StretchBitmapToRect(to.Handle(), &into, source_.Handle(), SRCCOPY));
    GdiFlush();
    // 256 columns onto 32: pixel x of the rectangle covers source columns 8x to 8x + 7.
    int off = 0;
    for (int x = 0; x < 32; ++x) off += dest.At(4 + x, 5) < 8 * x || dest.At(4 + x, 5) > 8 * x + 7;
    EXPECT_EQ(0, off);
    EXPECT_EQ(0, dest.At(3, 5));
    EXPECT_EQ(0, dest.At(36, 5));
    EXPECT_EQ(0, dest.At(10, 1));

    const RGBQUAD c = TestColor(77);
    ASSERT_TRUE(DrawLine(to.Handle(), 0, 0, 40, 0, RGB(c.rgbRed, c.rgbGreen, c.rgbBlue), 1));
    GdiFlush();
    for (int x = 0; x < 40; x += 13) EXPECT_EQ(77, dest.At(x, 0)) << x;
}

TEST_F(SourceInContext, HalftoneStretchMakesABitmapOfTheSize) {
    const RECT whole{0, 0, kWidth, kHeight};
    GdiObjectPtr<HBITMAP> scaled(StretchToNewBitmapHalftone(dc_.Handle(), &whole, 64, 4));
    ASSERT_TRUE(scaled);
    BITMAP info{};
    GetObject(scaled.get(), sizeof info, &info);
    EXPECT_EQ(64, info.bmWidth);
    EXPECT_EQ(4, info.bmHeight);
    EXPECT_EQ(HALFTONE, GetStretchBltMode(dc_.Handle()));
}

TEST(ErrorBox, LongTextIsCutTo127Characters) {
    MessageBoxWatch boxes;
    ASSERT_TRUE(boxes.Active());
    const std::string longText(300, 'x');
    EXPECT_EQ(0, ErrorBox("%s and %d", longText.c_str(), 42));
    EXPECT_EQ(std::string(127, 'x'), boxes.TakeText());
    EXPECT_EQ(0, ErrorBox("Move %d of %s", 7, "Black"));
    EXPECT_EQ("Move 7 of Black", boxes.TakeText());
}

}  // namespace
