// 8-bit DIB sections for the Windows tests: a colour table whose entries k and k + 128 are
// the same colour (so that any colour matching shows as a changed index), and direct access
// to the pixels, y counted from the top.
#pragma once

#include <windows.h>

#include <cstdint>

#include "graphics/GdiScope.h"
#include "graphics/PixelCopy.h"

struct TestColorTable {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

inline RGBQUAD TestColor(int index) {
    const int k = index % 128;
    return RGBQUAD{static_cast<BYTE>(k * 2), static_cast<BYTE>(255 - k),
                   static_cast<BYTE>(k * 7 % 256), 0};
}

class TestDib {
public:
    TestDib(int width, int height) : width_(width), height_(height) {
        TestColorTable info{};
        info.header = BITMAPINFOHEADER{
            sizeof(BITMAPINFOHEADER), width, height, 1, 8, BI_RGB, 0, 0, 0, 256, 256};
        for (int i = 0; i < 256; ++i) info.colors[i] = TestColor(i);
        HDC screen = GetDC(nullptr);
        void* bits = nullptr;
        bitmap_.reset(CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                       &bits, nullptr, 0));
        ReleaseDC(nullptr, screen);
        bits_ = static_cast<std::uint8_t*>(bits);
    }

    HBITMAP Handle() const { return bitmap_.get(); }
    std::uint8_t& At(int x, int y) { return bits_[(height_ - 1 - y) * PixelStride(width_) + x]; }

private:
    int width_, height_;
    GdiObjectPtr<HBITMAP> bitmap_;
    std::uint8_t* bits_ = nullptr;
};

// Reads a pixel of any 8-bit DIB section, y counted from the top.
inline int DibPixel(HBITMAP bitmap, int x, int y) {
    DIBSECTION ds{};
    if (GetObject(bitmap, sizeof ds, &ds) != sizeof ds || ds.dsBm.bmBitsPixel != 8) return -1;
    GdiFlush();
    const auto* bits = static_cast<const std::uint8_t*>(ds.dsBm.bmBits);
    return bits[(ds.dsBm.bmHeight - 1 - y) * PixelStride(ds.dsBm.bmWidth) + x];
}

// Whether the DIB section selected in dc has the test colour table.
inline bool HasTestColors(HDC dc) {
    RGBQUAD table[256];
    if (ReadColorTable(dc, table) != 256) return false;
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD want = TestColor(i);
        if (table[i].rgbRed != want.rgbRed || table[i].rgbGreen != want.rgbGreen ||
            table[i].rgbBlue != want.rgbBlue)
            return false;
    }
    return true;
}
