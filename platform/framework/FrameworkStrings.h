// The text of a string resource; for the framework's own ids a built-in text stands in when
// the program's resources do not carry the string.
#pragma once

#include "platform/framework/Core.h"
#include <string>

std::string AfxLoadFrameworkString(UINT nID);
