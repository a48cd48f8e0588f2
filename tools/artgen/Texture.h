// Seamless textures: sums of waves whose periods divide the tile, so copies fit edge to edge.
#pragma once
#include <cstdint>
#include <vector>

namespace art {

class TileNoise {
public:
    // period: the tile's size in pixels; waves: how many; seed: which texture.
    TileNoise(int period, int waves, std::uint32_t seed, int maxFrequency);
    // A value in about -1..1.
    double at(double x, double y) const;

private:
    struct Wave {
        double fx, fy, phase, amplitude;
    };
    std::vector<Wave> m_waves;
    double m_scale = 1;
};

// A small deterministic generator, so every build paints the same pictures.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    std::uint32_t next() {
        m_state ^= m_state << 13, m_state ^= m_state >> 17, m_state ^= m_state << 5;
        return m_state;
    }
    double uniform() { return (next() >> 8) / 16777216.0; }  // 0..1

private:
    std::uint32_t m_state;
};

}  // namespace art
