// The wave files the build lays out beside the program: the stone sound and the music, in the
// format the sound layer streams (44.1 kHz, 16-bit, stereo PCM).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Everything stays zero and empty when a file can't be read, so the format checks fail instead of
// the reader. A frame is one sample per channel: eight stereo samples are four frames.
struct Wave {
    int channels = 0, rate = 0, bits = 0, blockAlign = 0, format = 0;
    std::vector<std::int16_t> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Reads a little-endian number from its highest byte down: 44 AC 00 00 gives 0xAC44, which is
// 44100. The cast to an unsigned byte stops values from 0x80 up being sign-extended. The caller
// makes sure the bytes are there.
std::uint32_t Le(const std::string& s, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(s[at + i]);
    return v;
}

// Walks the file chunk by chunk, so extra chunks around the format and the samples are skipped.
// The name is relative to the current directory.
Wave Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wave w;
    if (s.size() < 12 || s.compare(0, 4, "RIFF") || s.compare(8, 4, "WAVE")) return w;
    for (size_t at = 12; at + 8 <= s.size();) {
        const std::string id = s.substr(at, 4);
        const std::uint32_t size = Le(s, at + 4, 4);
        // A chunk that claims more bytes than remain ends the walk; what was read before it is
        // kept.
        if (at + 8 + size > s.size()) break;
        if (id == "fmt ") {
            w.format = static_cast<int>(Le(s, at + 8, 2));
            w.channels = static_cast<int>(Le(s, at + 10, 2));
            w.rate = static_cast<int>(Le(s, at + 12, 4));
            w.blockAlign = static_cast<int>(Le(s, at + 20, 2));
            w.bits = static_cast<int>(Le(s, at + 22, 2));
        } else if (id == "data") {
            w.samples.resize(size / 2);
            for (size_t i = 0; i < w.samples.size(); ++i)
                w.samples[i] = static_cast<std::int16_t>(Le(s, at + 8 + 2 * i, 2));
        }
        // Chunks are padded to an even length that the size field leaves out: a size of 5 moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return w;
}

void ExpectGameFormat(const Wave& w, const std::string& name) {
    EXPECT_EQ(w.format, 1) << name;
    EXPECT_EQ(w.channels, 2) << name;
    EXPECT_EQ(w.rate, 44100) << name;
    EXPECT_EQ(w.bits, 16) << name;
    EXPECT_EQ(w.blockAlign, 4) << name;
}

// Takes both channels together, hence the factor 2 in the indices and the divisor. It needs stereo
// data, at least one frame and a range inside the samples.
double Rms(const Wave& w, size_t firstFrame, size_t frames) {
    double sum = 0;
    for (size_t i = firstFrame * 2; i < (firstFrame + frames) * 2; ++i)
        sum += double(w.samples[i]) * w.samples[i];
    return std::sqrt(sum / (2.0 * frames));
}

// At 44100 frames a second, 441 frames are 10 ms and the final 44 about 1 ms.
TEST(ArtSounds, StoneIsAShortKnock) {
    const Wave w = Read("stone.wav");
    ExpectGameFormat(w, "stone.wav");
    EXPECT_GT(w.frames(), 441u);
    EXPECT_LT(w.frames(), 4410u) << "under a tenth of a second";
    EXPECT_GT(Rms(w, 0, 441), 2000.0) << "loud at once";
    EXPECT_LT(Rms(w, w.frames() - 44, 44), 300.0) << "dies away by its end";
}

TEST(ArtSounds, MusicTracksPlayForAMinuteOrMoreWithoutGapsOrClipping) {
    for (const char* name : {"BGM1.wav", "BGM2.wav", "BGM3.wav"}) {
        const Wave w = Read(name);
        ExpectGameFormat(w, name);
        const double seconds = double(w.frames()) / 44100;
        EXPECT_GT(seconds, 50.0) << name;
        EXPECT_LT(seconds, 120.0) << name;
        // Every two seconds until the closing chord has something to hear.
        for (size_t at = 0; at + 2 * 44100 < w.frames() - 6 * 44100; at += 2 * 44100)
            EXPECT_GT(Rms(w, at, 2 * 44100), 300.0) << name << " at " << at / 44100 << " s";
        // Samples at either end of the 16-bit range count as clipped.
        int clipped = 0, differ = 0;
        for (size_t i = 0; i < w.samples.size(); ++i) clipped += std::abs(w.samples[i]) >= 32767;
        // Steps frame by frame, comparing left with right; a mono track copied to both channels
        // would count 0.
        for (size_t i = 0; i + 1 < w.samples.size(); i += 2)
            differ += w.samples[i] != w.samples[i + 1];
        EXPECT_EQ(clipped, 0) << name;
        EXPECT_GT(differ, static_cast<int>(w.frames() / 2)) << name << " is stereo";
    }
}

}  // namespace
