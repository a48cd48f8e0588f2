#include "tools/helpfile/HlpWriter.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>

namespace helpfile {
namespace {

constexpr std::uint32_t kFileMagic = 0x00035F3F;
constexpr std::uint16_t kTreeMagic = 0x293B;
constexpr std::uint16_t kSystemMagic = 0x036C;
constexpr std::uint16_t kVersionMinor = 21;  // Help compiler 3.1
constexpr std::uint32_t kTopicBlockSize = 4096;
constexpr std::uint32_t kBlockHeaderSize = 12;
constexpr std::uint32_t kLinkHeaderSize = 21;
constexpr std::uint32_t kNone = 0xFFFFFFFF;

void Put8(Bytes& b, std::uint32_t v) { b.push_back(static_cast<std::uint8_t>(v)); }
void Put16(Bytes& b, std::uint32_t v) {
    Put8(b, v & 0xFF);
    Put8(b, (v >> 8) & 0xFF);
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void PutString(Bytes& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
}
// A text in a field of fixed size, cut to leave room for its end and padded with zeros.
void PutField(Bytes& b, const std::string& s, std::size_t size) {
    const std::size_t kept = std::min(s.size(), size - 1);
    b.insert(b.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(kept));
    b.resize(b.size() + (size - kept), 0);
}
void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The viewer's compressed numbers: the low bit of the first byte tells the width.
void PutCompressedSignedLong(Bytes& b, std::int32_t v) {
    if (v >= -0x4000 && v < 0x4000) {
        Put16(b, static_cast<std::uint32_t>(v * 2 + 0x8000));
    } else {
        Put32(b, static_cast<std::uint32_t>(v * 2 + 0x80000001u));
    }
}
void PutCompressedUnsignedShort(Bytes& b, std::uint32_t v) {
    if (v < 0x80) {
        Put8(b, v * 2);
    } else {
        Put16(b, v * 2 + 1);
    }
}

// A B+ tree of one leaf page holding already encoded entries.
Bytes LeafTree(std::uint16_t flags, std::uint16_t pageSize, const char* structure,
               const Bytes& entries, std::uint32_t count) {
    if (entries.size() + 8 > pageSize) throw std::runtime_error("B+ tree entries exceed one page");
    Bytes b;
    Put16(b, kTreeMagic);
    Put16(b, flags);
    Put16(b, pageSize);
    PutField(b, structure, 16);
    Put16(b, 0);       // must be zero
    Put16(b, 0);       // page splits
    Put16(b, 0);       // root page
    Put16(b, 0xFFFF);  // must be -1
    Put16(b, 1);       // total pages
    Put16(b, 1);       // levels
    Put32(b, count);
    // the leaf page
    Put16(b, static_cast<std::uint32_t>(pageSize - 8 - entries.size()));  // unused bytes
    Put16(b, count);
    Put16(b, 0xFFFF);  // previous page
    Put16(b, 0xFFFF);  // next page
    Append(b, entries);
    b.resize(b.size() + (pageSize - 8 - entries.size()), 0);
    return b;
}

// An internal file: its header (reserved space, used space, flags) and its bytes.
Bytes InternalFile(const Bytes& data) {
    Bytes b;
    Put32(b, static_cast<std::uint32_t>(data.size() + 9));
    Put32(b, static_cast<std::uint32_t>(data.size()));
    Put8(b, 4);
    Append(b, data);
    return b;
}

enum SystemRecord : std::uint16_t { RECORD_TITLE = 1, RECORD_WINDOW = 6 };

void PutSystemRecord(Bytes& b, SystemRecord type, const Bytes& data) {
    Put16(b, type);
    Put16(b, static_cast<std::uint32_t>(data.size()));
    Append(b, data);
}

// The main window's definition. Without one the viewer makes a caption of its own; with one
// it shows the definition's caption. Place, size and colours are left to the viewer.
Bytes MainWindow(const std::string& caption) {
    constexpr std::uint16_t kNameGiven = 0x0002;
    constexpr std::uint16_t kCaptionGiven = 0x0004;
    Bytes b;
    Put16(b, kNameGiven | kCaptionGiven);
    PutField(b, "", 10);  // window type
    PutField(b, "main", 9);
    PutField(b, caption, kMaxTitleLength + 1);
    for (int i = 0; i < 5; ++i) Put16(b, 0);  // left, top, width, height, maximized
    Put32(b, 0);                              // colour of the scrolling region
    Put32(b, 0);                              // colour of the non-scrolling region
    return b;
}

Bytes SystemFile(const std::string& title) {
    Bytes b;
    Put16(b, kSystemMagic);
    Put16(b, kVersionMinor);
    Put16(b, 1);  // major
    Put32(b, 0);  // generation date
    Put16(b, 0);  // flags: not compressed, 4 KB topic blocks
    Bytes text;
    PutString(text, title);
    PutSystemRecord(b, RECORD_TITLE, text);
    PutSystemRecord(b, RECORD_WINDOW, MainWindow(title));
    return b;
}

enum Font : std::uint16_t { FONT_TEXT = 0, FONT_HEADING = 1 };

Bytes FontFile() {
    constexpr std::uint16_t kFaceLength = 32;
    Bytes b;
    Put16(b, 1);                // face names
    Put16(b, 2);                // descriptors
    Put16(b, 8);                // face names' offset
    Put16(b, 8 + kFaceLength);  // descriptors' offset
    PutField(b, "Arial", kFaceLength);
    struct Descriptor {
        std::uint8_t attributes;
        std::uint8_t halfPoints;
        std::uint8_t rgb[3];
    };
    for (const Descriptor& d :
         {Descriptor{0x00, 20, {0, 0, 0}}, Descriptor{0x01, 28, {0, 0, 128}}}) {
        Put8(b, d.attributes);
        Put8(b, d.halfPoints);
        Put8(b, 3);   // swiss family
        Put16(b, 0);  // face name index
        for (std::uint8_t c : d.rgb) Put8(b, c);
        for (int i = 0; i < 3; ++i) Put8(b, 255);  // background
    }
    return b;
}

// One topic link: the 21-byte header, then its two data parts.
struct Link {
    std::uint8_t type;
    Bytes data1;
    Bytes data2;
    std::uint32_t textLength = 0;  // characters a text record adds to the topic offsets
};

Link TopicHeaderLink(const Topic& topic) {
    Link link{0x02, {}, {}};
    link.data1.resize(28, 0);  // filled in when the positions are known
    link.data2.assign(topic.title.begin(), topic.title.end());
    return link;
}

Link TextLink(const Paragraph& paragraph, const std::map<std::string, std::int32_t>& contexts) {
    Link link{0x20, {}, {}};
    // The texts and the formatting commands alternate: the viewer shows a text, then carries
    // out the command after it. An empty first text lets the font change come first.
    std::vector<std::string> texts{""};
    Bytes format;
    Put8(format, 0x80);
    Put16(format, paragraph.heading ? FONT_HEADING : FONT_TEXT);
    std::string current;
    for (const Run& run : paragraph.runs) {
        if (run.jumpTo.empty()) {
            current += run.text;
            continue;
        }
        const auto target = contexts.find(run.jumpTo);
        if (target == contexts.end())
            throw std::runtime_error("jump to unknown topic " + run.jumpTo);
        texts.push_back(current);
        Put8(format, 0xE3);  // jump to a topic, underlined
        Put32(format, static_cast<std::uint32_t>(target->second));
        texts.push_back(run.text);
        Put8(format, 0x89);  // end of the hot spot
        current.clear();
    }
    texts.push_back(current);
    Put8(format, 0x82);  // end of the paragraph
    Put8(format, 0xFF);

    std::uint32_t characters = 0;
    for (const std::string& text : texts) {
        PutString(link.data2, text);
        characters += static_cast<std::uint32_t>(text.size());
    }
    link.textLength = characters + 1;

    PutCompressedSignedLong(link.data1, static_cast<std::int32_t>(link.data2.size()));
    PutCompressedUnsignedShort(link.data1, link.textLength);
    Put8(link.data1, 0x00);
    Put8(link.data1, 0x80);
    Put16(link.data1, 0);  // paragraph id
    Put16(link.data1, 0);  // no paragraph attributes follow
    Append(link.data1, format);
    return link;
}

std::string Folded(const std::string& s) {
    std::string folded = s;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

struct KeywordFiles {
    Bytes tree;  // |KWBTREE: each keyword, its count of topics and where they are in |KWDATA
    Bytes data;  // |KWDATA: the topic offsets
};

// The keywords in the viewer's order, which ignores case, each leading to its one topic.
KeywordFiles Keywords(const std::vector<Topic>& topics,
                      const std::vector<std::uint32_t>& topicOffset) {
    std::vector<std::pair<std::string, std::uint32_t>> keywords;
    for (std::size_t t = 0; t < topics.size(); ++t) {
        for (const std::string& keyword : topics[t].keywords)
            keywords.emplace_back(keyword, topicOffset[t]);
    }
    std::sort(keywords.begin(), keywords.end(),
              [](const auto& a, const auto& b) { return Folded(a.first) < Folded(b.first); });
    KeywordFiles files;
    Bytes entries;
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        const auto& [keyword, offset] = keywords[i];
        if (i > 0 && Folded(keywords[i - 1].first) == Folded(keyword))
            throw std::runtime_error("keyword given twice: " + keyword);
        PutString(entries, keyword);
        Put16(entries, 1);  // topics
        Put32(entries, static_cast<std::uint32_t>(files.data.size()));
        Put32(files.data, offset);
    }
    files.tree =
        LeafTree(0x0002, 2048, "F24", entries, static_cast<std::uint32_t>(keywords.size()));
    return files;
}

}  // namespace

std::int32_t ContextHash(const std::string& name) {
    std::uint32_t hash = 0;
    for (char c : name) {
        std::uint32_t x = 0;
        if (c >= 'A' && c <= 'Z') x = static_cast<std::uint32_t>(c - 'A' + 17);
        if (c >= 'a' && c <= 'z') x = static_cast<std::uint32_t>(c - 'a' + 17);
        if (c >= '1' && c <= '9') x = static_cast<std::uint32_t>(c - '0');
        if (c == '0') x = 10;
        if (c == '.') x = 12;
        if (c == '_') x = 13;
        if (x != 0) hash = hash * 43 + x;
    }
    return static_cast<std::int32_t>(hash);
}

Bytes WriteHelpFile(const std::string& title, const std::vector<Topic>& topics) {
    if (title.size() > kMaxTitleLength) throw std::runtime_error("title too long: " + title);
    std::map<std::string, std::int32_t> contexts;
    for (const Topic& topic : topics) contexts[topic.context] = ContextHash(topic.context);

    // The links of every topic in order, with the topic offset of each topic: the count of
    // characters of the text records before it.
    std::vector<Link> links;
    std::vector<std::size_t> headerIndex;
    std::vector<std::uint32_t> topicOffset;
    std::uint32_t characters = 0;
    for (const Topic& topic : topics) {
        headerIndex.push_back(links.size());
        topicOffset.push_back(characters);
        links.push_back(TopicHeaderLink(topic));
        for (const Paragraph& paragraph : topic.paragraphs) {
            links.push_back(TextLink(paragraph, contexts));
            characters += links.back().textLength;
        }
    }

    // Positions: the block header first, then the links one after the other.
    std::vector<std::uint32_t> position;
    std::uint32_t at = kBlockHeaderSize;
    for (const Link& link : links) {
        position.push_back(at);
        at += kLinkHeaderSize + static_cast<std::uint32_t>(link.data1.size() + link.data2.size());
    }
    if (at > kTopicBlockSize) throw std::runtime_error("the topics exceed one topic block");

    for (std::size_t t = 0; t < topics.size(); ++t) {
        Bytes& header = links[headerIndex[t]].data1;
        const std::size_t end = t + 1 < topics.size() ? headerIndex[t + 1] : links.size();
        Set32(header, 0, position[end - 1] - position[headerIndex[t]]);        // size of the topic
        Set32(header, 4, t > 0 ? topicOffset[t - 1] : kNone);                  // browse back
        Set32(header, 8, t + 1 < topics.size() ? topicOffset[t + 1] : kNone);  // browse forward
        Set32(header, 12, static_cast<std::uint32_t>(t));                      // topic number
        Set32(header, 16, kNone);  // no non-scrolling region
        Set32(header, 20, headerIndex[t] + 1 < end ? position[headerIndex[t] + 1] : kNone);
        Set32(header, 24, t + 1 < topics.size() ? position[headerIndex[t + 1]] : kNone);
    }

    Bytes topic;
    Put32(topic, kNone);                         // last link of the previous block
    Put32(topic, kBlockHeaderSize);              // first link of this block
    Put32(topic, position[headerIndex.back()]);  // last topic header
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        Put32(topic,
              kLinkHeaderSize + static_cast<std::uint32_t>(link.data1.size() + link.data2.size()));
        Put32(topic, static_cast<std::uint32_t>(link.data2.size()));
        Put32(topic, i > 0 ? position[i - 1] : kNone);
        Put32(topic, i + 1 < links.size() ? position[i + 1] : kNone);
        Put32(topic, kLinkHeaderSize + static_cast<std::uint32_t>(link.data1.size()));
        Put8(topic, link.type);
        Append(topic, link.data1);
        Append(topic, link.data2);
    }
    topic.resize(kTopicBlockSize, 0);

    // |CONTEXT: hash -> topic offset, in signed order of the hashes.
    std::vector<std::pair<std::int32_t, std::uint32_t>> hashes;
    for (std::size_t t = 0; t < topics.size(); ++t)
        hashes.emplace_back(ContextHash(topics[t].context), topicOffset[t]);
    std::sort(hashes.begin(), hashes.end());
    Bytes contextEntries;
    for (const auto& [hash, offset] : hashes) {
        Put32(contextEntries, static_cast<std::uint32_t>(hash));
        Put32(contextEntries, offset);
    }

    Bytes contextMap;
    Put16(contextMap, 0);  // no context numbers

    KeywordFiles keywords = Keywords(topics, topicOffset);

    std::vector<std::pair<std::string, Bytes>> files = {
        {"|CONTEXT",
         LeafTree(0x0002, 2048, "L4", contextEntries, static_cast<std::uint32_t>(hashes.size()))},
        {"|CTXOMAP", contextMap},
        {"|FONT", FontFile()},
        {"|KWBTREE", std::move(keywords.tree)},
        {"|KWDATA", std::move(keywords.data)},
        {"|SYSTEM", SystemFile(title)},
        {"|TOPIC", topic},
    };
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    Bytes out(16, 0);
    Bytes directoryEntries;
    for (const auto& [name, data] : files) {
        PutString(directoryEntries, name);
        Put32(directoryEntries, static_cast<std::uint32_t>(out.size()));
        Append(out, InternalFile(data));
    }
    const auto directoryStart = static_cast<std::uint32_t>(out.size());
    Append(out, InternalFile(LeafTree(0x0402, 1024, "z4", directoryEntries,
                                      static_cast<std::uint32_t>(files.size()))));
    Set32(out, 0, kFileMagic);
    Set32(out, 4, directoryStart);
    Set32(out, 8, kNone);  // no free blocks
    Set32(out, 12, static_cast<std::uint32_t>(out.size()));
    return out;
}

}  // namespace helpfile
