// The board's layout table: one entry per cell size from 111 pixels down to 22.
#pragma once

#include <cstdint>

// One cell size of the board; the seven fields are signed 32-bit, in this order.
struct BoardLayout {
    std::int32_t nMinWidth;    // the entry fits a view only when the view is wider than this
    std::int32_t nMinHeight;   // ... and taller than this
    std::int32_t nBoardWidth;  // the board artwork's size at this cell size
    std::int32_t nBoardHeight;
    std::int32_t nCellSize;   // pixels per cell
    std::int32_t bNative;     // the artwork exists at this size unscaled (entry 0 only)
    std::int32_t bHasSprite;  // a counter bitmap of this cell size exists
};

inline constexpr int BOARD_LAYOUT_COUNT = 90;

// Fills the whole table, entry 0 (cell size 111) first.
void BuildLayoutTable(BoardLayout (&table)[BOARD_LAYOUT_COUNT]);
