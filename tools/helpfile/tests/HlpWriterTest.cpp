// The help file as a viewer walks it: header, directory tree, internal files, topic links, the
// jumps' targets, the main window's caption and the index.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/helpfile/HelpPages.h"
#include "tools/helpfile/HlpWriter.h"
#include "tools/helpfile/tests/HlpReader.h"

namespace {
using helpfile::Bytes;
using helpfile::HlpReader;

HlpReader QuadropHelp() {
    return HlpReader(helpfile::WriteHelpFile(kQuadropHelpTitle, QuadropHelpPages()));
}

TEST(HlpWriterTest, ViewerFindsEveryFileAndEveryJumpTarget) {
    const auto pages = QuadropHelpPages();
    const HlpReader help = QuadropHelp();
    ASSERT_EQ(help.U32(0), 0x00035F3Fu);
    EXPECT_EQ(help.U32(12), help.File().size());
    std::set<std::string> names;
    // Starts empty, which sorts before any real name. The strict comparison below also rules out a
    // name listed twice.
    std::string previous;
    for (const auto& [name, at] : help.Files()) {
        EXPECT_LT(previous, name) << "the directory is sorted";
        previous = name;
        names.insert(name);
        // The reserved space counts the 9-byte file header and the used space does not: 100 bytes
        // of data need at least 109 reserved.
        EXPECT_GE(help.U32(at), help.U32(at + 4) + 9) << name << ": reserved covers the used space";
        EXPECT_LE(at + help.U32(at), help.File().size()) << name;
    }
    for (const char* name :
         {"|SYSTEM", "|TOPIC", "|FONT", "|CONTEXT", "|KWBTREE", "|KWDATA", "|CTXOMAP"})
        EXPECT_TRUE(names.count(name)) << name;
    const std::size_t system = help.Data("|SYSTEM");
    EXPECT_EQ(help.U16(system), 0x036C);
    EXPECT_EQ(help.U16(system + 2), 21);

    // |CONTEXT: the hashes of the topics.
    const HlpReader::Leaf contexts = help.OneLeaf("|CONTEXT");
    std::set<std::uint32_t> hashes;
    // Leaf entries are 8 bytes each and begin with the hash; the other 4 bytes are not looked at
    // here.
    for (int i = 0; i < contexts.entries; ++i) hashes.insert(help.U32(contexts.firstEntry + 8 * i));
    // Two pages with the same hash would merge in the set and leave it smaller than the page list.
    EXPECT_EQ(hashes.size(), pages.size());

    // The topic links chain from offset 12 to -1, one topic header per page, and every jump's
    // hash is in |CONTEXT.
    EXPECT_EQ(help.U32(help.Data("|TOPIC") - 9 + 4), 4096u);
    const auto links = help.TopicLinks();
    ASSERT_FALSE(links.empty());
    int headers = 0;
    int jumps = 0;
    for (const HlpReader::TopicLink& link : links) {
        ASSERT_TRUE(link.type == 0x02 || link.type == 0x20);
        if (link.type == 0x02) ++headers;
        const std::size_t end = link.at + help.U32(link.at + 0x10);
        // Tries each byte between the 21-byte link header and the start of the link's second part.
        // The bound p + 5 leaves room for the marker byte and the 4-byte hash after it.
        for (std::size_t p = link.at + 0x15; link.type == 0x20 && p + 5 <= end; ++p) {
            // The byte 0xE3 may also turn up inside other data, so it counts as a jump only when a
            // hash from |CONTEXT follows.
            if (help.File()[p] == 0xE3 && hashes.count(help.U32(p + 1))) ++jumps;
        }
    }
    // TopicLinks also stops at its cap on the number of links, so the last link itself must show
    // that the walk reached the end.
    EXPECT_EQ(help.U32(links.back().at + 0x0C), 0xFFFFFFFFu) << "the chain ends";
    EXPECT_EQ(headers, static_cast<int>(pages.size()));
    EXPECT_GE(jumps, 6);
}

TEST(HlpWriterTest, MainWindowsCaptionIsTheFilesTitle) {
    // The reader is a temporary, but the records are returned by value with their own bytes and
    // outlive it.
    const auto records = QuadropHelp().SystemRecords();
    const std::string title = kQuadropHelpTitle;
    const auto record = [&](std::uint16_t type) {
        const auto found = std::find_if(records.begin(), records.end(),
                                        [&](const auto& r) { return r.type == type; });
        // A missing type gives empty bytes, so the checks below fail normally instead of reading
        // through the end iterator.
        return found == records.end() ? Bytes{} : found->data;
    };
    const Bytes titleRecord = record(1);
    // The terminating zero is part of the record, so it is added to the expected text.
    EXPECT_EQ(std::string(titleRecord.begin(), titleRecord.end()), title + '\0');

    // The window definition: flags, type[10], name[9], caption[51], five positions and two
    // colours. The viewer takes the definition named "main" for its main window.
    const Bytes window = record(6);
    // Flags, type, name and caption take 2 + 10 + 9 + 51 = 72 bytes, which leaves 18 for the
    // positions and colours. Asserted because the lines below index up to byte 71.
    ASSERT_EQ(window.size(), 90u);
    const unsigned flags = window[0] | window[1] << 8;
    // Only these two bits are checked; the other flags may have any value.
    EXPECT_EQ(flags & 0x0006, 0x0006u) << "the name and the caption are given";
    // The name starts at 2 + 10 = 12 and the caption at 12 + 9 = 21, so bytes 20 and 71 are the
    // last of their fields.
    EXPECT_STREQ(reinterpret_cast<const char*>(&window[12]), "main");
    EXPECT_EQ(window[20], 0) << "the name ends inside its field";
    EXPECT_EQ(reinterpret_cast<const char*>(&window[21]), title);
    EXPECT_EQ(window[71], 0) << "the caption ends inside its field";
}

TEST(HlpWriterTest, IndexLeadsFromEveryPageAndCommandToItsPage) {
    // Each page by a keyword of its own, and each menu command that a page describes by its
    // name in the menu.
    const std::map<std::string, std::string> expected = {
        {"Contents", "Contents"},
        {"Playing a game", "Playing a game"},
        {"Commands", "The commands"},
        {"New", "The commands"},
        {"Load", "The commands"},
        {"Save", "The commands"},
        {"Save As", "The commands"},
        {"Take Back", "The commands"},
        {"Replay", "The commands"},
        {"Go to Start", "The commands"},
        {"Go to End", "The commands"},
        {"Hint", "The commands"},
        {"Move Now", "The commands"},
        {"Connect", "The commands"},
        {"New Network Game", "The commands"},
        {"Disconnect", "The commands"},
        {"Message Window", "The commands"},
        {"Toolbar", "The commands"},
        {"Status Bar", "The commands"},
        {"Screen Size", "The commands"},
        {"Settings", "The settings"},
        {"Game Settings", "The settings"},
        {"Sound Settings", "The settings"},
    };
    const HlpReader help = QuadropHelp();
    std::map<std::string, std::string> index;
    std::string previous;
    for (const HlpReader::Keyword& keyword : help.Keywords()) {
        std::string folded = keyword.text;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char can hold.
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Being strict, this also fails for two keywords that differ only in case.
        EXPECT_LT(previous, folded) << "the viewer's order, which ignores case";
        previous = folded;
        // Asserted because the next statement reads element 0.
        ASSERT_EQ(keyword.topicOffsets.size(), 1u)
            << keyword.text << ": the viewer opens one topic";
        // When no topic begins at the offset the title is empty, which differs from each expected
        // title.
        index[keyword.text] = help.TopicTitleAt(keyword.topicOffsets[0]);
    }
    // Comparing whole maps catches a missing keyword, an extra one and a wrong page alike.
    EXPECT_EQ(index, expected);
}

TEST(HlpWriterTest, ContextHashFollowsTheViewersRule) {
    EXPECT_EQ(helpfile::ContextHash(""), 0);
    EXPECT_EQ(helpfile::ContextHash("a"), 17);
    EXPECT_EQ(helpfile::ContextHash("A"), 17);
    // Each counted character multiplies the hash so far by 43 and adds its own value: 17 * 43 + 1
    // = 732.
    EXPECT_EQ(helpfile::ContextHash("a1"), 17 * 43 + 1);
    // The digit 0 counts as 10, not as nothing, so "a0" gives 741 and stays distinct from the
    // shorter "a".
    EXPECT_EQ(helpfile::ContextHash("a0"), 17 * 43 + 10);
    EXPECT_EQ(helpfile::ContextHash("a-b"), helpfile::ContextHash("ab"))
        << "other characters count for nothing";
}

TEST(HlpWriterTest, RefusesWhatItCannotWrite) {
    using helpfile::Topic;
    // The jump names a topic that is not in the list.
    EXPECT_THROW(helpfile::WriteHelpFile("t", {Topic{"a", "A", {}, {{false, {{"x", "missing"}}}}}}),
                 std::runtime_error);
    Topic big{"a", "A", {}, {}};
    // 100 paragraphs of 60 characters make 6000, more than the single 4096-byte block can hold.
    for (int i = 0; i < 100; ++i) big.paragraphs.push_back({false, {{std::string(60, 'x'), ""}}});
    EXPECT_THROW(helpfile::WriteHelpFile("t", {big}), std::runtime_error);
    // The two keywords differ only in case, which the index order ignores, so they count as one.
    EXPECT_THROW(helpfile::WriteHelpFile(
                     "t", {Topic{"a", "A", {"Hint"}, {}}, Topic{"b", "B", {"hint"}, {}}}),
                 std::runtime_error)
        << "a keyword of two topics, which the viewer cannot open";
    // The longest title that fits: 50 characters and the terminating zero fill the 51-byte
    // caption. One more character, as below, must be refused.
    EXPECT_NO_THROW(helpfile::WriteHelpFile(std::string(50, 't'), {Topic{"a", "A", {}, {}}}));
    EXPECT_THROW(helpfile::WriteHelpFile(std::string(51, 't'), {Topic{"a", "A", {}, {}}}),
                 std::runtime_error)
        << "a title longer than the caption's field";
}
}  // namespace
