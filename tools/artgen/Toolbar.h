// The toolbar's button strip: eight 32 x 30 images in the sixteen standard colours, on the
// button-face grey that the toolbar maps to the system's colour.
#pragma once
#include <array>

#include "tools/artgen/Canvas.h"

namespace art {

inline constexpr int kButtonWidth = 32, kButtonHeight = 30, kButtonCount = 8;

const std::array<Rgb8, 16>& standardColors();
IndexedImage paintToolbarStrip();

}  // namespace art
