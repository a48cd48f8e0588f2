/*
 * Tests, strips and appends extensions and makes file names from titles, working on text alone.
 */
#include "app/FileNames.h"

#include <algorithm>
#include <cctype>

bool EndsWithExtension(std::string_view path, std::string_view ext) {
    // A path that is nothing but the extension doesn't count as ending with it.
    if (path.size() <= ext.size()) return false;
    const std::string_view tail = path.substr(path.size() - ext.size());
    // The casts matter: std::tolower is undefined for negative char values.
    return std::equal(tail.begin(), tail.end(), ext.begin(), ext.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

std::string WithoutExtension(std::string_view path, std::string_view ext) {
    // A path equal to the extension gets a blank put in front so that the test can match; the
    // result is then empty.
    if (EndsWithExtension(path, ext))
        path.remove_suffix(ext.size());
    else if (path.size() == ext.size() && EndsWithExtension(std::string(" ") += path, ext))
        path = {};
    return std::string(path);
}

std::string WithExtension(std::string_view path, std::string_view ext) {
    std::string result(path);
    if (!EndsWithExtension(path, ext)) result += ext;
    return result;
}

std::string FileNameFromTitle(std::string_view title, std::string_view ext) {
    // "Game #1" is cut at the blank, position 4, and becomes "Game" plus the extension.
    const size_t cut = title.find_first_of(" #%;/\\");
    if (cut != std::string_view::npos) title = title.substr(0, cut);
    return std::string(title) + std::string(ext);
}
