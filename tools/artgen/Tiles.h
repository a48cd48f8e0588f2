// The two 100 x 100 tiles: the board's background felt and the side panel's plain texture.
#pragma once
#include "tools/artgen/Canvas.h"

namespace art {

inline constexpr int kTileSize = 100;

Rgb backgroundTileAt(double x, double y);
Rgb paneTileAt(double x, double y);

IndexedImage paintBackgroundTile();
IndexedImage paintPaneTile();

}  // namespace art
