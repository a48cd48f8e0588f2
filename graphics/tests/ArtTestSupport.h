// Helpers for the tests of the board art and the sprites: canvases with the shared colour
// table and pixel reads through the DIB section, y counted from the top.
#pragma once

#include <set>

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
