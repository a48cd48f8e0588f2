// Writes a help file in the format of the Windows 3.1 help viewer (WinHelp 3.1, uncompressed):
// the internal file system with its directory tree, and the |SYSTEM, |FONT, |TOPIC, |CONTEXT,
// |KWBTREE, |KWDATA and |CTXOMAP files that a viewer looks for.
#pragma once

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
    std::vector<Paragraph> paragraphs;
};

// The viewer's hash of a context name.
std::int32_t ContextHash(const std::string& name);

// The whole help file. Throws std::runtime_error when the topics do not fit one topic block
// or a jump names no topic.
Bytes WriteHelpFile(const std::string& title, const std::vector<Topic>& topics);

}  // namespace helpfile
