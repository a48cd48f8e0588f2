// The pieces of the board as paint functions, so that the same board can be painted at its
// native size for the resources and at any scale into other pictures (the splash).
#pragma once
#include "tools/artgen/Canvas.h"

namespace art {

enum class Face { Black, White };

// Coordinates are those of the native artwork (cell size 111).
Paint frontBoardAt(double x, double y);
Paint backBoardAt(double x, double y);

// A counter of the given face with its centre and radius in the caller's coordinates.
Paint counterAt(double x, double y, double cx, double cy, double radius, Face face);

// The resources: the front and back art (892 x 839) and a counter sprite for cell size n.
IndexedImage paintFrontArt();
IndexedImage paintBackArt();
IndexedImage paintCounterSprite(int n);

// The radius of the counter drawn in a cell of size n.
double counterRadius(int n);

}  // namespace art
