// How two copies of the program speak over TCP. Every frame is an 8-byte header, the length
// of its payload and its kind (both unsigned 32-bit little-endian), then the payload. A
// length over kMaxPayload is refused: whatever sent it is not a copy of this program, or is
// out of step, and its connection ends.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace netplay {

constexpr DWORD kMagic = 0x4E504451;  // "QDPN", first word of the first frame
constexpr DWORD kProtocolVersion = 1;
constexpr size_t kHeaderSize = 8;
constexpr size_t kMaxPayload = 4096;
// A game message travels with its sender's and its addressee's ids.
constexpr size_t kMaxMessageSize = kMaxPayload - 8;
// Longer names are cut: a frame holds every name of a session.
constexpr size_t kMaxTextSize = 255;

enum FrameKind : DWORD {
    kFrameHello = 1,          // magic, version, application, request, session instance
    kFrameSession = 2,        // the host's session description
    kFramePlayer = 3,         // one player of the session
    kFrameEnd = 4,            // end of a description
    kFrameAccept = 5,         // joined: the first id for the joiner's players
    kFrameRefuse = 6,         // not joined: the reason
    kFramePlayerCreated = 7,  // the sender created a player
    kFrameMessage = 8,        // a game message: from, to, its bytes
    kFrameKeepAlive = 9,      // nothing to say, still here
};

using Text = std::optional<std::string>;  // a name; absent is not the same as empty

// One frame being written.
class FrameWriter {
public:
    explicit FrameWriter(FrameKind kind);
    FrameWriter& Word(DWORD value);
    FrameWriter& Guid(const GUID& guid);
    FrameWriter& Name(const Text& text);
    FrameWriter& Bytes(const void* data, size_t size);
    // The whole frame, header included.
    const std::vector<BYTE>& Frame();

private:
    std::vector<BYTE> m_bytes;
};

struct Frame {
    DWORD kind = 0;
    std::vector<BYTE> payload;
};

// Reads a frame's payload in order. A read past the end yields zeros and leaves the reader
// failed for good.
class PayloadReader {
public:
    explicit PayloadReader(const std::vector<BYTE>& payload) : m_payload(payload) {}
    DWORD Word();
    GUID Guid();
    Text Name();
    std::vector<BYTE> Rest();
    // Every read stayed inside the payload and it has been read whole.
    bool Complete() const { return !m_failed && m_pos == m_payload.size(); }

private:
    bool Take(void* out, size_t size);

    const std::vector<BYTE>& m_payload;
    size_t m_pos = 0;
    bool m_failed = false;
};

// Cuts a byte stream into frames.
class FrameAssembler {
public:
    enum class Result { kFrame, kNeedMore, kBad };

    void Feed(const BYTE* data, size_t size);
    // The next whole frame; kBad for a length over kMaxPayload (and from then on).
    Result Next(Frame& frame);

private:
    std::vector<BYTE> m_buffer;
    size_t m_start = 0;
    bool m_bad = false;
};

}  // namespace netplay
