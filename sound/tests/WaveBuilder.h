// Builds RIFF WAVE files byte by byte for the tests, well-formed or broken on purpose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wavetest {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void PutId(Bytes& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(id[i]));
}

struct Pcm {
    std::uint16_t channels = 2;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    std::uint16_t tag = 1;
    std::uint16_t Align() const { return static_cast<std::uint16_t>(channels * bits / 8); }
};

// A "fmt " chunk of 16 bytes, or longer with zeros after the PCM fields.
inline Bytes FormatChunk(const Pcm& pcm, std::uint32_t size = 16) {
    Bytes b;
    PutId(b, "fmt ");
    Put32(b, size);
    Put16(b, pcm.tag);
    Put16(b, pcm.channels);
    Put32(b, pcm.rate);
    Put32(b, pcm.rate * pcm.Align());
    Put16(b, pcm.Align());
    Put16(b, pcm.bits);
    while (b.size() < 8 + size) b.push_back(0);
    return b;
}

// A 40-byte "fmt " chunk of the extensible format whose sub-format is the plain format tag
// given (1 is PCM).
inline Bytes ExtensibleFormatChunk(const Pcm& pcm, std::uint16_t subFormat = 1) {
    Pcm outer = pcm;
    outer.tag = 0xFFFE;
    Bytes b = FormatChunk(outer, 16);
    b[4] = 40;
    Put16(b, 22);                         // extra size
    Put16(b, pcm.bits);                   // valid bits
    Put32(b, pcm.channels == 1 ? 4 : 3);  // centre, or front left and right
    Put32(b, subFormat);                  // the sub-format GUID
    for (const std::uint8_t tail :
         {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
        b.push_back(tail);
    return b;
}

// A chunk with the given body; odd sizes get their pad byte unless told otherwise.
inline Bytes Chunk(const char* id, const Bytes& body, bool pad = true) {
    Bytes b;
    PutId(b, id);
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (pad && (body.size() & 1)) b.push_back(0);
    return b;
}

// Samples that are easy to recognise: byte i is (i * 7 + 3) mod 251.
inline Bytes Samples(std::uint32_t n) {
    Bytes b(n);
    for (std::uint32_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 7 + 3) % 251);
    return b;
}

inline Bytes DataChunk(std::uint32_t n) { return Chunk("data", Samples(n)); }

// "RIFF" size "WAVE" and the chunks; riffSize 0 means the right one.
inline Bytes Riff(const std::vector<Bytes>& chunks, std::uint32_t riffSize = 0) {
    Bytes body;
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    PutId(b, "RIFF");
    Put32(b, riffSize ? riffSize : static_cast<std::uint32_t>(4 + body.size()));
    PutId(b, "WAVE");
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

inline Bytes Truncated(Bytes b, std::size_t cut) {
    b.resize(b.size() > cut ? b.size() - cut : 0);
    return b;
}

}  // namespace wavetest
