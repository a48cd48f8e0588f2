/*
 * Adds a room's echo to a finished sound, in place and one channel at a time. Each sample, scaled
 * down, feeds six combs side by side, whose sum passes through three all-passes in turn before
 * being mixed with the dry sound. The buffer keeps its length, so an echo still ringing at the end
 * is cut.
 */
#include "tools/soundgen/Reverb.h"

#include <vector>

namespace snd {
namespace {

class Comb {
public:
    Comb(size_t length, double feedback, double damping)
        : m_line(length), m_feedback(feedback), m_damping(damping) {}
    double process(double in) {
        const double out = m_line[m_at];
        // Smooths what is fed back, so high frequencies die sooner, as in a real room. The
        // feedback must stay below 1 or the echo would never fade.
        m_low = out * (1 - m_damping) + m_low * m_damping;
        m_line[m_at] = in + m_low * m_feedback;
        m_at = (m_at + 1) % m_line.size();
        return out;
    }

private:
    std::vector<double> m_line;
    double m_feedback, m_damping, m_low = 0;
    size_t m_at = 0;
};

class AllPass {
public:
    explicit AllPass(size_t length) : m_line(length) {}
    double process(double in) {
        const double delayed = m_line[m_at];
        const double out = delayed - in;
        m_line[m_at] = in + delayed * 0.5;
        m_at = (m_at + 1) % m_line.size();
        return out;
    }

private:
    std::vector<double> m_line;
    size_t m_at = 0;
};

void reverbChannel(std::vector<float>& channel, size_t spread, double wet, double roomSize) {
    std::vector<Comb> combs;
    for (const size_t length : {1116u, 1188u, 1277u, 1356u, 1422u, 1491u})
        combs.emplace_back(length + spread, roomSize, 0.35);
    std::vector<AllPass> passes;
    for (const size_t length : {556u, 441u, 341u}) passes.emplace_back(length + spread);
    for (float& sample : channel) {
        const double in = sample * 0.1;
        double out = 0;
        for (Comb& c : combs) out += c.process(in);
        for (AllPass& a : passes) out = a.process(out);
        sample = static_cast<float>(sample * (1 - wet * 0.5) + out * wet);
    }
}

}  // namespace

void addReverb(Stereo& sound, double wet, double roomSize) {
    reverbChannel(sound.left, 0, wet, roomSize);
    reverbChannel(sound.right, 23, wet, roomSize);
}

}  // namespace snd
