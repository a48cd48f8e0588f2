/*
 * Scans the layout table from its first entry for one the view exceeds, then centres that layout's
 * board by splitting the leftover width and height in half.
 */
#include "game/LayoutChoice.h"

int ChooseLayout(const BoardLayout (&table)[BOARD_LAYOUT_COUNT], int width, int height) {
    for (int i = 0; i < BOARD_LAYOUT_COUNT; ++i) {
        const BoardLayout& e = table[i];
        if (width > e.nMinWidth && height > e.nMinHeight && e.bHasSprite) return i;
    }
    return BOARD_LAYOUT_COUNT - 1;
}

BoardOrigin CenteredOrigin(const BoardLayout& layout, int width, int height) {
    return {(width - layout.nBoardWidth) / 2, (height - layout.nBoardHeight) / 2};
}
