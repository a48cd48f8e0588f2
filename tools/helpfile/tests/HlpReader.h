// Reads a help file the way a viewer walks it: the directory, the |SYSTEM records, the keyword
// tree and the topic links. Throws std::out_of_range where the file ends too soon.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/helpfile/HlpWriter.h"

namespace helpfile {

class HlpReader {
public:
    explicit HlpReader(Bytes file);

    const Bytes& File() const { return file_; }
    std::uint32_t U32(std::size_t at) const;
    std::uint16_t U16(std::size_t at) const;
    std::string String(std::size_t at) const;

    // Where each internal file's header is, by name, in the directory's order.
    const std::vector<std::pair<std::string, std::size_t>>& Files() const { return files_; }
    // Where the named file's data start (after its header); throws when there is no such file.
    std::size_t Data(const std::string& name) const;

    struct SystemRecord {
        std::uint16_t type;
        Bytes data;
    };
    std::vector<SystemRecord> SystemRecords() const;

    // A B+ tree of one level: where its leaf's first entry is and how many entries it holds.
    struct Leaf {
        std::size_t firstEntry;
        std::uint16_t entries;
    };
    Leaf OneLeaf(const std::string& name) const;

    struct Keyword {
        std::string text;
        std::vector<std::uint32_t> topicOffsets;
    };
    std::vector<Keyword> Keywords() const;

    struct TopicLink {
        std::uint8_t type;
        std::size_t at;             // the link's header
        std::uint32_t topicOffset;  // characters of the text records before it
        std::string title;          // of a topic header
    };
    std::vector<TopicLink> TopicLinks() const;
    // The title of the topic that begins at a topic offset; empty when none does.
    std::string TopicTitleAt(std::uint32_t topicOffset) const;

private:
    Bytes file_;
    std::vector<std::pair<std::string, std::size_t>> files_;
};

}  // namespace helpfile
