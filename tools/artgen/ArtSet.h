// Every picture file the resource script names, written under their file names.
#pragma once
#include <string>

namespace art {

void writeArtSet(const std::string& directory);

}  // namespace art
