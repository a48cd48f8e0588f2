// Colours in floating point (0..1 per channel) for rendering, and the byte form the bitmaps store.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

// The operators do not clamp, so sums may leave 0..1 until toByte brings them back.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
// t is not clamped: 0 gives a, 1 gives b, and values outside run past them.
inline Rgb mix(Rgb a, Rgb b, double t) { return a + (b - a) * t; }
inline Rgb rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// Clamps before rounding, so 1.2 becomes 255 instead of overflowing the byte, and 0.5 becomes 128.
inline std::uint8_t toByte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}
inline Rgb8 toRgb8(Rgb c) { return {toByte(c.r), toByte(c.g), toByte(c.b)}; }

inline double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Flat at both ends; e0 and e1 must differ. Between 0 and 1, x = 0.25 gives 0.0625 * 2.5, about
// 0.156.
inline double smoothstep(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

}  // namespace art
