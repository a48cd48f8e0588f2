/*
 * Turns text into line segments and answers how far a point is from the inked strokes. The
 * constructor looks up each character's polylines on the glyph grid, scales them to the requested
 * height and stores every pair of neighbouring points as a segment. distance() takes the nearest
 * segment and subtracts half the pen, which gives the strokes their width and round ends.
 * measure() uses the same advance and spacing as the constructor, so text centred with it lands
 * where expected.
 */
#include "tools/artgen/StrokeFont.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "tools/artgen/Shapes.h"

namespace art {
namespace {

// Glyphs on a 4 x 6 grid, y downwards; each is a list of polylines.
struct Point {
    double x, y;
};
using Polyline = std::vector<Point>;
using Glyph = std::vector<Polyline>;

constexpr double kGlyphWidth = 4, kGlyphHeight = 6, kAdvance = 5.3;

// Points along an ellipse from angle a0 to a1 in degrees (counter-clockwise, y up).
Polyline arc(double cx, double cy, double rx, double ry, double a0, double a1, Polyline lead = {}) {
    // One step for about every 10 degrees, but at least 4: the C's 270 degrees give 27 steps and
    // 28 points.
    const int steps = std::max(4, static_cast<int>(std::abs(a1 - a0) / 10));
    for (int i = 0; i <= steps; ++i) {
        const double a = (a0 + (a1 - a0) * i / steps) * 3.141592653589793 / 180;
        lead.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return lead;
}

// Joins the points into a single polyline, so a stroke also connects the end of a to the start of
// b; that is how the D closes.
Polyline then(Polyline a, const Polyline& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::map<char, Glyph>& glyphs() {
    static const std::map<char, Glyph> table = {
        {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{0.75, 4}, {3.25, 4}}}},
        {'C', {arc(2.1, 3, 2.1, 3, 45, 315)}},
        {'D', {then(arc(1.5, 3, 2.5, 3, 90, -90, {{0, 6}, {0, 0}, {1.5, 0}}), {{0, 6}})}},
        {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
        {'F', {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}}},
        {'I', {{{2, 0}, {2, 6}}, {{1, 0}, {3, 0}}, {{1, 6}, {3, 6}}}},
        {'M', {{{0, 6}, {0, 0}, {2, 3.6}, {4, 0}, {4, 6}}}},
        {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
        {'O', {arc(2, 3, 2, 3, 0, 360)}},
        {'P', {then(arc(2.5, 1.6, 1.5, 1.6, 90, -90, {{0, 6}, {0, 0}, {2.5, 0}}), {{0, 3.2}})}},
        {'Q', {arc(2, 3, 2, 3, 0, 360), {{2.5, 4.3}, {4.2, 6.3}}}},
        {'R',
         {then(arc(2.5, 1.6, 1.5, 1.6, 90, -90, {{0, 6}, {0, 0}, {2.5, 0}}), {{0, 3.2}}),
          {{2.2, 3.2}, {4, 6}}}},
        {'S', {then(arc(2, 1.5, 1.9, 1.5, 30, 270), arc(2, 4.5, 2, 1.5, 90, -150))}},
        {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
        {'U', {then(arc(2, 4, 2, 2, 180, 360, {{0, 0}, {0, 4}}), {{4, 0}})}},
        {'W', {{{0, 0}, {1, 6}, {2, 2.2}, {3, 6}, {4, 0}}}},
        {'?', {then(arc(2, 1.6, 1.8, 1.6, 160, -60), {{2, 4.1}}), {{2, 5.7}, {2, 5.75}}}},
        {' ', {}},
    };
    return table;
}

}  // namespace

double StrokeText::measure(const std::string& text, double height, double pen, double spacing) {
    const double scale = height / kGlyphHeight;
    // Without this, size() - 1 would wrap around to a huge unsigned value.
    if (text.empty()) return 0;
    return ((text.size() - 1) * kAdvance + kGlyphWidth) * scale + (text.size() - 1) * spacing + pen;
}

StrokeText::StrokeText(const std::string& text, double x, double y, double height, double pen,
                       double spacing)
    : m_pen(pen) {
    const double scale = height / kGlyphHeight;
    double left = x + pen / 2;
    const double top = y + pen / 2;
    // At height 42 and pen 9.5 the centre lines span 32.5 pixels, and half a pen at each end
    // restores 42.
    const double penScale = (height - pen) / height;  // keep the strokes' outside within the height
    for (const char ch : text) {
        const auto found = glyphs().find(ch);
        // A character without a glyph, such as a lowercase letter, draws nothing but still takes
        // up its advance, as measure() assumes.
        if (found != glyphs().end())
            for (const Polyline& line : found->second)
                for (size_t i = 0; i + 1 < line.size(); ++i)
                    m_segments.push_back({left + line[i].x * scale * penScale,
                                          top + line[i].y * scale * penScale,
                                          left + line[i + 1].x * scale * penScale,
                                          top + line[i + 1].y * scale * penScale});
        left += kAdvance * scale + spacing;
    }
    m_width = measure(text, height, pen, spacing);
    m_x0 = x - pen, m_y0 = y - pen, m_x1 = x + m_width + pen, m_y1 = y + height + 2 * pen;
}

double StrokeText::distance(double px, double py) const {
    const double outsideBounds = std::max({m_x0 - px, px - m_x1, m_y0 - py, py - m_y1, 0.0});
    // An estimate above the pen width, not the true distance. An effect reaching further out than
    // one pen would be cut off at the bounds.
    if (outsideBounds > 0) return outsideBounds + m_pen;
    double best = std::numeric_limits<double>::max();
    for (const Segment& s : m_segments)
        best = std::min(best, segmentDistance(px, py, s.ax, s.ay, s.bx, s.by));
    // With no segments the result stays enormous, so blank text covers nothing.
    return best - m_pen / 2;
}

}  // namespace art
