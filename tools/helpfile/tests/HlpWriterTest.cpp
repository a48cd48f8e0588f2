// The help file as a viewer walks it: header, directory tree, internal files, topic links and
// the jumps' targets.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/helpfile/HelpPages.h"
#include "tools/helpfile/HlpWriter.h"

namespace {
using helpfile::Bytes;

std::uint32_t U32(const Bytes& b, std::size_t at) {
    // Numbers are stored low byte first: 3F 5F 03 00 reads as 0x00035F3F. The top byte is widened
    // before its shift, as 0x80 or more shifted by 24 would not fit an int; at() throws past the
    // end of the file.
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 |
           static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}
std::uint16_t U16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

// The internal files by name, from the directory's one leaf page.
std::map<std::string, std::size_t> Directory(const Bytes& file) {
    // The directory's offset is at byte 4. The 9 bytes skipped there are the header in front of an
    // internal file's content: two 32-bit sizes and one more byte.
    const std::size_t tree = U32(file, 4) + 9;
    EXPECT_EQ(U16(file, tree), 0x293B);
    // The tree header takes 38 bytes and the leaf page's own header 8; the entry count sits 2
    // bytes into the page.
    std::size_t at = tree + 38 + 8;
    std::map<std::string, std::size_t> files;
    std::string previous;
    for (int i = 0; i < U16(file, tree + 38 + 2); ++i) {
        const std::string name(reinterpret_cast<const char*>(&file[at]));
        // Strictly less, so a name listed twice fails as well.
        EXPECT_LT(previous, name) << "the directory is sorted";
        previous = name;
        at += name.size() + 1;
        files[name] = U32(file, at);
        at += 4;
    }
    return files;
}

TEST(HlpWriterTest, ViewerFindsEveryFileAndEveryJumpTarget) {
    const auto pages = QuadropHelpPages();
    const Bytes file = helpfile::WriteHelpFile("Title", pages);
    ASSERT_EQ(U32(file, 0), 0x00035F3Fu);
    EXPECT_EQ(U32(file, 12), file.size());
    const auto files = Directory(file);
    for (const char* name :
         {"|SYSTEM", "|TOPIC", "|FONT", "|CONTEXT", "|KWBTREE", "|KWDATA", "|CTXOMAP"}) {
        ASSERT_TRUE(files.count(name)) << name;
        const std::size_t at = files.at(name);
        EXPECT_GE(U32(file, at), U32(file, at + 4) + 9)
            << name << ": reserved covers the used space";
        EXPECT_LE(at + U32(file, at), file.size()) << name;
    }
    const std::size_t system = files.at("|SYSTEM") + 9;
    EXPECT_EQ(U16(file, system), 0x036C);
    EXPECT_EQ(U16(file, system + 2), 21);

    // |CONTEXT: the hashes of the topics.
    const std::size_t context = files.at("|CONTEXT") + 9;
    std::set<std::uint32_t> hashes;
    const std::size_t page = context + 38;
    for (int i = 0; i < U16(file, page + 2); ++i) hashes.insert(U32(file, page + 8 + 8 * i));
    // The set drops duplicates, so two pages with equal hashes make this fail.
    EXPECT_EQ(hashes.size(), pages.size());

    // The topic links chain from offset 12 to -1, one topic header per page, and every jump's
    // hash is in |CONTEXT.
    const std::size_t topic = files.at("|TOPIC") + 9;
    EXPECT_EQ(U32(file, files.at("|TOPIC") + 4), 4096u);
    // A ref counts bytes from the start of |TOPIC's content; the field at 0x0C of a link holds the
    // next one.
    std::uint32_t ref = 12;
    int headers = 0;
    int jumps = 0;
    while (ref != 0xFFFFFFFF) {
        const std::size_t link = topic + ref;
        const std::uint8_t type = file.at(link + 0x14);
        if (type == 0x02) ++headers;
        if (type == 0x20) {
            const std::size_t end = link + U32(file, link + 0x10);
            for (std::size_t p = link + 0x15; p + 5 <= end; ++p) {
                // Other data may hold 0xE3 by chance, so it counts as a jump only when the four
                // bytes after it are a known hash.
                if (file[p] == 0xE3 && hashes.count(U32(file, p + 1))) ++jumps;
            }
        }
        ASSERT_TRUE(type == 0x02 || type == 0x20);
        ref = U32(file, link + 0x0C);
    }
    EXPECT_EQ(headers, static_cast<int>(pages.size()));
    EXPECT_GE(jumps, 6);
}

TEST(HlpWriterTest, ContextHashFollowsTheViewersRule) {
    EXPECT_EQ(helpfile::ContextHash(""), 0);
    EXPECT_EQ(helpfile::ContextHash("a"), 17);
    EXPECT_EQ(helpfile::ContextHash("A"), 17);
    // Each further character multiplies the hash by 43 and adds its own value: 731 + 1 = 732. The
    // digit 0 adds 10, not 0, which gives 741 below.
    EXPECT_EQ(helpfile::ContextHash("a1"), 17 * 43 + 1);
    EXPECT_EQ(helpfile::ContextHash("a0"), 17 * 43 + 10);
    EXPECT_EQ(helpfile::ContextHash("a-b"), helpfile::ContextHash("ab"))
        << "other characters count for nothing";
}

TEST(HlpWriterTest, RefusesWhatItCannotWrite) {
    using helpfile::Topic;
    EXPECT_THROW(helpfile::WriteHelpFile("t", {Topic{"a", "A", {{false, {{"x", "missing"}}}}}}),
                 std::runtime_error);
    Topic big{"a", "A", {}};
    // 100 paragraphs of 60 letters make 6000 bytes of text, more than the 4096 that |TOPIC uses in
    // the first test.
    for (int i = 0; i < 100; ++i) big.paragraphs.push_back({false, {{std::string(60, 'x'), ""}}});
    EXPECT_THROW(helpfile::WriteHelpFile("t", {big}), std::runtime_error);
}
}  // namespace
