/*
 * Turns the raw bytes of a help file into lists that a test can compare. The constructor walks the
 * directory once and keeps each internal file's name and header position. Data looks names up
 * there, and the methods for records, keywords and topic links start from the position it returns.
 * They decode afresh on each call and store nothing, so the reader does not change after
 * construction.
 */
#include "tools/helpfile/tests/HlpReader.h"

#include <stdexcept>

namespace helpfile {
namespace {
constexpr std::size_t kFileHeaderSize = 9;  // reserved space, used space, flags
constexpr std::size_t kTreeHeaderSize = 38;
constexpr std::size_t kLeafHeaderSize = 8;  // unused bytes, entries, previous, next page
constexpr std::size_t kLinkHeaderSize = 21;
constexpr std::uint32_t kFirstLink = 12;  // after the topic block's header
constexpr std::uint32_t kNone = 0xFFFFFFFF;
}  // namespace

HlpReader::HlpReader(Bytes file) : file_(std::move(file)) {
    // Takes the directory as a tree of one leaf right behind the tree header, so the first entry
    // lies 9 + 38 + 8 = 55 bytes past the directory's own header.
    const Leaf directory{U32(4) + kFileHeaderSize + kTreeHeaderSize + kLeafHeaderSize,
                         U16(U32(4) + kFileHeaderSize + kTreeHeaderSize + 2)};
    std::size_t at = directory.firstEntry;
    for (int i = 0; i < directory.entries; ++i) {
        const std::string name = String(at);
        at += name.size() + 1;
        files_.emplace_back(name, U32(at));
        at += 4;
    }
}

std::uint32_t HlpReader::U32(std::size_t at) const {
    // Low half first. The cast comes before the shift because a 16-bit value would be promoted to
    // a signed int, which a high half of 0x8000 or more would overflow.
    return U16(at) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
}
std::uint16_t HlpReader::U16(std::size_t at) const {
    return static_cast<std::uint16_t>(file_.at(at) | file_.at(at + 1) << 8);
}
std::string HlpReader::String(std::size_t at) const {
    std::string text;
    while (file_.at(at) != 0) text.push_back(static_cast<char>(file_.at(at++)));
    return text;
}

std::size_t HlpReader::Data(const std::string& name) const {
    for (const auto& [file, at] : files_) {
        if (file == name) return at + kFileHeaderSize;
    }
    throw std::out_of_range("no internal file " + name);
}

std::vector<HlpReader::SystemRecord> HlpReader::SystemRecords() const {
    const std::size_t start = Data("|SYSTEM");
    // Steps back from the data into the file header, whose used space at offset 4 does not count
    // the header itself.
    const std::size_t end = start + U32(start - kFileHeaderSize + 4);
    std::vector<SystemRecord> records;
    for (std::size_t at = start + 12; at < end;) {
        const std::uint16_t size = U16(at + 2);
        records.push_back(
            {U16(at), Bytes(file_.begin() + static_cast<std::ptrdiff_t>(at + 4),
                            file_.begin() + static_cast<std::ptrdiff_t>(at + 4 + size))});
        at += 4 + size;
    }
    return records;
}

HlpReader::Leaf HlpReader::OneLeaf(const std::string& name) const {
    const std::size_t tree = Data(name);
    if (U16(tree) != 0x293B) throw std::runtime_error(name + " is no B+ tree");
    // With more levels, the page right after the tree header need not be a leaf.
    if (U16(tree + 32) != 1) throw std::runtime_error(name + " has more than one level");
    const std::size_t leaf = tree + kTreeHeaderSize;
    return {leaf + kLeafHeaderSize, U16(leaf + 2)};
}

std::vector<HlpReader::Keyword> HlpReader::Keywords() const {
    const Leaf leaf = OneLeaf("|KWBTREE");
    const std::size_t data = Data("|KWDATA");
    std::vector<Keyword> keywords;
    std::size_t at = leaf.firstEntry;
    for (int i = 0; i < leaf.entries; ++i) {
        Keyword keyword{String(at), {}};
        at += keyword.text.size() + 1;
        const std::uint16_t count = U16(at);
        const std::uint32_t first = U32(at + 2);
        at += 6;
        // The entry holds a count and a byte offset into |KWDATA, where the topic offsets stand 4
        // bytes apart.
        for (std::uint32_t k = 0; k < count; ++k)
            keyword.topicOffsets.push_back(U32(data + first + 4 * k));
        keywords.push_back(keyword);
    }
    return keywords;
}

std::vector<HlpReader::TopicLink> HlpReader::TopicLinks() const {
    const std::size_t block = Data("|TOPIC");
    std::vector<TopicLink> links;
    std::uint32_t characters = 0;
    // Bounded: every link takes at least its header of the one block.
    for (std::uint32_t ref = kFirstLink; ref != kNone && links.size() < 4096 / kLinkHeaderSize;) {
        const std::size_t at = block + ref;
        // Stores the count before this link adds its own characters, so a topic header gets the
        // offset at which its text begins.
        TopicLink link{file_.at(at + 0x14), at, characters, {}};
        const std::size_t data1 = at + kLinkHeaderSize;
        if (link.type == 0x02) {
            const std::size_t data2 = at + U32(at + 0x10);
            for (std::size_t i = 0; i < U32(at + 4) && file_.at(data2 + i) != 0; ++i)
                link.title.push_back(static_cast<char>(file_.at(data2 + i)));
        } else if (link.type == 0x20) {
            // the size of the second part (a compressed signed long), then the characters the
            // record adds (a compressed unsigned short)
            const std::size_t text = data1 + ((file_.at(data1) & 1) ? 4 : 2);
            // The low bit tells the width: a byte 0x0A gives 5, while the bytes 59 02 are read as
            // 0x0259 = 601 and give 300.
            characters += (file_.at(text) & 1) ? U16(text) / 2u : file_.at(text) / 2u;
        }
        links.push_back(link);
        ref = U32(at + 0x0C);
    }
    return links;
}

std::string HlpReader::TopicTitleAt(std::uint32_t topicOffset) const {
    for (const TopicLink& link : TopicLinks()) {
        // A header adds no characters, so the text record after it has the same offset; the type
        // tells them apart. An offset inside a topic matches nothing.
        if (link.type == 0x02 && link.topicOffset == topicOffset) return link.title;
    }
    return {};
}

}  // namespace helpfile
