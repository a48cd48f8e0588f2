/*
 * Steps through a fall frame by frame; a target of 10 gives 0, 0, 2, 8.
 */
#include "game/DropPath.h"

std::vector<int> DropFrameHeights(int target) {
    std::vector<int> heights;
    int y = 0;
    for (int k = 1; y < target; ++k) {
        heights.push_back(y);
        y += static_cast<int>(0.7 * static_cast<double>(k) * static_cast<double>(k));
    }
    return heights;
}
