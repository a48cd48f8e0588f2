// Signed distances (negative inside) of the few shapes the artwork is built from, and the
// lighting every raised surface gets.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/artgen/Color.h"

namespace art {

inline double roundedBoxDistance(double x, double y, double x0, double y0, double x1, double y1,
                                 double radius) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

inline double circleDistance(double x, double y, double cx, double cy, double radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

inline double segmentDistance(double x, double y, double ax, double ay, double bx, double by) {
    const double px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - t * dx, py - t * dy);
}

// Signed distance of a simple polygon given as x, y pairs (inside by the even-odd rule).
template <size_t N>
double polygonDistance(double x, double y, const std::array<double, N>& xy) {
    static_assert(N % 2 == 0 && N >= 6);
    double best = 1e300;
    bool inside = false;
    for (size_t i = 0, j = N - 2; i < N; j = i, i += 2) {
        const double xi = xy[i], yi = xy[i + 1], xj = xy[j], yj = xy[j + 1];
        best = std::min(best, segmentDistance(x, y, xi, yi, xj, yj));
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside ? -best : best;
}

// Coverage of a shape at a sample point given its distance, softened over about one sample.
inline double coverage(double distance, double softness = 0.0) {
    if (softness <= 0) return distance < 0 ? 1.0 : 0.0;
    return clamp01(0.5 - distance / softness);
}

struct Vec3 {
    double x, y, z;
};
inline Vec3 normalized(Vec3 v) {
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / n, v.y / n, v.z / n};
}
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A glossy surface under a key light from the upper left (y grows downwards).
struct Material {
    Rgb albedo;
    double ambient = 0.3;
    double diffuse = 0.8;
    double specular = 0.5;
    double shininess = 40;
};

inline Rgb shade(const Material& m, Vec3 normal) {
    static const Vec3 light = normalized({-0.55, -0.75, 1.0});
    static const Vec3 halfway = normalized({-0.55, -0.75, 2.0});
    static const Vec3 fill = normalized({0.6, 0.8, 0.6});
    const double d = std::max(0.0, dot(normal, light));
    const double f = std::max(0.0, dot(normal, fill));
    const double s = std::pow(std::max(0.0, dot(normal, halfway)), m.shininess);
    const Rgb lit = m.albedo * (m.ambient + m.diffuse * d + 0.15 * f);
    return lit + Rgb{1, 1, 1} * (m.specular * s);
}

// Normal of a height field h(x, y) (in pixels of height) by central differences.
template <class H>
Vec3 surfaceNormal(H&& h, double x, double y, double step = 0.5) {
    const double dx = (h(x + step, y) - h(x - step, y)) / (2 * step);
    const double dy = (h(x, y + step) - h(x, y - step)) / (2 * step);
    return normalized({-dx, -dy, 1.0});
}

// A quarter-round profile: 0 at the edge, 1 once a bevel's width inside.
inline double bevel(double inside, double width) {
    const double t = clamp01(inside / width);
    return std::sin(t * 1.5707963267948966);
}

}  // namespace art
