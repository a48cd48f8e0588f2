// Where the board goes in the view: the layout that fits a view size and the board's origin.
#pragma once

#include "graphics/BoardLayout.h"

// The first entry, largest cell first, with a counter bitmap that the view strictly exceeds
// in both directions; the last entry when none does.
int ChooseLayout(const BoardLayout (&table)[BOARD_LAYOUT_COUNT], int width, int height);

struct BoardOrigin {
    int x;
    int y;
};

// The top-left corner of the board artwork, centred in the view; may be negative.
BoardOrigin CenteredOrigin(const BoardLayout& layout, int width, int height);
