// The pages of Quadrop's online help.
#pragma once

#include <vector>

#include "tools/helpfile/HlpWriter.h"

std::vector<helpfile::Topic> QuadropHelpPages();
