// Saved games as the shell tests make and read them: names in the temporary folder, a file's
// bytes, and the answer that types a name into a file dialog.
#pragma once

#include <string>
#include <vector>

#include "platform/tests/support/ModalResponder.h"

std::string TempPath(const char* name);
std::vector<unsigned char> ReadAll(const std::string& path);
// Types a name into the file dialog's name field and presses OK.
ModalResponder::Action TypeName(std::string name);
