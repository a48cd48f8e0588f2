/*
 * Turns a stored track index into a list entry, and a path into the text or file name that the
 * list shows or compares.
 */
#include "sound/MusicChoice.h"

namespace music {

int ResolveTrack(int track, int count, int randomValue) {
    if (track <= 0) return 0;
    if (track >= count - 1) {
        if (count <= 2) return 0;
        const int files = count - 2;
        // With five entries there are three files, so a randomValue of 7 gives 7 % 3 + 1 = entry
        // 2.
        const int r = randomValue % files;
        return (r < 0 ? r + files : r) + 1;
    }
    return track;
}

bool NamedDisplayName(std::string_view path, std::string& name) {
    static constexpr std::string_view kMarker = "NAME=";
    name.clear();
    const auto at = path.find(kMarker);
    if (at == std::string_view::npos) return false;
    const std::string_view rest = path.substr(at + kMarker.size());
    if (rest.size() >= 4) name.assign(rest.substr(0, rest.size() - 4));
    return true;
}

std::string_view FileNamePart(std::string_view path) {
    const auto slash = path.rfind('\\');
    return slash == std::string_view::npos ? path : path.substr(slash);
}

}  // namespace music
