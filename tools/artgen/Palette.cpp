/*
 * Builds the 256-entry colour table and answers nearest-colour questions about it. The constructor
 * depends on its order: static colours at both ends, ramps between them, one exact brush colour,
 * removal of repeats, and last the lookup cube, which stores indices and so must see the final
 * colours. nearest() reads that cube, while nearestIn() searches one ramp directly.
 * sharedPalette() hands out a single instance, so its callers share one cube.
 */
#include "tools/artgen/Palette.h"

#include <cstdlib>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <utility>

namespace art {
namespace {

// The twenty colours the system reserves in every 256-colour palette: ten at each end.
constexpr std::array<Rgb8, 10> kStaticLow{{{0, 0, 0},
                                           {128, 0, 0},
                                           {0, 128, 0},
                                           {128, 128, 0},
                                           {0, 0, 128},
                                           {128, 0, 128},
                                           {0, 128, 128},
                                           {192, 192, 192},
                                           {192, 220, 192},
                                           {166, 202, 240}}};
constexpr std::array<Rgb8, 10> kStaticHigh{{{255, 251, 240},
                                            {160, 160, 164},
                                            {128, 128, 128},
                                            {255, 0, 0},
                                            {0, 255, 0},
                                            {255, 255, 0},
                                            {0, 0, 255},
                                            {255, 0, 255},
                                            {0, 255, 255},
                                            {255, 255, 255}}};

// Takes the place of whichever teal entry is nearest to it, before repeats are removed and the
// lookup is filled.
constexpr Rgb8 kMoveListBrush{0x19, 0x69, 0x69};

using Stops = std::initializer_list<std::pair<double, Rgb8>>;

// Blends the two stops around t. The list needs at least one stop, in ascending order; a t outside
// its range gets the first or last colour. With the teal stops, t = 0.25 is halfway from 0.0 to
// 0.5, so red is 3 + 15 * 0.5 = 10.5, rounded to 11.
Rgb8 along(Stops stops, double t) {
    auto prev = *stops.begin();
    for (const auto& stop : stops) {
        if (t <= stop.first) {
            // True at the first stop, where prev is that same stop and the division below would be
            // by zero.
            if (stop.first == prev.first) return stop.second;
            const double k = (t - prev.first) / (stop.first - prev.first);
            auto lerp = [k](int a, int b) {
                return static_cast<std::uint8_t>(std::lround(a + (b - a) * k));
            };
            return {lerp(prev.second.r, stop.second.r), lerp(prev.second.g, stop.second.g),
                    lerp(prev.second.b, stop.second.b)};
        }
        prev = stop;
    }
    return prev.second;
}

int distance2(Rgb8 a, Rgb8 b) {
    // Weighted so that green differences count most, as the eye sees them.
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    // The square root can be left out because results are only compared; the largest, 9 * 255 *
    // 255 = 585225, fits an int.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

Palette::Palette() {
    for (int i = 0; i < 10; ++i) {
        m_colors[i] = kStaticLow[i];
        m_colors[246 + i] = kStaticHigh[i];
    }
    auto fill = [this](const Ramp& ramp, Stops stops) {
        // Dividing by count - 1 puts the last stop exactly on the ramp's last entry: of 30 teals,
        // i = 29 gives 1.0.
        for (int i = 0; i < ramp.count; ++i)
            m_colors[ramp.first + i] =
                along(stops, ramp.count == 1 ? 0.0 : i / double(ramp.count - 1));
    };
    fill(ramps::kBoardBlue, {{0.0, {3, 8, 30}},
                             {0.25, {10, 32, 100}},
                             {0.55, {28, 78, 190}},
                             {0.8, {80, 150, 240}},
                             {1.0, {215, 235, 255}}});
    fill(ramps::kDarkCounter,
         {{0.0, {6, 6, 9}}, {0.45, {44, 46, 54}}, {0.8, {110, 114, 128}}, {1.0, {228, 232, 240}}});
    fill(ramps::kLightCounter, {{0.0, {70, 66, 58}},
                                {0.4, {170, 164, 148}},
                                {0.8, {232, 228, 214}},
                                {1.0, {254, 254, 250}}});
    fill(ramps::kTeal, {{0.0, {3, 20, 22}}, {0.5, {18, 80, 82}}, {1.0, {90, 170, 168}}});
    fill(
        ramps::kGold,
        {{0.0, {50, 30, 0}}, {0.35, {170, 110, 8}}, {0.7, {250, 205, 40}}, {1.0, {255, 250, 190}}});
    fill(ramps::kRed, {{0.0, {28, 2, 4}}, {0.5, {130, 16, 20}}, {1.0, {255, 140, 130}}});
    fill(ramps::kSlate, {{0.0, {16, 20, 30}}, {0.5, {90, 104, 126}}, {1.0, {200, 214, 232}}});

    // The move list's brush colour is asked for by value: give it an exact entry.
    m_colors[search(ramps::kTeal.first, ramps::kTeal.count, kMoveListBrush)] = kMoveListBrush;

    // A nearest-colour lookup must land on the intended entry, so no two entries may be equal:
    // nudge an artwork colour that repeats one before it.
    std::set<std::array<int, 3>> seen;
    for (int i = 0; i < 256; ++i) {
        Rgb8& c = m_colors[i];
        while (!seen.insert({c.r, c.g, c.b}).second) {
            // Static entries must keep their values, so they are not nudged. The high ones are
            // visited last, so an artwork colour equal to one of them also ends here.
            if (i < 10 || i > 245) throw std::logic_error("static colours repeat");
            // Adding 1 to 255 would wrap to 0 and change the hue, so a full blue steps back to 252
            // instead.
            c.b = static_cast<std::uint8_t>(c.b < 255 ? c.b + 1 : c.b - 3);
        }
    }

    m_lookup.resize(64 * 64 * 64);
    for (int r = 0; r < 64; ++r)
        for (int g = 0; g < 64; ++g)
            for (int b = 0; b < 64; ++b) {
                const Rgb8 c{static_cast<std::uint8_t>(r * 255 / 63),
                             static_cast<std::uint8_t>(g * 255 / 63),
                             static_cast<std::uint8_t>(b * 255 / 63)};
                m_lookup[(r * 64 + g) * 64 + b] = static_cast<std::uint8_t>(search(10, 236, c));
            }
}

int Palette::search(int first, int count, Rgb8 c) const {
    int best = first, bestDistance = distance2(m_colors[first], c);
    for (int i = first + 1; i < first + count; ++i) {
        const int d = distance2(m_colors[i], c);
        // The strict comparison gives a tie to the lowest index.
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

// Rounds each channel to one of 64 levels, so the answer is the entry nearest to that grid colour,
// not to c itself: 0.5 becomes level 32, which stands for 129 of 255.
int Palette::nearest(Rgb c) const {
    auto level = [](double v) { return static_cast<int>(std::lround(clamp01(v) * 63)); };
    return m_lookup[(level(c.r) * 64 + level(c.g)) * 64 + level(c.b)];
}

int Palette::nearestIn(const Ramp& ramp, Rgb c) const {
    return search(ramp.first, ramp.count, toRgb8(c));
}

const Palette& sharedPalette() {
    static const Palette palette;
    return palette;
}

}  // namespace art
