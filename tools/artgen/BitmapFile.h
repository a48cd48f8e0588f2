// Writers for the Windows picture files the resource script takes: packed bitmaps with a file
// header, and icons.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace art {

// An 8-bit bottom-up bitmap with all 256 entries of the shared colour table.
void writeIndexedBitmap(const std::string& path, const IndexedImage& image);

// A 4-bit bottom-up bitmap over the given 16 colours (the image's indices must be below 16).
void writeSixteenColorBitmap(const std::string& path, const IndexedImage& image,
                             const std::array<Rgb8, 16>& colors);

// An icon file with one 32-bit image (with its mask) per canvas; canvases must be square.
void writeIcon(const std::string& path, const std::vector<const Canvas*>& images);

}  // namespace art
