/*
 * Turns values into little-endian frames and back. FrameWriter appends a payload behind a reserved
 * header, whose length Frame fills in last. On the other side Feed collects received bytes, Next
 * cuts whole frames from them, and PayloadReader takes the values out in the order they were
 * written. A failed read does not stop the reads after it, so a caller has to ask Complete once
 * the last value is out.
 */
#include "platform/netplay/WireFormat.h"

#include <cstring>

namespace netplay {

namespace {

// Takes the place of the length for an absent name; real lengths stop at kMaxTextSize, so the two
// cannot be confused.
constexpr DWORD kNoText = 0xFFFFFFFF;

void PutWord(BYTE* out, DWORD value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<BYTE>(value >> (8 * i));
}

DWORD GetWord(const BYTE* in) {
    return static_cast<DWORD>(in[0]) | static_cast<DWORD>(in[1]) << 8 |
           static_cast<DWORD>(in[2]) << 16 | static_cast<DWORD>(in[3]) << 24;
}

}  // namespace

FrameWriter::FrameWriter(FrameKind kind) : m_bytes(kHeaderSize) { PutWord(&m_bytes[4], kind); }

FrameWriter& FrameWriter::Word(DWORD value) {
    BYTE bytes[4];
    PutWord(bytes, value);
    return Bytes(bytes, sizeof bytes);
}

FrameWriter& FrameWriter::Guid(const GUID& guid) {
    Word(guid.Data1);
    // Data2 goes in the low half: 0x1234 and 0x5678 make 0x56781234, sent as 34 12 78 56.
    // PayloadReader::Guid splits it the same way.
    Word(static_cast<DWORD>(guid.Data2) | static_cast<DWORD>(guid.Data3) << 16);
    return Bytes(guid.Data4, sizeof guid.Data4);
}

FrameWriter& FrameWriter::Name(const Text& text) {
    if (!text) return Word(kNoText);
    const size_t size = text->size() < kMaxTextSize ? text->size() : kMaxTextSize;
    Word(static_cast<DWORD>(size));
    return Bytes(text->data(), size);
}

FrameWriter& FrameWriter::Bytes(const void* data, size_t size) {
    const BYTE* bytes = static_cast<const BYTE*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    return *this;
}

const std::vector<BYTE>& FrameWriter::Frame() {
    PutWord(&m_bytes[0], static_cast<DWORD>(m_bytes.size() - kHeaderSize));
    return m_bytes;
}

bool PayloadReader::Take(void* out, size_t size) {
    // Compares with what is left, as m_pos + size could wrap; m_pos never passes the end, so the
    // subtraction cannot.
    if (m_failed || m_payload.size() - m_pos < size) {
        m_failed = true;
        memset(out, 0, size);
        return false;
    }
    memcpy(out, &m_payload[m_pos], size);
    m_pos += size;
    return true;
}

DWORD PayloadReader::Word() {
    BYTE bytes[4];
    Take(bytes, sizeof bytes);
    return GetWord(bytes);
}

GUID PayloadReader::Guid() {
    GUID guid{};
    guid.Data1 = Word();
    const DWORD data23 = Word();
    guid.Data2 = static_cast<WORD>(data23);
    guid.Data3 = static_cast<WORD>(data23 >> 16);
    Take(guid.Data4, sizeof guid.Data4);
    return guid;
}

Text PayloadReader::Name() {
    const DWORD size = Word();
    if (size == kNoText) return std::nullopt;
    if (size > kMaxTextSize) {
        m_failed = true;
        return std::nullopt;
    }
    std::string text(size, '\0');
    Take(text.data(), size);
    // a name is text: it ends at its first zero
    text.resize(strlen(text.c_str()));
    return text;
}

std::vector<BYTE> PayloadReader::Rest() {
    std::vector<BYTE> rest;
    if (!m_failed) rest.assign(m_payload.begin() + static_cast<ptrdiff_t>(m_pos), m_payload.end());
    // Counts the payload as read whole, so Complete then depends on m_failed alone.
    m_pos = m_payload.size();
    return rest;
}

void FrameAssembler::Feed(const BYTE* data, size_t size) {
    if (m_start > 0 && m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    }
    m_buffer.insert(m_buffer.end(), data, data + size);
}

FrameAssembler::Result FrameAssembler::Next(Frame& frame) {
    if (m_bad) return Result::kBad;
    const size_t available = m_buffer.size() - m_start;
    if (available < kHeaderSize) return Result::kNeedMore;
    const DWORD length = GetWord(&m_buffer[m_start]);
    // Checked before waiting for the payload: a length of 4097 is refused once its 8 header bytes
    // are in, and nothing is buffered towards it.
    if (length > kMaxPayload) {
        m_bad = true;
        return Result::kBad;
    }
    if (available < kHeaderSize + length) return Result::kNeedMore;
    const BYTE* begin = m_buffer.data() + m_start + kHeaderSize;
    frame.kind = GetWord(&m_buffer[m_start + 4]);
    frame.payload.assign(begin, begin + length);
    m_start += kHeaderSize + length;
    // keep the buffer from growing with the frames already taken
    if (m_start > kMaxPayload) {
        // Frames with 8-byte payloads take 16 bytes each, so the 257th brings m_start to 4112 and
        // the taken bytes go. The payload was copied out above, since erasing invalidates begin.
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(m_start));
        m_start = 0;
    }
    return Result::kFrame;
}

}  // namespace netplay
