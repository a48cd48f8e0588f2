// The chat's text arithmetic: the one replacement between two local texts, and the peer's
// range fitted to the remote pane.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "net/ChatText.h"

// GoogleTest finds this overload through the argument's type, so it stands outside the unnamed
// namespace below. A failed comparison then prints readable text.
void PrintTo(const TextReplacement& r, std::ostream* out) {
    *out << "replace " << r.replaced << " at " << r.start << " with \"" << r.text << "\"";
}
void PrintTo(const TextRange& r, std::ostream* out) { *out << r.start << ".." << r.end; }

namespace {

// The expected change lists start, number of characters replaced and new text: {1, 2, "x"} puts x
// in place of two characters from position 1. The name becomes part of the test's name, so it must
// be unique and free of spaces.
struct ChangeCase {
    const char* name;
    const char* before;
    const char* after;
    TextReplacement change;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class ChatChange : public testing::TestWithParam<ChangeCase> {};

// The exact replacement is checked as well as its effect, because several can give the same text:
// "aa" becomes "aaa" by an insertion at 0, 1 or 2, and the table accepts only 2.
TEST_P(ChatChange, IsTheOneReplacementThatMakesTheNewText) {
    const ChangeCase& c = GetParam();
    const TextReplacement change = ReplacementBetween(c.before, c.after);
    EXPECT_EQ(change, c.change);
    // Applied to the old text, it gives the new one.
    std::string applied = c.before;
    applied.replace(change.start, change.replaced, change.text);
    EXPECT_EQ(applied, c.after);
}

// The common start is kept first, then the common end of what remains. From abcde to axde, a stays
// in front and de behind, so bc becomes x. Equal texts give an empty replacement at their end,
// hence start 3 for abc.
INSTANTIATE_TEST_SUITE_P(
    Edits, ChatChange,
    testing::Values(ChangeCase{"Unchanged", "abc", "abc", {3, 0, ""}},
                    ChangeCase{"TypedAtTheEnd", "abc", "abcd", {3, 0, "d"}},
                    ChangeCase{"TypedInTheMiddle", "abc", "abxc", {2, 0, "x"}},
                    ChangeCase{"BackspaceAtTheEnd", "abcd", "abc", {3, 1, ""}},
                    ChangeCase{"DeletedAtTheStart", "abcd", "bcd", {0, 1, ""}},
                    ChangeCase{"TwoOvertypedByOne", "abcde", "axde", {1, 2, "x"}},
                    ChangeCase{"OneOvertypedByOne", "abc", "axc", {1, 1, "x"}},
                    ChangeCase{"OneOvertypedBySameLetter", "abc", "abc", {3, 0, ""}},
                    ChangeCase{"RepeatedLetterAdded", "aa", "aaa", {2, 0, "a"}},
                    ChangeCase{"FromEmpty", "", "hello", {0, 0, "hello"}},
                    ChangeCase{"ToEmpty", "hello", "", {0, 5, ""}},
                    ChangeCase{"AllReplaced", "abc", "xyz", {0, 3, "xyz"}},
                    ChangeCase{"NewLine", "ab", "a\r\nb", {1, 0, "\r\n"}}),
    [](const testing::TestParamInfo<ChangeCase>& c) { return c.param.name; });

// The start and length are the peer's 32-bit values, and pane is the length of the text they are
// fitted to. The expected range excludes its end.
struct RangeCase {
    const char* name;
    std::uint32_t start;
    std::uint32_t length;
    std::size_t pane;
    TextRange range;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class ReceivedRange : public testing::TestWithParam<RangeCase> {};

TEST_P(ReceivedRange, StaysInsideThePane) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(RangeInPane(c.start, c.length, c.pane), c.range);
}

// Both ends are held to the pane's length: start 8 with length 5 would end at 13 and is cut to 10.
// In LengthThatWouldWrap, 5 + 0xFFFFFFFF is 4 in 32 bits, an end before the start, yet the
// expected end is 10.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ReceivedRange,
    testing::Values(RangeCase{"Inside", 2, 3, 10, {2, 5}},
                    RangeCase{"InsertAtTheEnd", 10, 0, 10, {10, 10}},
                    RangeCase{"EndBeyondThePane", 8, 5, 10, {8, 10}},
                    RangeCase{"StartBeyondThePane", 40, 2, 10, {10, 10}},
                    RangeCase{"LengthThatWouldWrap", 5, 0xFFFFFFFF, 10, {5, 10}},
                    RangeCase{"LargestStart", 0xFFFFFFFF, 0xFFFFFFFF, 10, {10, 10}},
                    RangeCase{"EmptyPane", 3, 1, 0, {0, 0}}),
    [](const testing::TestParamInfo<RangeCase>& c) { return c.param.name; });

// The room is the limit less the characters that stay outside the replaced range. In the last case
// 120 - 10 = 110 stay, more than the limit of 100, and the answer must be 0, not a wrapped
// difference.
TEST(ReceivedText, IsCutWhereThePaneIsFull) {
    EXPECT_EQ(RoomInPane(10, {2, 5}, 100), 93u);  // 7 characters stay
    EXPECT_EQ(RoomInPane(100, {100, 100}, 100), 0u);
    EXPECT_EQ(RoomInPane(100, {0, 100}, 100), 100u);
    EXPECT_EQ(RoomInPane(120, {0, 10}, 100), 0u);  // a pane already over its limit
}

TEST(ReceivedText, GrowsUntilANewTextStartsAndNoFurtherThanItsLimit) {
    ReceivedChatText text;
    text.Take(0, 'a');
    text.Take(1, 0);  // nothing to add
    text.Take(2, 'b');
    EXPECT_EQ(text.Text(), "ab");
    // A peer that never starts a new text: one character more than the limit, and then more.
    for (std::uint32_t i = 3; i < ReceivedChatText::LIMIT + 100; ++i) text.Take(i, 'c');
    // With a and b held, the loop offers LIMIT + 97 more characters; without the cap the text
    // would be LIMIT + 99 long.
    EXPECT_EQ(text.Text().size(), ReceivedChatText::LIMIT);
    EXPECT_EQ(text.Text().substr(0, 3), "abc");
    // Position 0 starts a new text and drops the full one.
    text.Take(0, 'd');
    EXPECT_EQ(text.Text(), "d");
}

}  // namespace
