// Where the board's cells and art rectangles lie, at one cell size and origin.
//
// CBoardArt answers its geometry questions through these; they are plain arithmetic.
#pragma once

#include "graphics/PixelCopy.h"

// Coordinate modes of the board geometry.
enum BoardCoordMode {
    COORD_VIEW = 1,  // relative to the board view's client area, through the origin
    COORD_ART = 2,   // relative to the art's top-left corner
};

// Top-left pixel of the cell square at a column or row (the grid starts half a cell in);
// 0 for any other mode.
int CellToPixel(int index, int mode, int cellSize, int origin);

// Column or row under a pixel, dividing toward zero; 0 for any other mode.
int PixelToCell(int pixel, int mode, int cellSize, int origin);

// A 1:1 copy out of the board art: the source rectangle and where its top-left lands.
struct ArtCopy {
    PixelRect source;
    int destX;
    int destY;
};

// The copy that DrawFront, DrawBack and BlitFront make: all-zero source arguments mean the
// whole art, and a position with both coordinates negative means the origin.
ArtCopy ResolveArtCopy(int sourceX, int sourceY, int width, int height, int x, int y, int artWidth,
                       int artHeight, int originX, int originY);

// How far the back layer is drawn above the front one.
constexpr int BackLift(int cellSize) { return cellSize / 6; }

// The front art's square of one column at art height artY, drawn at (x, y); the part above
// the art's top edge is left out and the rest drawn lower by as much.
ArtCopy FrontColumnCopy(int column, int artY, int x, int y, int cellSize);
