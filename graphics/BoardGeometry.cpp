/*
 * Converts between cells and pixels and works out source and target rectangles for art copies,
 * using only its arguments.
 */
#include "graphics/BoardGeometry.h"

#include <algorithm>

int CellToPixel(int index, int mode, int cellSize, int origin) {
    const int grid = cellSize * index + cellSize / 2;
    switch (mode) {
        case COORD_VIEW:
            return origin + grid;
        case COORD_ART:
            return grid;
        default:
            return 0;
    }
}

int PixelToCell(int pixel, int mode, int cellSize, int origin) {
    // The cell size is zero until a layout table has been set.
    if (cellSize == 0) return 0;
    switch (mode) {
        case COORD_VIEW:
            return (pixel - origin - cellSize / 2) / cellSize;
        case COORD_ART:
            // At cell size 111, pixels -55 to 165 all give 0, because division drops toward zero;
            // -56 gives -1.
            return (pixel - cellSize / 2) / cellSize;
        default:
            return 0;
    }
}

ArtCopy ResolveArtCopy(int sourceX, int sourceY, int width, int height, int x, int y, int artWidth,
                       int artHeight, int originX, int originY) {
    if (sourceX == 0 && sourceY == 0 && width == 0 && height == 0) {
        width = artWidth;
        height = artHeight;
    }
    // A single negative coordinate is a real position, partly off the canvas.
    if (x < 0 && y < 0) {
        x = originX;
        y = originY;
    }
    return ArtCopy{PixelRect{sourceX, sourceY, sourceX + width, sourceY + height}, x, y};
}

ArtCopy FrontColumnCopy(int column, int artY, int x, int y, int cellSize) {
    // With artY = -30 and cell size 111, rows 0 to 80 are copied, 30 pixels below y.
    const int above = std::min(artY, 0);
    const int left = cellSize / 2 + cellSize * column;
    const int top = artY - above;
    return ArtCopy{PixelRect{left, top, left + cellSize, top + cellSize + above}, x, y - above};
}
