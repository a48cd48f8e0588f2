/*
 * Synthesises the instruments, the drums and the stone knock from formulas, with no recorded
 * samples. Each voice describes its sound as a function of the time since the note began and hands
 * it to addVoice, which places it in time, pans it and adds it to what the buffer already holds,
 * so voices can overlap freely. Functions that keep a filter, a delay line or a noise source
 * between calls depend on addVoice calling them once per sample, in order. Nothing here limits the
 * sum.
 */
#include "tools/soundgen/Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace snd {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Adds a mono voice, rendered sample by sample by f(t) over the given seconds, at a pan.
template <class F>
void addVoice(Stereo& out, double start, double seconds, double pan, F&& f) {
    const long first = std::lround(start * kRate);
    const long count = std::lround(seconds * kRate);
    // Pan -1, 0 and 1 give angles of 0, 45 and 90 degrees. In the centre both gains are 0.707, and
    // their squares always add up to 1, so the loudness stays even across the pan.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kTwoPi / 8;  // equal-power pan
    const double gl = std::cos(angle), gr = std::sin(angle);
    for (long i = 0; i < count; ++i) {
        const long at = first + i;
        // Samples before the buffer's start are skipped and those past its end dropped, so the
        // caller must size the buffer to include the tails.
        if (at < 0) continue;
        if (static_cast<size_t>(at) >= out.frames()) break;
        const double v = f(static_cast<double>(i) / kRate);
        out.left[at] += static_cast<float>(v * gl);
        out.right[at] += static_cast<float>(v * gr);
    }
}

// Attack, then hold, then an exponential release once the key is let go.
double envelope(double t, double attack, double held, double release) {
    if (t < attack) return t / attack;
    if (t < held) return 1.0;
    return std::exp(-(t - held) / release);
}

}  // namespace

// Note 69 is 440 Hz and each 12 notes double it, so 57 gives 220 Hz.
double noteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void electricPiano(Stereo& out, const Note& n) {
    const double f = noteFrequency(n.pitch);
    // Higher notes die sooner: 1.6 s at 220 Hz, about 0.92 s at 880 Hz.
    const double decay = 1.6 * std::pow(220.0 / f, 0.4);
    addVoice(out, n.start, n.length + 1.2, n.pan, [&](double t) {
        // The modulation depth grows with velocity and fades fast, so a note starts bright, more
        // so when struck hard, and mellows towards a plain sine.
        const double index = (1.2 + 1.5 * n.velocity) * std::exp(-t * 3.5);
        const double tine = 0.18 * n.velocity * std::exp(-t * 14) * std::sin(kTwoPi * f * 14 * t);
        const double body = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * t));
        // The 4 ms ramp avoids a click at the start; after the key is let go, the 1.2 s tail gives
        // the 0.18 s release time to fade out.
        const double amp = std::min(1.0, t / 0.004) * std::exp(-t / decay) *
                           (t < n.length ? 1.0 : std::exp(-(t - n.length) / 0.18));
        return 0.22 * n.velocity * amp * (body + tine);
    });
}

void softPad(Stereo& out, const Note& n) {
    const double f = noteFrequency(n.pitch);
    // Three detuned oscillators rich in odd harmonics, smoothed by a one-pole filter.
    double state = 0;
    // 1800 / 44100 * 2 pi is about 0.256, so the limit of 0.25 is what applies at this rate.
    const double cutoff = std::min(0.25, 1800.0 / kRate * kTwoPi);
    // state is copied into the function and changes there; addVoice calls the same object for
    // every sample, which carries the filter on from one to the next.
    addVoice(out, n.start, n.length + 2.0, n.pan, [&, state](double t) mutable {
        double v = 0;
        for (const double detune : {-0.004, 0.0, 0.005}) {
            const double p = std::fmod(f * (1 + detune) * t, 1.0);
            v += (p < 0.5 ? 4 * p - 1 : 3 - 4 * p);  // triangle
            v += 0.25 * std::sin(kTwoPi * 2 * f * (1 - detune) * t);
        }
        state += cutoff * (v - state);
        const double breath = 1.0 + 0.12 * std::sin(kTwoPi * 0.23 * t);
        return 0.05 * n.velocity * breath * envelope(t, 0.9, n.length, 0.9) * state;
    });
}

void roundBass(Stereo& out, const Note& n) {
    const double f = noteFrequency(n.pitch);
    addVoice(out, n.start, n.length + 0.3, n.pan, [&](double t) {
        const double amp = std::min(1.0, t / 0.006) * std::exp(-t * 1.3) *
                           (t < n.length ? 1.0 : std::exp(-(t - n.length) / 0.06));
        const double v =
            std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 2 * f * t) * std::exp(-t * 6);
        return 0.32 * n.velocity * amp * v;
    });
}

void marimba(Stereo& out, const Note& n) {
    const double f = noteFrequency(n.pitch);
    // The length is fixed: a struck bar rings out however long the key is held, so n.length is not
    // used. The bell does the same.
    addVoice(out, n.start, 1.4, n.pan, [&](double t) {
        const double a = std::min(1.0, t / 0.002);
        const double v = std::sin(kTwoPi * f * t) * std::exp(-t * 4.5) +
                         0.35 * std::sin(kTwoPi * f * 3.93 * t) * std::exp(-t * 16) +
                         0.12 * std::sin(kTwoPi * f * 9.2 * t) * std::exp(-t * 40);
        return 0.22 * n.velocity * a * v;
    });
}

void bell(Stereo& out, const Note& n) {
    const double f = noteFrequency(n.pitch);
    addVoice(out, n.start, 3.0, n.pan, [&](double t) {
        const double a = std::min(1.0, t / 0.003);
        const double mod = 1.4 * std::exp(-t * 1.5) * std::sin(kTwoPi * f * 3.5 * t);
        return 0.13 * n.velocity * a * std::exp(-t * 1.4) * std::sin(kTwoPi * f * t + mod);
    });
}

void pluckedString(Stereo& out, const Note& n) {
    // A plucked string: a burst of noise circulating in a delay line that softens it each turn.
    const double f = noteFrequency(n.pitch);
    // One turn of the line is one period of the note: 44100 / 440 gives 100 samples. At least 2
    // are kept so that there is a neighbour to average with.
    const size_t period = static_cast<size_t>(std::max(2.0, kRate / f));
    std::vector<double> line(period);
    // Seeded from pitch and start time, so repeated notes differ slightly while the same piece
    // renders the same each time.
    Noise noise(static_cast<std::uint32_t>(n.pitch * 977 + std::lround(n.start * 1000)));
    double smooth = 0;
    for (double& s : line) smooth = 0.6 * smooth + 0.4 * noise.next(), s = smooth;
    size_t at = 0;
    const double sustain = 0.996;
    addVoice(out, n.start, n.length + 1.5, n.pan, [&](double t) {
        const size_t next = (at + 1) % period;
        const double v = line[at];
        // Averaging with the neighbour takes off high frequencies on each turn, so the burst turns
        // from bright to soft as it fades; the factor just below 1 makes the lowest ones fade too.
        line[at] = sustain * 0.5 * (line[at] + line[next]);
        at = next;
        const double release = t < n.length ? 1.0 : std::exp(-(t - n.length) / 0.15);
        return 0.5 * n.velocity * v * release;
    });
}

void softKick(Stereo& out, double start, double velocity) {
    addVoice(out, start, 0.35, 0, [&](double t) {
        // The phase is the integral of a falling frequency, 48 + 70 * exp(-30 t), so the pitch
        // drops smoothly from 118 Hz to 48 Hz. Multiplying that frequency by t would bend it
        // differently.
        const double phase = kTwoPi * (48 * t + 70 * (1 - std::exp(-t * 30)) / 30);
        return 0.5 * velocity * std::exp(-t * 11) * std::sin(phase);
    });
}

void brushHat(Stereo& out, double start, double velocity, double pan) {
    Noise noise(static_cast<std::uint32_t>(std::lround(start * 44100)));
    double low = 0;
    addVoice(out, start, 0.12, pan, [&](double t) {
        const double v = noise.next();
        // low follows the slow part of the noise; subtracting it leaves the hiss.
        low += 0.35 * (v - low);
        return 0.09 * velocity * (v - low) * std::exp(-t * 38);
    });
}

void rimClick(Stereo& out, double start, double velocity, double pan) {
    Noise noise(static_cast<std::uint32_t>(std::lround(start * 7919)));
    addVoice(out, start, 0.08, pan, [&](double t) {
        const double tone = std::sin(kTwoPi * 1650 * t) * std::exp(-t * 70);
        return 0.16 * velocity * (tone + 0.3 * noise.next() * std::exp(-t * 200));
    });
}

Stereo counterKnock() {
    const double seconds = 0.07;
    Stereo out(static_cast<size_t>(seconds * kRate));
    Noise noise(5);
    double band = 0, low = 0;
    // The modes of a small plastic disc, the board's hollow thump, and the contact's click.
    struct Mode {
        double frequency, decay, level;
    };
    const Mode modes[] = {
        {1180, 0.018, 0.55}, {2470, 0.011, 0.35}, {3900, 0.007, 0.22}, {5300, 0.004, 0.12}};
    addVoice(out, 0, seconds, 0, [&](double t) {
        double v = 0;
        for (const Mode& m : modes)
            v += m.level * std::sin(kTwoPi * m.frequency * t) * std::exp(-t / m.decay);
        // Another integrated glide, from 210 Hz down to 150 Hz.
        v += 0.6 * std::sin(kTwoPi * (150 * t + 60 * (1 - std::exp(-t * 60)) / 60)) *
             std::exp(-t / 0.014);
        const double n = noise.next();
        low += 0.5 * (n - low);
        band = n - low;
        v += 0.5 * band * std::exp(-t / 0.0015);
        // Brings the last 10 ms down to zero, so the short buffer does not end in a click.
        const double fadeOut = std::min(1.0, (seconds - t) / 0.01);
        return v * std::min(1.0, t / 0.0003) * fadeOut;
    });
    return out;
}

}  // namespace snd
