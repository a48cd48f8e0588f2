// The saved-game extension on file names: hidden while a file dialog is up, forced afterwards.
// The extension is matched without regard to letter case, as the file system does.
#pragma once

#include <string>
#include <string_view>

bool EndsWithExtension(std::string_view path, std::string_view ext);
// The path without its trailing extension (the path itself when it has none).
std::string WithoutExtension(std::string_view path, std::string_view ext);
// The path with the extension appended unless it already ends with it.
std::string WithExtension(std::string_view path, std::string_view ext);
// A document title made into a file name: cut before the first blank, '#', '%', ';', '/' or
// '\\', then the extension appended.
std::string FileNameFromTitle(std::string_view title, std::string_view ext);
