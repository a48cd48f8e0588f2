// The arithmetic of the chat's two panes, kept free of windows so that it is tested natively:
// the one change a local edit made, and a change the peer sent fitted to the remote pane.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Replace `replaced` characters from `start` with `text`.
struct TextReplacement {
    std::size_t start = 0;
    std::size_t replaced = 0;
    std::string text;

    bool operator==(const TextReplacement&) const = default;
};

// The one replacement that turns `before` into `after`: the longest common start and then the
// longest common end (of what is left) are kept, the middle is replaced. Empty when the two
// are equal.
TextReplacement ReplacementBetween(std::string_view before, std::string_view after);

// A range of characters, end exclusive.
struct TextRange {
    std::size_t start = 0;
    std::size_t end = 0;

    bool operator==(const TextRange&) const = default;
};

// The peer's range inside a pane of `paneLength` characters: what lies beyond the end is cut.
TextRange RangeInPane(std::uint32_t start, std::uint32_t length, std::size_t paneLength);

// How many characters may replace `range` in a pane of `paneLength` characters that holds
// at most `limit`.
std::size_t RoomInPane(std::size_t paneLength, TextRange range, std::size_t limit);
