// The pages of Quadrop's online help.
#pragma once

#include <vector>

#include "tools/helpfile/HlpWriter.h"

// The file's title, which the help window shows in its caption.
inline constexpr char kQuadropHelpTitle[] = "Mindcrafters Quadrop Help";

// The pages in order, the contents first. Each page has an index keyword of its own, and each
// menu command has its menu name (without the accelerator and the dots) as a keyword of the
// page that describes it.
std::vector<helpfile::Topic> QuadropHelpPages();
