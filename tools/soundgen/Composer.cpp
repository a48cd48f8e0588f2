/*
 * Turns a Style into a finished stereo buffer. compose builds a Piece for one call; its play first
 * draws the phrases, then walks the bars in order, adding melody, chords, bass, arpeggio and drums
 * into one shared buffer, and puts the reverb over the sum. Time is kept in bars and eighth-note
 * slots until slotTime turns it into seconds, and pitch in scale degrees or pitch classes until
 * degreePitch, voicing or bassPitch makes a MIDI note. The random choices come from one seeded
 * stream, so a style gives the same piece again, and an added or moved draw changes the notes
 * after it.
 */
#include "tools/soundgen/Composer.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Reverb.h"

namespace snd {
namespace {

constexpr int kSlotsPerBar = 8;  // eighth notes
// The sections before the close are multiples of four bars, so with a four-chord progression both
// passes of the tune, at bars 4 and 16, start on the first chord. Another length would shift the
// melody off the chords it was written over.
constexpr int kOpeningBars = 4, kTuneBars = 8, kInterludeBars = 4, kClosingBars = 2;

struct Hit {
    int slot, length;  // in eighths, from the phrase's start
};
struct MelodyNote {
    int slot, length, degree;
};
using Phrase = std::vector<MelodyNote>;  // two bars

class Chooser {
public:
    explicit Chooser(std::uint32_t seed) : m_noise(seed) {}
    // Maps noise from -1..1 to 0..n-1: 0.5 with n = 10 gives 7.5, so 7. The noise can round up to
    // exactly 1, which would give n; the remainder turns that into 0.
    int below(int n) { return static_cast<int>((m_noise.next() * 0.5 + 0.5) * n) % n; }

private:
    Noise m_noise;
};

class Piece {
public:
    explicit Piece(const Style& s) : m_style(s), m_choose(s.seed) {
        const int bars = kOpeningBars + 2 * kTuneBars + kInterludeBars + kClosingBars;
        // The 4 extra seconds leave room for the last notes and the reverb to die away. At 84 bpm,
        // 26 bars take 74.3 s, so the buffer holds 78.3 s.
        m_sound = Stereo(static_cast<size_t>((bars * barSeconds() + 4.0) * kRate));
    }

    Stereo play() {
        // The tune is A B A B': A over the progression's first two chords, B over the other two,
        // B' like B but going home at its end. The opening's length keeps A on its chords.
        const Phrase a = phrase(0, 0), b = phrase(2, 2), b2 = vary(b, 2);
        const std::vector<const Phrase*> tune{&a, &b, &a, &b2};
        int bar = 0;
        // Energy 0 leaves the first bar with soft chords but no bass or drums.
        for (; bar < kOpeningBars; ++bar) accompany(bar, bar == 0 ? 0.0 : 0.5);
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 0; k < 4; ++k) {
                sing(*tune[k], bar, pass);
                accompany(bar, 1.0), accompany(bar + 1, 1.0);
                bar += 2;
            }
            if (pass == 0)
                for (int k = 0; k < kInterludeBars; ++k, ++bar) accompany(bar, 0.7, true);
        }
        close(bar);
        // Comes after the last note, since the reverb works over the buffer as it stands and later
        // notes would stay dry.
        addReverb(m_sound, 0.28, 0.8);
        // Moves the buffer out of the member, so play can be called only once on a Piece.
        return std::move(m_sound);
    }

private:
    double beatSeconds() const { return 60.0 / m_style.bpm; }
    double barSeconds() const { return 4 * beatSeconds(); }
    double slotTime(int bar, int slot) const {
        // Swing delays only the off-beat eighths. At 84 bpm with swing 0.16, slot 3 falls at 0.714
        // + 0.357 + 0.057 = 1.129 s into the bar.
        const double swing = (slot % 2) ? m_style.swing * beatSeconds() / 2 : 0.0;
        return bar * barSeconds() + (slot / 2) * beatSeconds() + (slot % 2) * beatSeconds() / 2 +
               swing;
    }
    double slotsSeconds(int slots) const { return slots * beatSeconds() / 2; }
    const std::vector<int>& chordOf(int bar) const {
        return m_style.chords[bar % m_style.chords.size()];
    }

    int degreePitch(int degree) const {
        const int size = static_cast<int>(m_style.scale.size());
        // Rounds down, so degrees below 0 find the octave beneath. In C major on 60, degree 9 is
        // 60 + 12 + 4 = 76 and degree -1 is 60 - 12 + 11 = 59.
        const int octave = static_cast<int>(std::floor(static_cast<double>(degree) / size));
        return m_style.keyRoot + 12 * octave + m_style.scale[degree - octave * size];
    }
    bool inChord(int degree, int bar) const {
        const int pc = ((degreePitch(degree) - m_style.keyRoot) % 12 + 12) % 12;
        const auto& chord = chordOf(bar);
        return std::find(chord.begin(), chord.end(), pc) != chord.end();
    }
    // The chord tone nearest to a degree, looking first the way the tune is moving.
    int nearestChordDegree(int degree, int bar, int direction = -1) const {
        const int first = direction < 0 ? -1 : 1;
        // Looks up to three degrees away on both sides and otherwise returns the degree unchanged.
        // In C major over {0, 4, 7, 11}, degree 8 (D) becomes 9 (E) when the tune is rising and 7
        // (C) when it is falling.
        for (int d = 0; d < 4; ++d) {
            if (inChord(degree + first * d, bar)) return degree + first * d;
            if (inChord(degree - first * d, bar)) return degree - first * d;
        }
        return degree;
    }

    // One bar's rhythm of the tune, the second bar of a phrase taking a longer last note.
    std::vector<Hit> rhythm(bool closing) {
        // Within a row each hit starts where the one before ends and the last ends at slot 8, the
        // bar's end; the last row opens with an eighth rest.
        static const std::vector<std::vector<Hit>> opening{{{0, 2}, {2, 2}, {4, 3}, {7, 1}},
                                                           {{0, 3}, {3, 1}, {4, 2}, {6, 2}},
                                                           {{0, 1}, {1, 1}, {2, 2}, {4, 4}},
                                                           {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}},
                                                           {{1, 1}, {2, 2}, {4, 2}, {6, 2}}};
        static const std::vector<std::vector<Hit>> ending{
            {{0, 2}, {2, 2}, {4, 4}}, {{0, 3}, {3, 5}}, {{0, 1}, {1, 1}, {2, 6}}};
        const auto& set = closing ? ending : opening;
        return set[m_choose.below(static_cast<int>(set.size()))];
    }

    // degree is both input and output: it brings in the note the tune stands on and takes away the
    // last one written, so the next bar carries on from there.
    std::vector<MelodyNote> bar(int& degree, int barInPhrase, int chordBar, bool closing,
                                bool home) {
        // Mostly steps, now and then a leap; the notes on the beats are chord tones; no note
        // repeats the one before; the phrase ends on a chord tone, on the tonic when it is
        // going home and the chord has it.
        static const int kSteps[] = {-2, -1, -1, 1, 1, 2, -1, 1, 3, -3};
        constexpr int kLowest = 3, kHighest = 12;
        std::vector<MelodyNote> notes;
        const std::vector<Hit> hits = rhythm(closing);
        for (size_t i = 0; i < hits.size(); ++i) {
            const int step = kSteps[m_choose.below(10)];
            // Limits the step alone; the chord search below may land just outside the range, and
            // the next note's clamp brings the tune back.
            int next = std::clamp(degree + step, kLowest, kHighest);
            if (hits[i].slot == 0 || hits[i].slot == 4)
                next = nearestChordDegree(next, chordBar, step);
            // Moves two degrees away before searching again, downwards from 11 up so that the tune
            // does not climb out of its range.
            if (next == degree)
                next = nearestChordDegree(next + (next >= kHighest - 1 ? -2 : 2), chordBar, step);
            // Degree 7 is the tonic an octave up in a seven-note scale. Over {10, 2, 5} in A minor
            // the tonic is not in the chord, so the search gives 8 or 6, by the sign of the step.
            if (closing && i + 1 == hits.size())
                next = nearestChordDegree(home ? 7 : next, chordBar, step);
            degree = next;
            notes.push_back({barInPhrase * kSlotsPerBar + hits[i].slot, hits[i].length, degree});
        }
        return notes;
    }

    // A two-bar phrase over the chords of bars firstBar and firstBar + 1.
    Phrase phrase(int lift, int firstBar) {
        int degree = 7 + lift;
        Phrase p = bar(degree, 0, firstBar, false, false);
        const Phrase second = bar(degree, 1, firstBar + 1, true, false);
        p.insert(p.end(), second.begin(), second.end());
        return p;
    }

    // The same first bar, and a new second bar that goes home.
    Phrase vary(const Phrase& original, int firstBar) {
        Phrase p;
        for (const MelodyNote& n : original)
            if (n.slot < kSlotsPerBar) p.push_back(n);
        // The new bar must continue from the last note of the kept one, as its own notes are steps
        // from this degree.
        int degree = p.empty() ? 5 : p.back().degree;
        const Phrase second = bar(degree, 1, firstBar + 1, true, true);
        p.insert(p.end(), second.begin(), second.end());
        return p;
    }

    void voice(Voice v, const Note& n) {
        switch (v) {
            case Voice::ElectricPiano:
                electricPiano(m_sound, n);
                break;
            case Voice::Pad:
                softPad(m_sound, n);
                break;
            case Voice::Marimba:
                marimba(m_sound, n);
                break;
            case Voice::Bell:
                bell(m_sound, n);
                break;
            case Voice::Pluck:
                pluckedString(m_sound, n);
                break;
        }
    }

    void sing(const Phrase& p, int firstBar, int pass) {
        for (const MelodyNote& n : p) {
            const int barIndex = firstBar + n.slot / kSlotsPerBar;
            const double start = slotTime(barIndex, n.slot % kSlotsPerBar);
            const double velocity = (n.slot % 4 == 0 ? 0.85 : 0.7) * (pass ? 1.0 : 0.95);
            const double length = slotsSeconds(n.length) * 0.92;
            voice(m_style.melody, {start, length, degreePitch(n.degree), velocity, 0.15});
            // The second time round, the tune is doubled an octave lower.
            if (pass > 0)
                voice(m_style.arpeggio,
                      {start, length, degreePitch(n.degree) - 12, velocity * 0.45, -0.25});
        }
    }

    std::vector<int> voicing(const std::vector<int>& chord) const {
        std::vector<int> notes;
        // Folds the chord into the octave from keyRoot - 7, so that successive chords lie close
        // together. With key 60 the window is 53 to 64, and {5, 9, 0, 4} becomes 53, 57, 60, 64.
        const int base = m_style.keyRoot - 7;
        for (const int pc : chord) {
            int n = m_style.keyRoot + pc;
            while (n < base) n += 12;
            while (n >= base + 12) n -= 12;
            notes.push_back(n);
        }
        std::sort(notes.begin(), notes.end());
        return notes;
    }

    int bassPitch(int pc) const {
        // Keeps the bass between keyRoot - 26 and keyRoot - 15: with key 60, pitch class 11 gives
        // 47, above the limit of 45, and drops to 35.
        int n = m_style.keyRoot - 24 + pc;
        while (n > m_style.keyRoot - 15) n -= 12;
        return n;
    }

    void accompany(int barIndex, double energy, bool interlude = false) {
        const auto& chord = chordOf(barIndex);
        const std::vector<int> notes = voicing(chord);
        const double t0 = slotTime(barIndex, 0);
        if (m_style.comping == Voice::Pad) {
            for (const int n : notes)
                voice(Voice::Pad, {t0, barSeconds() * 0.98, n, 0.8 * energy + 0.2, 0});
        } else {
            for (const int n : notes) {
                voice(m_style.comping, {t0, slotsSeconds(3), n, 0.45 * energy + 0.1, -0.1});
                voice(m_style.comping,
                      {slotTime(barIndex, 3), slotsSeconds(4), n, 0.35 * energy + 0.1, -0.1});
            }
        }
        if (energy > 0) {
            roundBass(m_sound, {t0, slotsSeconds(3), bassPitch(chord[0]), 0.9, 0});
            roundBass(m_sound, {slotTime(barIndex, 4), slotsSeconds(2),
                                bassPitch(chord[chord.size() > 2 ? 2 : 0]), 0.75, 0});
            // Lead into the next bar's root; before the same chord, the fifth below instead.
            const int nextRoot = chordOf(barIndex + 1)[0];
            const int lead = nextRoot == chord[0] ? bassPitch(chord[0]) - 5 : bassPitch(nextRoot);
            roundBass(m_sound, {slotTime(barIndex, 6), slotsSeconds(2), lead, 0.6, 0});
        }
        if (m_style.arpeggios || interlude) {
            // Climbs five notes and comes back. With key 62, {0, 4, 7} is voiced 57, 62, 66 and
            // plays 69, 74, 78, 81, 86, 81, 78, 74. The remainder below keeps the index in range
            // for chords of fewer than three notes.
            static const int order[] = {0, 1, 2, 3, 4, 3, 2, 1};
            std::vector<int> up = notes;
            for (const int n : notes) up.push_back(n + 12);
            for (int slot = 0; slot < kSlotsPerBar; ++slot) {
                const int n = up[order[slot] % up.size()] + 12;
                voice(m_style.arpeggio,
                      {slotTime(barIndex, slot), slotsSeconds(1) * 0.9, n,
                       (slot % 2 ? 0.3 : 0.42) * (interlude ? 1.2 : 0.8), slot % 2 ? 0.35 : -0.35});
            }
        }
        if (m_style.drums > 0 && energy > 0) {
            const double d = m_style.drums * energy;
            for (int slot = 0; slot < kSlotsPerBar; ++slot)
                brushHat(m_sound, slotTime(barIndex, slot), d * (slot % 2 ? 0.45 : 0.8), 0.3);
            // Only the tune's bars reach 1.0; the opening and the interlude have the hat alone.
            if (energy >= 1.0) {
                softKick(m_sound, t0, d);
                if (m_style.bpm > 95) softKick(m_sound, slotTime(barIndex, 4), d * 0.8);
                rimClick(m_sound, slotTime(barIndex, 2), d * 0.5, -0.2);
                rimClick(m_sound, slotTime(barIndex, 6), d * 0.5, -0.2);
            }
        }
    }

    void close(int barIndex) {
        // Takes every other scale note, so the triad is major or minor as the scale is; the scale
        // needs at least five entries.
        const std::vector<int> tonic{0, m_style.scale[2], m_style.scale[4]};
        const double t0 = slotTime(barIndex, 0), held = barSeconds() * kClosingBars;
        for (const int n : voicing(tonic))
            voice(m_style.comping == Voice::Pad ? Voice::Pad : Voice::ElectricPiano,
                  {t0, held, n, 0.6, 0});
        roundBass(m_sound, {t0, held * 0.6, bassPitch(0), 0.9, 0});
        voice(m_style.melody, {t0, held * 0.7, m_style.keyRoot + 12, 0.7, 0.15});
    }

    // A reference, so the Style must outlive the Piece; compose uses its Piece up within the call.
    const Style& m_style;
    Chooser m_choose;
    Stereo m_sound;
};

}  // namespace

Stereo compose(const Style& style) { return Piece(style).play(); }

}  // namespace snd
