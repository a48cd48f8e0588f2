// CDibBitmap and CDibCanvas on real DIB sections, with the program's own bitmap resources.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/DibCanvas.h"
#include "graphics/PixelCopy.h"
#include "res/resource.h"

namespace {

// Exercises the bitmap and canvas classes on real DIB sections, with resources of the program and
// small pictures built in memory. The helpers go round the classes: they ask GDI for the bits
// pointer and the colour table and read the resource bytes directly, so a wrong member cannot hide
// a wrong bitmap. The canvas tests cover resizing, filling and colours; the bitmap tests cover
// loading, packed pictures and the palette. Both also cover failure, where a canvas keeps its old
// bitmap but a failed load leaves the bitmap object empty.
const BYTE* ResourceBytes(UINT id) {
    // RT_BITMAP is a small number dressed up as a string pointer, so the cast to the narrow type
    // changes nothing in it.
    HRSRC found = FindResourceA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id),
                                reinterpret_cast<LPCSTR>(RT_BITMAP));
    // The pointer leads into the loaded module and is not freed. A bitmap resource is a packed
    // DIB: it starts at the info header, without a file header.
    return found
               ? static_cast<const BYTE*>(LockResource(LoadResource(AfxGetResourceHandle(), found)))
               : nullptr;
}

// The bits pointer, read through the bitmap so the test does not depend on the member.
BYTE* SectionBits(const CBitmap& bitmap) {
    DIBSECTION ds{};
    // GetObject fills a whole DIBSECTION just for a DIB section; for another kind of bitmap or a
    // null handle it returns a smaller number, and the result is null.
    if (GetObject(static_cast<HBITMAP>(bitmap.GetSafeHandle()), sizeof ds, &ds) != sizeof ds)
        return nullptr;
    // The memory belongs to the bitmap, so the pointer must be fetched again once the bitmap has
    // been remade.
    return static_cast<BYTE*>(ds.dsBm.bmBits);
}

// Reads one colour table entry, index 0 to 255. GDI gives out the table through a device context,
// so the bitmap must not be selected into another one during the call.
RGBQUAD ColorOf(const CBitmap& bitmap, int index) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap.GetSafeHandle());
    RGBQUAD table[256] = {};
    GetDIBColorTable(memory, 0, 256, table);
    // The bitmap has to leave the context before the context is deleted, so that it is free for
    // the next use.
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return table[index];
}

bool SameColor(RGBQUAD a, RGBQUAD b) {
    // The reserved byte is left out, since it carries no colour.
    return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

// A canvas has a real bitmap from the start, so it can be filled or given colours before the first
// SetSize.
TEST(DibCanvas, NewCanvasIsOneBlackPixel) {
    CDibCanvas canvas;
    EXPECT_EQ(1, canvas.GetWidth());
    EXPECT_EQ(1, canvas.GetHeight());
    ASSERT_NE(nullptr, SectionBits(canvas));
    for (int i : {0, 128, 255})
        EXPECT_TRUE(SameColor(RGBQUAD{0, 0, 0, 0}, ColorOf(canvas, i))) << i;
}

TEST(DibCanvas, SetSizeKeepsColoursAndOnlyRemakesForANewSize) {
    CDibCanvas canvas;
    ASSERT_TRUE(canvas.SetColor(RGB(10, 20, 30), 7));
    ASSERT_EQ(1, canvas.SetSize(CSize(5, 3)));
    BYTE* bits = SectionBits(canvas);
    ASSERT_NE(nullptr, bits);
    // A marker: if the bitmap were remade at the same size, this byte would be lost.
    bits[0] = 42;

    // A zero side is refused with 0 and the 5 x 3 bitmap stays, as the unchanged pointer below
    // shows.
    EXPECT_EQ(0, canvas.SetSize(CSize(0, 3)));
    EXPECT_EQ(0, canvas.SetSize(CSize(5, 0)));
    EXPECT_EQ(1, canvas.SetSize(CSize(5, 3)));
    EXPECT_EQ(bits, SectionBits(canvas));
    EXPECT_EQ(42, bits[0]);
    EXPECT_EQ(5, canvas.GetWidth());

    ASSERT_EQ(1, canvas.SetSize(CSize(9, 4)));
    EXPECT_EQ(9, canvas.GetWidth());
    EXPECT_EQ(4, canvas.GetHeight());
    DIBSECTION ds{};
    GetObject(static_cast<HBITMAP>(canvas.GetSafeHandle()), sizeof ds, &ds);
    // Rows are padded to a multiple of 4 bytes: width 9 takes 12, so four rows make 48.
    EXPECT_EQ(PixelStride(9) * 4, static_cast<int>(ds.dsBmih.biSizeImage));
    // RGBQUAD lists blue first, so RGB(10, 20, 30) reads as {30, 20, 10}. The colour was set
    // before two resizes and must survive both.
    EXPECT_TRUE(SameColor(RGBQUAD{30, 20, 10, 0}, ColorOf(canvas, 7)));
}

TEST(DibCanvas, FailedResizeKeepsTheOldBitmap) {
    CDibCanvas canvas;
    ASSERT_EQ(1, canvas.SetSize(CSize(6, 6)));
    HGDIOBJ handle = canvas.GetSafeHandle();
    BYTE* bits = SectionBits(canvas);
    bits[0] = 9;
    bool raised = false;
    try {
        // This would need about 70 million million bytes, so the new bitmap cannot be made.
        canvas.SetSize(CSize(0x7FFF0000, 0x7FFF));
    } catch (CResourceException* e) {
        raised = true;
        // MFC exceptions caught by pointer are released with Delete.
        e->Delete();
    }
    EXPECT_TRUE(raised);
    // The same handle, bits and size mean that the old bitmap may be given up just when the new
    // one exists.
    EXPECT_EQ(handle, canvas.GetSafeHandle());
    EXPECT_EQ(bits, SectionBits(canvas));
    EXPECT_EQ(6, canvas.GetWidth());
    EXPECT_EQ(6, canvas.GetHeight());
    EXPECT_EQ(9, bits[0]);
    // The canvas still works: it can be resized and copied into.
    EXPECT_EQ(1, canvas.SetSize(CSize(7, 2)));
}

TEST(DibCanvas, FillWritesTheRowPadding) {
    CDibCanvas canvas;
    ASSERT_EQ(1, canvas.SetSize(CSize(5, 3)));
    canvas.Fill(0x3C);
    const BYTE* bits = SectionBits(canvas);
    // Width 5 has rows of 8 bytes, so 24 bytes are checked, three padding bytes in each row among
    // them.
    for (int i = 0; i < 8 * 3; ++i) EXPECT_EQ(0x3C, bits[i]) << i;
}

TEST(DibCanvas, ColourOperations) {
    CDibBitmap source;
    ASSERT_TRUE(source.LoadBitmap(IDB_COUNTERS_63));
    CDibCanvas canvas;
    // 10, 250, 20: only 6 entries fit, source 10 to 15 into own 250 to 255.
    ASSERT_TRUE(canvas.CopyColors(source, 10, 250, 20));
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(SameColor(ColorOf(source, 10 + k), ColorOf(canvas, 250 + k))) << k;
    // The entry just below the copied range keeps its black.
    EXPECT_TRUE(SameColor(RGBQUAD{0, 0, 0, 0}, ColorOf(canvas, 249)));
    // A source start of 256 lies past the last entry, so nothing can be copied and the call
    // returns false.
    EXPECT_FALSE(canvas.CopyColors(source, 256, 0, 1));

    // Index 256 is refused; the next line makes sure that it did not spill into entry 255, which
    // still holds source colour 15.
    EXPECT_FALSE(canvas.SetColor(RGB(1, 2, 3), 256));
    EXPECT_TRUE(SameColor(ColorOf(source, 15), ColorOf(canvas, 255)));
    ASSERT_TRUE(canvas.SetColor(RGB(1, 2, 3), 0));
    EXPECT_TRUE(SameColor(RGBQUAD{3, 2, 1, 0}, ColorOf(canvas, 0)));

    CDibCanvas copy;
    ASSERT_TRUE(copy.CopyColorTable(source));
    for (int k : {0, 9, 10, 100, 245, 255})
        EXPECT_TRUE(SameColor(ColorOf(source, k), ColorOf(copy, k))) << k;
    // No colour table to take: nothing changes.
    EXPECT_FALSE(copy.CopyColorTable(static_cast<HBITMAP>(nullptr)));
    EXPECT_TRUE(SameColor(ColorOf(source, 100), ColorOf(copy, 100)));
}

TEST(DibBitmap, LoadsACounterBitmapBottomUp) {
    CDibBitmap sprite;
    ASSERT_TRUE(sprite.LoadBitmap(IDB_COUNTERS_111));
    EXPECT_EQ(111, sprite.GetWidth());
    EXPECT_EQ(222, sprite.GetHeight());
    const BYTE* packed = ResourceBytes(IDB_COUNTERS_111);
    ASSERT_NE(nullptr, packed);
    const BYTE* bits = SectionBits(sprite);
    // The pixels start after the 40-byte header and 256 colours of 4 bytes, at 1064. A row of 111
    // pixels takes 112 bytes, and the 222 rows hold both faces.
    EXPECT_EQ(0, std::memcmp(bits, packed + 1064, 112 * 222));
    // Pixel (0, 0), the top-left, is the first byte of the last row.
    const RECT topLeft{0, 0, 1, 1};
    CDibCanvas one;
    // A copy that wrote nothing would leave 77 here.
    one.Fill(77);
    ASSERT_EQ(1, one.StretchCopy(sprite, &topLeft, &topLeft));
    // The canvas was not given the sprite's colours, so the copy has to carry the index over
    // without matching colours.
    EXPECT_EQ(bits[221 * 112], SectionBits(one)[0]);
}

TEST(DibBitmap, LoadOnlyReadsAnotherId) {
    CDibBitmap empty;
    // Id 0 counts as success but loads nothing.
    EXPECT_TRUE(empty.LoadBitmap(0));
    EXPECT_EQ(nullptr, empty.GetSafeHandle());
    EXPECT_EQ(0, empty.GetWidth());

    CDibBitmap sprite;
    ASSERT_TRUE(sprite.LoadBitmap(IDB_COUNTERS_63));
    HGDIOBJ first = sprite.GetSafeHandle();
    // Loading the id that is already held keeps the bitmap, so the handle does not change; another
    // id replaces it.
    EXPECT_TRUE(sprite.LoadBitmap(IDB_COUNTERS_63));
    EXPECT_EQ(first, sprite.GetSafeHandle());
    ASSERT_TRUE(sprite.LoadBitmap(IDB_COUNTERS_27));
    EXPECT_EQ(27, sprite.GetWidth());
    EXPECT_EQ(54, sprite.GetHeight());
}

TEST(DibBitmap, MissingResourceRaisesAndLeavesTheObjectEmpty) {
    CDibBitmap sprite;
    ASSERT_TRUE(sprite.LoadBitmap(IDB_COUNTERS_63));
    bool raised = false;
    try {
        sprite.LoadBitmap(9999);
    } catch (CResourceException* e) {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);
    // The earlier bitmap is gone too, and the id is back at 0, so the object does not claim to
    // hold a picture it lost.
    EXPECT_EQ(0u, sprite.GetResourceId());
    EXPECT_EQ(nullptr, sprite.GetSafeHandle());
    EXPECT_EQ(0, sprite.GetWidth());
    // Copying from the emptied object reads nothing.
    CDibCanvas canvas;
    const RECT r{0, 0, 1, 1};
    // An empty source gives 0, not an exception.
    EXPECT_EQ(0, canvas.StretchCopy(sprite, &r, &r));
}

// A packed 3 x 2 picture: header, 256 colours, two rows of 4 bytes, bottom row first.
std::vector<BYTE> PackedDib(LONG width, LONG height, WORD bitCount) {
    // The size is fixed for the 3 x 2 picture. Other values of width, height or bit count change
    // just the header, which is enough for pictures that are to be refused.
    std::vector<BYTE> packed(1064 + 8, 0);
    BITMAPINFOHEADER header{
        sizeof(BITMAPINFOHEADER), width, height, 1, bitCount, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(packed.data(), &header, sizeof header);
    // Entry 5 starts at byte 40 + 20 = 60; red is the third byte of an entry, after blue and
    // green, so it is byte 62.
    packed[40 + 4 * 5 + 2] = 200;  // colour 5 is red
    // Three pixels and one padding byte to a row; 1, 2, 3 is the bottom row of the picture.
    const BYTE rows[8] = {1, 2, 3, 0, 4, 5, 6, 0};
    std::memcpy(packed.data() + 1064, rows, sizeof rows);
    return packed;
}

TEST(DibBitmap, PackedDibGivesPixelsAndColours) {
    CDibBitmap bitmap;
    const auto packed = PackedDib(3, 2, 8);
    ASSERT_TRUE(bitmap.CreateFromPackedDib(packed.data()));
    EXPECT_EQ(3, bitmap.GetWidth());
    EXPECT_EQ(2, bitmap.GetHeight());
    // The section has the same row order and padding as the packed form, so the 8 bytes can be
    // compared in one go.
    EXPECT_EQ(0, std::memcmp(packed.data() + 1064, SectionBits(bitmap), 8));
    EXPECT_EQ(200, ColorOf(bitmap, 5).rgbRed);
}

TEST(DibBitmap, PackedDibOfAnotherShapeIsRefused) {
    struct Case {
        const char* name;
        LONG width, height;
        WORD bitCount;
    };
    // One fault at a time: a wrong bit depth, a negative height, which in a DIB means that the top
    // row comes first, and a zero width.
    for (const Case c :
         {Case{"24 bits", 3, 2, 24}, Case{"top-down rows", 3, -2, 8}, Case{"no width", 0, 2, 8}}) {
        SCOPED_TRACE(c.name);
        CDibBitmap bitmap;
        const auto packed = PackedDib(c.width, c.height, c.bitCount);
        bool raised = false;
        try {
            bitmap.CreateFromPackedDib(packed.data());
        } catch (CResourceException* e) {
            raised = true;
            e->Delete();
        }
        EXPECT_TRUE(raised);
        // The refusal must leave no half-made bitmap behind.
        EXPECT_EQ(nullptr, bitmap.GetSafeHandle());
    }
}

TEST(DibBitmap, PaletteFromTheColourTable) {
    CDibBitmap sprite;
    ASSERT_TRUE(sprite.LoadBitmap(IDB_COUNTERS_63));
    ASSERT_TRUE(sprite.CreatePalette());
    ASSERT_NE(nullptr, sprite.GetPalette());
    PALETTEENTRY entries[256] = {};
    ASSERT_EQ(256u, GetPaletteEntries(static_cast<HPALETTE>(sprite.GetPalette()->GetSafeHandle()),
                                      0, 256, entries));
    for (int k : {0, 10, 128, 255}) {
        const RGBQUAD want = ColorOf(sprite, k);
        // Palette entries store red first and colour table entries blue first, so comparing both
        // ends catches a swap.
        EXPECT_EQ(want.rgbRed, entries[k].peRed) << k;
        EXPECT_EQ(want.rgbBlue, entries[k].peBlue) << k;
    }
    // Free drops the palette along with the bitmap.
    EXPECT_TRUE(sprite.Free());
    EXPECT_EQ(nullptr, sprite.GetPalette());
    EXPECT_EQ(nullptr, sprite.GetSafeHandle());
}

}  // namespace
