#include "tools/artgen/BoardArt.h"

#include <cmath>

#include "tools/artgen/BoardShape.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/StrokeFont.h"

namespace art {
namespace {

using namespace board;

// The game's name, moulded into the strip below the holes.
const StrokeText& moulding() {
    static const double height = 26, pen = 5.5, spacing = 4;
    static const StrokeText text(
        "QUADROP", (kArtWidth - StrokeText::measure("QUADROP", height, pen, spacing)) / 2,
        kFrontPanel.y1 - 36, height, pen, spacing);
    return text;
}

// The raised plate of the front panel: bevelled at its outer edge and down into every hole,
// with the lettering standing a little proud of it.
double frontHeight(double x, double y) {
    const double edge = bevel(-boxDistance(kFrontPanel, x, y), 20);
    const double rim = bevel(holeDistance(x, y), 13);
    const double letters =
        y > kFrontPanel.y1 - 44 ? 2.5 * bevel(-moulding().distance(x, y), 1.5) : 0.0;
    return 16 * std::min(edge, rim) + letters;
}

double backHeight(double x, double y) {
    return 6 * std::min(bevel(-boxDistance(kBackPanel, x, y), 10), bevel(holeDistance(x, y), 5));
}

// A soft reflection of a bright window, the gloss of the plastic.
double sheen(double x, double y, double cx, double cy, double rx, double ry) {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    return std::exp(-(u * u + v * v));
}

}  // namespace

Paint frontBoardAt(double x, double y) {
    if (frontDistance(x, y) >= 0) return {};
    const Vec3 n = surfaceNormal(frontHeight, x, y);
    const Rgb top = rgb8(36, 94, 212), bottom = rgb8(18, 56, 156);
    Material plastic{mix(top, bottom, clamp01(y / kArtHeight)), 0.32, 0.78, 0.55, 36};
    Rgb c = shade(plastic, n);
    c = c + Rgb{0.55, 0.7, 0.9} * (0.16 * sheen(x, y, 210, 120, 420, 190));
    return {c, 1.0};
}

Paint backBoardAt(double x, double y) {
    if (backDistance(x, y) >= 0) return {};
    const bool onStand = boxDistance(kBackStand, x, y) < 0 && boxDistance(kBackPanel, x, y) >= -6;
    if (onStand) {
        // The foot: a rounded bar, lit along its top.
        const double t = clamp01((y - kBackStand.y0) / (kBackStand.y1 - kBackStand.y0));
        const double a = (t - 0.5) * 2.6;
        const Vec3 n = normalized({0.0, std::sin(a), std::cos(a)});
        const double end = bevel(-boxDistance(kBackStand, x, y), 14);
        Material foot{rgb8(16, 44, 124), 0.3, 0.7, 0.45, 30};
        return {shade(foot, n) * (0.55 + 0.45 * end), 1.0};
    }
    const Vec3 n = surfaceNormal(backHeight, x, y);
    Material wall{rgb8(14, 40, 116), 0.3, 0.55, 0.2, 20};
    Rgb c = shade(wall, n);
    // The front panel stands before the wall and shades it, except where light comes through
    // its holes: its footprint as the wall sees it, moved by the light's slant.
    const double fx = x - 8, fy = y - 26;
    const double shadow = coverage(frontDistance(fx, fy), 16);
    c = c * (1.0 - 0.55 * shadow);
    return {c, 1.0};
}

Paint counterAt(double x, double y, double cx, double cy, double radius, Face face) {
    const double rho = std::hypot(x - cx, y - cy) / radius;
    if (rho >= 1.0) return {};
    auto height = [&](double px, double py) {
        const double p = std::hypot(px - cx, py - cy) / radius;
        double h = 0.35 + 0.65 * bevel((1.0 - p), 0.17);
        const double ridge = std::max(0.0, 1.0 - std::pow((p - 0.71) / 0.075, 2));
        h += 0.12 * ridge * ridge;
        h -= 0.05 * (1.0 - smoothstep(0.56, 0.63, p));
        return h * 0.2 * radius;
    };
    const Vec3 n = surfaceNormal(height, x, y, std::max(0.25, radius / 60));
    const bool black = face == Face::Black;
    Material m = black ? Material{rgb8(26, 27, 33), 0.45, 0.55, 0.85, 28}
                       : Material{rgb8(236, 232, 220), 0.42, 0.62, 0.45, 24};
    const double u = (x - cx) / radius, v = (y - cy) / radius;
    m.albedo = m.albedo * (1.0 - 0.12 * (u + v));
    Rgb c = shade(m, n);
    // The gloss: a window's reflection across the upper left of the face.
    const double ru = (u + v) * 0.7071 + 0.52, rv = (v - u) * 0.7071;
    const double gloss = std::exp(-(ru * ru / 0.05 + rv * rv / 0.22));
    c = c + Rgb{1, 1, 1} * ((black ? 0.34 : 0.18) * gloss);
    // A dark edge keeps the counter's outline crisp against any background.
    c = mix(c, black ? rgb8(2, 2, 4) : rgb8(90, 84, 70), smoothstep(0.93, 1.0, rho));
    return {c, 1.0};
}

double counterRadius(int n) { return n * kCounterRadiusPerCell; }

IndexedImage paintFrontArt() {
    Canvas canvas(kBitmapWidth, kBitmapHeight);
    canvas.paint(frontBoardAt, 3);
    return canvas.quantizeIn(ramps::kBoardBlue, true, 2.0);
}

IndexedImage paintBackArt() {
    Canvas canvas(kBitmapWidth, kBitmapHeight);
    canvas.paint(backBoardAt, 3);
    return canvas.quantizeIn(ramps::kBoardBlue, true, 2.0);
}

IndexedImage paintCounterSprite(int n) {
    IndexedImage sprite(n, 2 * n);
    for (const Face face : {Face::Black, Face::White}) {
        Canvas canvas(n, n);
        const double c = n / 2.0, r = counterRadius(n);
        canvas.paint([&](double x, double y) { return counterAt(x, y, c, c, r, face); }, 4);
        const Ramp& ramp = face == Face::Black ? ramps::kDarkCounter : ramps::kLightCounter;
        const IndexedImage square = canvas.quantizeIn(ramp, true, 1.5);
        const int top = face == Face::Black ? 0 : n;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) sprite.at(x, top + y) = square.at(x, y);
    }
    return sprite;
}

}  // namespace art
