// Conversion between a caller's volume or pan scale and DirectSound's hundredths of a decibel
// (volume -10000..0, pan -10000..10000). Makes no platform calls.
#pragma once

namespace vox {

struct DsScale {
    double span;    // DirectSound units that a caller's whole scale covers
    int nativeMin;  // a caller scale equal to DirectSound's own passes values unchanged
    int nativeMax;
};

inline constexpr DsScale kVolumeScale{10000.0, -10000, 0};
inline constexpr DsScale kPanScale{20000.0, -10000, 10000};

// FALSE when the caller's scale is empty (max equals min). Scaled, not shifted, and truncated
// toward zero, so a scale that ends at 0 maps 0 to full volume.
bool ToDirectSound(const DsScale& scale, int value, int min, int max, long& out);
// The inverse, truncated toward zero; 0 for an empty scale.
int FromDirectSound(const DsScale& scale, long raw, int min, int max);

inline long ClampVolume(long v) { return v < -10000 ? -10000 : (v > 0 ? 0 : v); }
inline long ClampPan(long p) { return p < -10000 ? -10000 : (p > 10000 ? 10000 : p); }

}  // namespace vox
