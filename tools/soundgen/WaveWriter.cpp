/*
 * Scales a stereo buffer to a target loudness and writes it as a wave file, building the header
 * and samples in one string first.
 */
#include "tools/soundgen/WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace snd {
namespace {

void put16(std::string& s, unsigned v) {
    // Splitting by hand keeps the low byte first on any machine, as the format demands.
    s.push_back(static_cast<char>(v & 0xFF)), s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& s, std::uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }

}  // namespace

void writeWave(const std::string& path, const Stereo& sound, double peak, double level) {
    // Tiny starting values keep a silent or empty sound from dividing by zero.
    float loudest = 1e-9f;
    double energy = 1e-18;
    for (size_t i = 0; i < sound.frames(); ++i) {
        loudest = std::max({loudest, std::abs(sound.left[i]), std::abs(sound.right[i])});
        energy += double(sound.left[i]) * sound.left[i] + double(sound.right[i]) * sound.right[i];
    }
    const double average = std::sqrt(energy / (2.0 * std::max<size_t>(sound.frames(), 1)));
    // The smaller gain wins, so neither limit is passed: loudest 0.5 and average 0.2 with targets
    // 0.8 and 0.1 give min(1.6, 0.5) = 0.5.
    const double gain = std::min(peak / loudest, level / average);
    const std::uint32_t dataSize = static_cast<std::uint32_t>(sound.frames() * 4);
    std::string s;
    s.reserve(44 + dataSize);
    s += "RIFF";
    // The size counts what follows this field: 36 more header bytes and the data.
    put32(s, 36 + dataSize);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 2);
    put32(s, kRate);
    put32(s, kRate * 4);
    put16(s, 4);
    put16(s, 16);
    s += "data";
    put32(s, dataSize);
    for (size_t i = 0; i < sound.frames(); ++i)
        for (const float v : {sound.left[i], sound.right[i]}) {
            const long q = std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767.0);
            put16(s, static_cast<unsigned>(static_cast<std::int16_t>(q)) & 0xFFFF);
        }
    std::ofstream out(path, std::ios::binary);
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace snd
