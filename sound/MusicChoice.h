// The music list's plain rules: which entry a track index plays, how a file is shown in the
// Sound Settings list, and when two paths name the same file. Makes no platform calls.
#pragma once

#include <string>
#include <string_view>

namespace music {

// The entry that a track index plays in a list of count entries ("No Music", the files,
// "Random"): 0 for no music; "Random" or beyond draws a file by randomValue mod files + 1.
int ResolveTrack(int track, int count, int randomValue);

// A file entry's display name: the text after "NAME=" less its last four characters, or
// numbered (the caller formats "Background Music %d") when the path has no "NAME=".
// Returns false with an empty name when the path holds no "NAME=".
bool NamedDisplayName(std::string_view path, std::string& name);

// The part from the last backslash on (backslash included; the whole text when none).
std::string_view FileNamePart(std::string_view path);

}  // namespace music
