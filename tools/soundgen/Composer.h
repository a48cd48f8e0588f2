// Writes a piece of music from a few choices of style: a chord progression played by a
// comping voice, a bass, light drums, and a melody made of two-bar phrases that return
// (A, A', B, A), so it is pleasant to hear again and again.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/soundgen/Instruments.h"

namespace snd {

enum class Voice { ElectricPiano, Pad, Marimba, Bell, Pluck };

struct Style {
    double bpm;
    int keyRoot;                           // MIDI note of the key's tonic near the middle
    std::vector<int> scale;                // pitch classes of the scale, relative to the tonic
    std::vector<std::vector<int>> chords;  // one chord a bar, pitch classes relative to the tonic
    Voice comping, melody, arpeggio;
    bool arpeggios;  // an eighth-note broken chord under the melody
    double drums;    // 0 for none, else their loudness
    double swing;    // 0 straight, up to 0.33 for a lilt
    std::uint32_t seed;
};

// The whole piece: a two-bar opening, the tune, an interlude, the tune again, and a close
// on the tonic chord that dies away.
Stereo compose(const Style& style);

}  // namespace snd
