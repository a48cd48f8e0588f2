/*
 * Colours the felt and the pane by mixing two shades according to periodic noise, and paints each
 * as a tile quantized within a single ramp. The per-point functions stand apart from the painting
 * so that a larger picture can sample the same surface.
 */
#include "tools/artgen/Tiles.h"

#include <cmath>

#include "tools/artgen/Texture.h"

namespace art {
namespace {

const TileNoise& feltWeave() {
    static const TileNoise noise(kTileSize, 40, 7, 9);
    return noise;
}
const TileNoise& feltGrain() {
    // Allows up to 31 cycles per tile against the weave's 9, adding finer detail to its broad
    // patches.
    static const TileNoise noise(kTileSize, 60, 11, 31);
    return noise;
}
const TileNoise& paneGrain() {
    static const TileNoise noise(kTileSize, 40, 23, 14);
    return noise;
}

}  // namespace

Rgb backgroundTileAt(double x, double y) {
    const double v = 0.55 * feltWeave().at(x, y) + 0.45 * feltGrain().at(x, y);
    return mix(rgb8(10, 54, 58), rgb8(24, 86, 88), clamp01(0.5 + 0.45 * v));
}

Rgb paneTileAt(double x, double y) {
    const double v = paneGrain().at(x, y);
    return mix(rgb8(8, 20, 62), rgb8(18, 40, 104), clamp01(0.5 + 0.4 * v));
}

IndexedImage paintBackgroundTile() {
    Canvas canvas(kTileSize, kTileSize);
    canvas.paint([](double x, double y) { return Paint{backgroundTileAt(x, y), 1.0}; }, 2);
    return canvas.quantizeIn(ramps::kTeal, false, 3.0);
}

IndexedImage paintPaneTile() {
    Canvas canvas(kTileSize, kTileSize);
    canvas.paint([](double x, double y) { return Paint{paneTileAt(x, y), 1.0}; }, 2);
    return canvas.quantizeIn(ramps::kBoardBlue, false, 3.0);
}

}  // namespace art
