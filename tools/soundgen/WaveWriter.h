// Writes 44.1 kHz 16-bit stereo PCM wave files, the format the game's sound layer plays.
#pragma once
#include <string>
#include <vector>

namespace snd {

inline constexpr int kRate = 44100;

struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(size_t frames = 0) : left(frames, 0.f), right(frames, 0.f) {}
    size_t frames() const { return left.size(); }
};

// Scales the sound so its loudest sample sits at the given peak (of full scale), or lower when
// that makes it louder on average than the given level (a root mean square, of full scale), so
// that pieces of music sound equally loud; then writes it.
void writeWave(const std::string& path, const Stereo& sound, double peak, double level = 1.0);

}  // namespace snd
