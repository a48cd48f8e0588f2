/*
 * Paints the toolbar's pictures side by side into one indexed strip. paintToolbarStrip lays down
 * the grey ground, then hands each painter a Button, which is a view of one 32-pixel-wide slice of
 * the shared strip. The painters describe shapes as signed distances, negative inside, and
 * Button::fill turns these into colour indices. Later fills cover earlier ones, so the order of
 * calls within a painter decides what lies in front.
 */
#include "tools/artgen/Toolbar.h"

#include <cmath>
#include <functional>

#include "tools/artgen/Shapes.h"
#include "tools/artgen/StrokeFont.h"

namespace art {
namespace {

enum Vga : std::uint8_t {
    kBlack,
    kMaroon,
    kGreen,
    kOlive,
    kNavy,
    kPurple,
    kTealColor,
    kSilver,
    kGrey,
    kRedColor,
    kLime,
    kYellow,
    kBlue,
    kFuchsia,
    kAqua,
    kWhiteColor
};

using Shape = std::function<double(double, double)>;  // signed distance in button pixels

// Fills a shape with one colour and draws its one-pixel rim in another, on pixel centres, so
// the small images stay crisp.
struct Button {
    IndexedImage& strip;
    int left;
    // A rim of 255 means no rim. With whole-number edges the outermost pixel centres lie 0.5
    // inside the shape and the next ones 1.5, so d > -1.0 picks a single pixel: box(4, 8, 24, 25)
    // has its left rim in column 4 and its fill from column 5. The loops cover just this slice, so
    // a shape that reaches too far is cut off and does not spill into the neighbouring button.
    void fill(const Shape& shape, std::uint8_t color, std::uint8_t rim = 255) const {
        for (int y = 0; y < kButtonHeight; ++y)
            for (int x = 0; x < kButtonWidth; ++x) {
                const double d = shape(x + 0.5, y + 0.5);
                if (d < 0) strip.at(left + x, y) = (rim != 255 && d > -1.0) ? rim : color;
            }
    }
};

Shape box(double x0, double y0, double x1, double y1) {
    return [=](double x, double y) { return roundedBoxDistance(x, y, x0, y0, x1, y1, 0.01); };
}

// A triangle pointing left or right, as the intersection of three half planes.
Shape arrowHead(double tipX, double baseX, double cy, double half) {
    return [=](double x, double y) {
        const double dir = tipX < baseX ? 1.0 : -1.0;
        const double back = dir * (x - baseX);  // > 0 beyond the base
        const double len = std::abs(baseX - tipX);
        const double slope = half / len;
        // The half height allowed at x grows from 0 at the tip to half at the base. Dividing by
        // the root turns the vertical excess into a distance square to the slanted edge, so the
        // rim is as thick there as along the base. tipX and baseX must differ, because len is a
        // divisor.
        const double side =
            (std::abs(y - cy) - slope * dir * (x - tipX)) / std::sqrt(1 + slope * slope);
        return std::max(back, side);
    };
}

// A sheet with its top right corner folded down.
void page(const Button& b) {
    const double diagonal = 0.7071;
    b.fill(
        [=](double x, double y) {
            // The second term cuts the corner along the line from (18, 3) to (25, 10); the factor
            // diagonal makes it a true distance, which keeps the rim one pixel wide.
            return std::max(roundedBoxDistance(x, y, 7, 3, 25, 27, 0.01),
                            ((x - 18) - (y - 3)) * diagonal);
        },
        kWhiteColor, kBlack);
    b.fill(
        [=](double x, double y) {
            // The flap is the triangle (18, 3), (18, 10), (25, 10), on the inner side of the same
            // cut, so both formulas must change together.
            return std::max({18 - x, y - 10, ((x - 18) - (y - 3)) * diagonal});
        },
        kSilver, kBlack);
}

void folder(const Button& b) {
    b.fill(box(4, 8, 24, 25), kOlive, kBlack);
    b.fill(box(4, 6, 13, 9), kOlive, kBlack);
    b.fill(
        [](double x, double y) {
            // The open front leaf, slanted.
            const double top = 13, bottom = 25;
            // Rows outside the leaf return a positive distance and stay unpainted. Inside, only
            // the slanted sides are measured, so the rim runs along these two alone. Halfway down,
            // at y = 19, t is 0.5 and the leaf spans x from 6.5 to 26.5.
            if (y < top || y > bottom) return 1.0;
            const double t = (y - top) / (bottom - top);
            const double x0 = 9 - 5 * t, x1 = 29 - 5 * t;
            return std::max(x0 - x, x - x1);
        },
        kYellow, kBlack);
}

void diskette(const Button& b) {
    b.fill(box(5, 4, 27, 26), kNavy, kBlack);
    b.fill(box(10, 4, 22, 11), kSilver, kBlack);
    b.fill(box(18, 5, 20, 10), kNavy);
    b.fill(box(8, 15, 24, 26), kWhiteColor, kBlack);
    b.fill(box(10, 18, 22, 19), kGrey);
    b.fill(box(10, 21, 22, 22), kGrey);
}

// The left-pointing coordinates mirror the right-pointing ones about x = 16: tip 22 becomes 32 -
// 22 = 10, and the bar 23 to 27 becomes 5 to 9.
void arrows(const Button& b, bool toRight, bool bar) {
    const double cy = 15;
    if (toRight) {
        b.fill(arrowHead(bar ? 22 : 24, bar ? 9 : 10, cy, 9), kBlue, kNavy);
        if (bar) b.fill(box(23, 6, 27, 24), kBlue, kNavy);
    } else {
        b.fill(arrowHead(bar ? 10 : 8, bar ? 23 : 22, cy, 9), kBlue, kNavy);
        if (bar) b.fill(box(5, 6, 9, 24), kBlue, kNavy);
    }
}

void question(const Button& b) {
    const StrokeText mark("?", 9, 3, 24, 5);
    b.fill([&](double x, double y) { return mark.distance(x, y); }, kNavy);
}

}  // namespace

// A colour's position is its pixel index, so this order and that of Vga must change together:
// kSilver is 7, and entry 7 is {192, 192, 192}.
const std::array<Rgb8, 16>& standardColors() {
    static const std::array<Rgb8, 16> colors{{{0, 0, 0},
                                              {128, 0, 0},
                                              {0, 128, 0},
                                              {128, 128, 0},
                                              {0, 0, 128},
                                              {128, 0, 128},
                                              {0, 128, 128},
                                              {192, 192, 192},
                                              {128, 128, 128},
                                              {255, 0, 0},
                                              {0, 255, 0},
                                              {255, 255, 0},
                                              {0, 0, 255},
                                              {255, 0, 255},
                                              {0, 255, 255},
                                              {255, 255, 255}}};
    return colors;
}

IndexedImage paintToolbarStrip() {
    IndexedImage strip(kButtonWidth * kButtonCount, kButtonHeight);
    // This must come before the painters, which leave the pixels around their shapes untouched.
    // The page's flap and the diskette's shutter use the same index, so they follow any remapping
    // of the grey.
    for (auto& p : strip.pixels) p = kSilver;
    auto button = [&](int i) { return Button{strip, i * kButtonWidth}; };
    page(button(0));
    folder(button(1));
    diskette(button(2));
    arrows(button(3), false, true);
    arrows(button(4), false, false);
    arrows(button(5), true, false);
    arrows(button(6), true, true);
    question(button(7));
    return strip;
}

}  // namespace art
