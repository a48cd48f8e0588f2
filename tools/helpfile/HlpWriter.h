// Writes a help file in the format of the Windows 3.1 help viewer (WinHelp 3.1, uncompressed):
// the internal file system with its directory tree, and the |SYSTEM, |FONT, |TOPIC, |CONTEXT,
// |KWBTREE, |KWDATA and |CTXOMAP files that a viewer looks for. The |SYSTEM file defines the
// main window, whose caption the viewer shows, and the keyword files make its index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace helpfile {

using Bytes = std::vector<std::uint8_t>;

// One run of a paragraph: plain text, or a jump to the topic of a context name.
struct Run {
    std::string text;
    std::string jumpTo;  // empty: plain text
};

struct Paragraph {
    bool heading = false;
    std::vector<Run> runs;
};

struct Topic {
    std::string context;  // the name jumps refer to
    std::string title;
    // The entries of the viewer's index that lead to this topic. Wine's viewer opens only
    // keywords of one topic, so a keyword belongs to one topic alone.
    std::vector<std::string> keywords;
    std::vector<Paragraph> paragraphs;
};

// The viewer's hash of a context name.
std::int32_t ContextHash(const std::string& name);

// The most characters of a title: the main window's caption holds no more.
constexpr std::size_t kMaxTitleLength = 50;

// The whole help file; the title is also the main window's caption. Throws std::runtime_error
// when the title is too long, the topics or the keywords do not fit one block, a jump names no
// topic, or a keyword (whatever its case) is given twice.
Bytes WriteHelpFile(const std::string& title, const std::vector<Topic>& topics);

}  // namespace helpfile
