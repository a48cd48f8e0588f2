// Where the board's panels and holes lie in the native artwork (cell size 111). Shared by the
// painter and by the tests that check the transparent index against it.
#pragma once
#include <algorithm>
#include <cmath>

#include "tools/artgen/Shapes.h"

namespace art::board {

inline constexpr int kBitmapWidth = 892, kBitmapHeight = 839;  // the resource's size
inline constexpr int kArtWidth = 888, kArtHeight = 832;        // the part the game uses
inline constexpr double kCell = 111, kGridLeft = 55, kGridTop = 55;
inline constexpr int kColumns = 7, kRows = 6;
inline constexpr double kHoleRadius = 43.5;
// A counter's disc, centred in its sprite's n x n square, has this radius per pixel of n.
inline constexpr double kCounterRadiusPerCell = 0.475;

struct Box {
    double x0, y0, x1, y1, radius;
};
inline constexpr Box kFrontPanel{8, 8, 880, 760, 40};
inline constexpr Box kBackPanel{2, 4, 886, 800, 44};  // the rear wall, a little wider
inline constexpr Box kBackStand{0, 768, 888, 832,
                                26};  // the foot it stands on, to the art's bottom

inline double boxDistance(const Box& b, double x, double y) {
    return roundedBoxDistance(x, y, b.x0, b.y0, b.x1, b.y1, b.radius);
}

inline double holeCentreX(int column) { return kGridLeft + kCell * column + kCell / 2; }
inline double holeCentreY(int row) { return kGridTop + kCell * row + kCell / 2; }

// Distance from the rim of the nearest hole; negative inside a hole.
inline double holeDistance(double x, double y, double radius = kHoleRadius) {
    const int c =
        std::clamp(static_cast<int>(std::floor((x - kGridLeft) / kCell)), 0, kColumns - 1);
    const int r = std::clamp(static_cast<int>(std::floor((y - kGridTop) / kCell)), 0, kRows - 1);
    return circleDistance(x, y, holeCentreX(c), holeCentreY(r), radius);
}

// Signed distance of the front panel's material (negative on it).
inline double frontDistance(double x, double y) {
    return std::max(boxDistance(kFrontPanel, x, y), -holeDistance(x, y));
}

// Signed distance of the back art's material: the rear wall with its holes, and the stand.
inline double backDistance(double x, double y) {
    const double wall = std::max(boxDistance(kBackPanel, x, y), -holeDistance(x, y));
    return std::min(wall, boxDistance(kBackStand, x, y));
}

}  // namespace art::board
