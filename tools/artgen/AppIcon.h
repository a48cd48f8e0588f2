// The program's icon: a corner of the board with counters of both colours.
#pragma once
#include <string>

namespace art {

void writeAppIcon(const std::string& path);

}  // namespace art
