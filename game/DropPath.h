// The heights at which a falling counter is drawn: it starts at the top of the view and
// falls ever faster, y += trunc(0.7 k^2) after frame k, until it reaches its row.
#pragma once

#include <vector>

// The falling frames' heights, each below the target; the landing at the target follows them.
std::vector<int> DropFrameHeights(int target);
