/*
 * Turns edits into index arithmetic; a received range goes through RangeInPane before RoomInPane,
 * which relies on its being cut.
 */
#include "net/ChatText.h"

#include <algorithm>

TextReplacement ReplacementBetween(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    // The bound keeps the tail off the head: "aa" to "aaa" gives head 2, tail 0, inserting "a" at
    // 2.
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {head, before.size() - head - tail,
            std::string(after.substr(head, after.size() - head - tail))};
}

TextRange RangeInPane(std::uint32_t start, std::uint32_t length, std::size_t paneLength) {
    const std::uint64_t end = std::uint64_t{start} + length;  // never wraps
    // A start past the end gives an empty range there: 12 in a pane of 10 becomes 10..10.
    return {std::min<std::size_t>(start, paneLength),
            static_cast<std::size_t>(std::min<std::uint64_t>(end, paneLength))};
}

std::size_t RoomInPane(std::size_t paneLength, TextRange range, std::size_t limit) {
    const std::size_t kept = paneLength - (range.end - range.start);
    return limit > kept ? limit - kept : 0;
}

void ReceivedChatText::Take(std::uint32_t index, std::uint8_t ch) {
    if (index == 0) m_text.clear();
    // Characters append in arrival order; a nonzero index is not checked as a position.
    if (ch != 0 && m_text.size() < LIMIT) m_text += static_cast<char>(ch);
}
