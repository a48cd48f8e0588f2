// A move as the move list and the network dialogs show it: the column letter, then the row
// counted from the bottom, so cell 35 is "A1" and cell 6 is "G6".
#pragma once

#include <cstdio>

#include "engine/Board.h"

struct MoveText {
    char text[8];
};

inline MoveText FormatMove(CellIndex cell) {
    MoveText m;
    std::snprintf(m.text, sizeof m.text, "%c%d", 'A' + cell % 7, 6 - cell / 7);
    return m;
}
