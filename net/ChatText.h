// The arithmetic of the chat's two panes, kept free of windows so that it is tested natively:
// the one change a local edit made, a change the peer sent fitted to the remote pane, and the
// peer's text as its characters arrive.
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

// The chat text being received, one character message at a time, kept from one text to the
// next: a text whose first character went missing is appended to the one before.
class ReceivedChatText {
public:
    // More than an edit pane's default limit can ever show; a peer that never starts a new
    // text must not grow this copy's memory without end.
    static constexpr std::size_t LIMIT = 0x10000;

    // Index 0 starts a new text; character 0 adds nothing.
    void Take(std::uint32_t index, std::uint8_t ch);
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};
