// The colour table that every piece of board artwork carries, and the lookup that turns a
// rendered colour into one of its indices.
#pragma once
#include <array>
#include <vector>

#include "tools/artgen/Color.h"

namespace art {

// Index ranges of the artwork's own colours (10 to 245); the rest are the system's static colours.
struct Ramp {
    int first;
    int count;
};

namespace ramps {
inline constexpr Ramp kBoardBlue{10, 60};      // the board's plastic, deep navy to sky highlight
inline constexpr Ramp kDarkCounter{70, 40};    // the "Black" counter: cool greys
inline constexpr Ramp kLightCounter{110, 36};  // the "White" counter: ivory
inline constexpr Ramp kTeal{146, 30};          // background felt
inline constexpr Ramp kGold{176, 26};          // titles and outlines
inline constexpr Ramp kRed{202, 22};           // the remote player's picture
inline constexpr Ramp kSlate{224, 22};         // desaturated blue-greys: screens, shadows
}  // namespace ramps

inline constexpr int kTransparent = 0;  // black: the key of every colour-keyed copy
inline constexpr int kWhite = 255;

class Palette {
public:
    Palette();
    const std::array<Rgb8, 256>& colors() const { return m_colors; }
    // Nearest of the artwork's own colours (never a static entry, so never the transparent 0).
    int nearest(Rgb c) const;
    // Nearest within one ramp, for areas that must keep their hue.
    int nearestIn(const Ramp& ramp, Rgb c) const;

private:
    int search(int first, int count, Rgb8 c) const;
    std::array<Rgb8, 256> m_colors{};
    std::vector<std::uint8_t> m_lookup;  // 64 levels per channel
};

const Palette& sharedPalette();

}  // namespace art
