/*
 * Converts linearly between a caller's range and DirectSound units, multiplying by one ratio on
 * the way in and dividing by it on the way out.
 */
#include "sound/VolumeScale.h"

namespace vox {

bool ToDirectSound(const DsScale& scale, int value, int min, int max, long& out) {
    if (min == scale.nativeMin && max == scale.nativeMax) {
        out = value;
        return true;
    }
    if (max == min) return false;
    // For a volume range of -100..0, value -25 gives 10000 / 100 * -25 = -2500. Widening max first
    // keeps the subtraction from overflowing int.
    const double scaled = scale.span / (static_cast<double>(max) - min) * value;
    // Beyond any DirectSound value either way; the slot clamps what lies within.
    out = scaled > 1e9 ? 1000000000L : (scaled < -1e9 ? -1000000000L : static_cast<long>(scaled));
    return true;
}

int FromDirectSound(const DsScale& scale, long raw, int min, int max) {
    if (min == scale.nativeMin && max == scale.nativeMax) return static_cast<int>(raw);
    if (max == min) return 0;
    return static_cast<int>(raw / (scale.span / (static_cast<double>(max) - min)));
}

}  // namespace vox
