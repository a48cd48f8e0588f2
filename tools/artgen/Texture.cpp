/*
 * Sums sine waves picked by a seeded generator, each making whole cycles per period along both
 * axes, so at() repeats from tile to tile and a seed gives the same texture again.
 */
#include "tools/artgen/Texture.h"

#include <cmath>

namespace art {

TileNoise::TileNoise(int period, int waves, std::uint32_t seed, int maxFrequency) {
    Random random(seed);
    const double twoPi = 6.283185307179586;
    double total = 0;
    for (int i = 0; i < waves; ++i) {
        const int kx = static_cast<int>(random.next() % (2 * maxFrequency + 1)) - maxFrequency;
        int ky = static_cast<int>(random.next() % (2 * maxFrequency + 1)) - maxFrequency;
        // A wave with no cycles would have frequency 0 and an infinite amplitude.
        if (kx == 0 && ky == 0) ky = 1;
        const double frequency = std::hypot(kx, ky);
        const double amplitude = 1.0 / std::sqrt(frequency);
        m_waves.push_back(
            {twoPi * kx / period, twoPi * ky / period, twoPi * random.uniform(), amplitude});
        total += amplitude;
    }
    m_scale = 1.0 / std::sqrt(total);
}

double TileNoise::at(double x, double y) const {
    double v = 0;
    for (const Wave& w : m_waves) v += w.amplitude * std::sin(w.fx * x + w.fy * y + w.phase);
    return v * m_scale * 0.6;
}

}  // namespace art
