#include "graphics/BoardLayout.h"

void BuildLayoutTable(BoardLayout (&table)[BOARD_LAYOUT_COUNT]) {
    for (int i = 0; i < BOARD_LAYOUT_COUNT; ++i) {
        const int n = 111 - i;
        // n * 7.5 is exact in double, so the truncation gives the same value on every FPU mode.
        const auto height = static_cast<std::int32_t>(n * 7.5);
        table[i] =
            BoardLayout{7 * n, height, 888 - 8 * i, height, n, i == 0 ? 1 : 0, i % 6 == 0 ? 1 : 0};
    }
}
