// Helpers for the tests of the board art and the sprites: canvases with the shared colour
// table and pixel reads through the DIB section, y counted from the top.
#pragma once

#include <set>
#include <vector>

#include "graphics/DibCanvas.h"
#include "graphics/PixelCopy.h"

inline BYTE PixelAt(const CBitmap& bitmap, int x, int y) {
    DIBSECTION ds{};
    GetObject(static_cast<HBITMAP>(bitmap.GetSafeHandle()), sizeof ds, &ds);
    GdiFlush();
    const auto* bits = static_cast<const BYTE*>(ds.dsBm.bmBits);
    return bits[(ds.dsBm.bmHeight - 1 - y) * PixelStride(ds.dsBm.bmWidth) + x];
}

inline BYTE PixelAt(HBITMAP bitmap, int x, int y) {
    DIBSECTION ds{};
    GetObject(bitmap, sizeof ds, &ds);
    GdiFlush();
    const auto* bits = static_cast<const BYTE*>(ds.dsBm.bmBits);
    return bits[(ds.dsBm.bmHeight - 1 - y) * PixelStride(ds.dsBm.bmWidth) + x];
}

// The indexes of an 8-bit picture, y counted from the top: a snapshot of a DIB section, or a
// picture a test builds.
class DibIndexes {
public:
    DibIndexes(int width, int height)
        : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height) {}
    explicit DibIndexes(HBITMAP bitmap) {
        DIBSECTION ds{};
        GetObject(bitmap, sizeof ds, &ds);
        GdiFlush();
        m_width = ds.dsBm.bmWidth;
        m_height = ds.dsBm.bmHeight;
        m_pixels.resize(static_cast<size_t>(m_width) * m_height);
        const auto* bits = static_cast<const BYTE*>(ds.dsBm.bmBits);
        for (int y = 0; y < m_height && bits; ++y)
            for (int x = 0; x < m_width; ++x)
                Set(x, y, bits[(m_height - 1 - y) * PixelStride(m_width) + x]);
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    BYTE At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    void Set(int x, int y, BYTE index) { m_pixels[static_cast<size_t>(y) * m_width + x] = index; }

private:
    int m_width = 0, m_height = 0;
    std::vector<BYTE> m_pixels;
};

// A canvas of the given size filled with one index, holding the source's colour table.
inline void PrepareCanvas(CDibCanvas& canvas, const CDibBitmap& colours, int width, int height,
                          BYTE fill) {
    canvas.CopyColorTable(colours);
    canvas.SetSize(CSize(width, height));
    canvas.Fill(fill);
}

// The rectangle of pixels that differ from the fill index; empty when none.
inline RECT ChangedArea(const CBitmap& canvas, int width, int height, BYTE fill) {
    RECT area{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (PixelAt(canvas, x, y) != fill) {
                area.left = std::min<LONG>(area.left, x);
                area.top = std::min<LONG>(area.top, y);
                area.right = std::max<LONG>(area.right, x + 1);
                area.bottom = std::max<LONG>(area.bottom, y + 1);
            }
    return area;
}
