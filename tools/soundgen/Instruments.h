// The voices the music and the stone sound are made of. Each adds one note into a stereo
// buffer at a start frame, with a pan from -1 (left) to 1 (right).
#pragma once
#include <cstdint>

#include "tools/soundgen/WaveWriter.h"

namespace snd {

double noteFrequency(int midiNote);

struct Note {
    double start;     // seconds
    double length;    // seconds the key is held
    int pitch;        // MIDI note number
    double velocity;  // 0..1
    double pan = 0;
};

void electricPiano(Stereo& out, const Note& note);
void softPad(Stereo& out, const Note& note);
void roundBass(Stereo& out, const Note& note);
void marimba(Stereo& out, const Note& note);
void bell(Stereo& out, const Note& note);
void pluckedString(Stereo& out, const Note& note);

void softKick(Stereo& out, double start, double velocity);
void brushHat(Stereo& out, double start, double velocity, double pan);
void rimClick(Stereo& out, double start, double velocity, double pan);

// The knock of a plastic counter against the board: about 70 ms.
Stereo counterKnock();

// A small deterministic noise source.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed * 747796405u + 2891336453u) {}
    float next() {
        m_state ^= m_state << 13, m_state ^= m_state >> 17, m_state ^= m_state << 5;
        return static_cast<float>(static_cast<std::int32_t>(m_state) / 2147483648.0);
    }

private:
    std::uint32_t m_state;
};

}  // namespace snd
