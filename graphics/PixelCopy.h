// Scaled and colour-keyed copies between 8-bit bottom-up pixel arrays.
//
// These work on the bytes alone (no platform call, no allocation) so that they run in the
// drop animation's frame loop and can be tested anywhere. CDibBitmap's StretchCopy and
// StretchCopyKeyed hand their bitmaps to them.
#pragma once

#include <cstdint>

// An 8-bit picture: rows bottom-up, each padded to a multiple of 4 bytes.
struct PixelSurface {
    std::uint8_t* bits;
    std::int32_t width;
    std::int32_t height;
};

// Rectangle with y counted from the top of the picture; right and bottom are exclusive.
struct PixelRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

// Bytes per row of an 8-bit picture of the given width.
constexpr std::int32_t PixelStride(std::int32_t width) { return (width + 3) & ~3; }

// Copies the source rectangle into the destination rectangle, scaled by nearest neighbour.
// Both rectangles are clipped against their pictures. Returns 1 when rows were copied, 0
// when nothing was.
int StretchPixels(const PixelSurface& dest, const PixelSurface& source, PixelRect sourceRect,
                  PixelRect destRect);

// As StretchPixels, but source pixels equal to the key leave the destination as it was.
// At 1:1 a nonzero phase or period writes only the pixels whose running count (starting at
// the phase, one per source pixel, rows upward) is a multiple of the period.
int StretchPixelsKeyed(const PixelSurface& dest, const PixelSurface& source, PixelRect sourceRect,
                       PixelRect destRect, std::uint32_t key, std::int32_t phase,
                       std::int32_t period);
