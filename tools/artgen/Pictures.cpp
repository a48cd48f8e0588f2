/*
 * Paints the panel pictures, the banner and the splash as layers on a canvas, each from back to
 * front, and quantizes the result to an indexed image at the end. Shapes are given as signed
 * distance functions; coverage() turns a distance into a soft-edged opacity, and fill() and
 * outline() wrap that for plain colours. Later layers cover earlier ones, so the order of the
 * paint calls decides what is visible. Lettering is measured first, to centre it, and then built
 * as a StrokeText with the same height, pen and spacing.
 */
#include "tools/artgen/Pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/BoardArt.h"
#include "tools/artgen/BoardShape.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/StrokeFont.h"
#include "tools/artgen/Texture.h"
#include "tools/artgen/Tiles.h"

namespace art {
namespace {

const Rgb kOutline = rgb8(252, 214, 48);  // the yellow of the outlines and titles

Paint solid(Rgb c, double cover = 1.0) { return {c, cover}; }

void paintPaneBackground(Canvas& canvas) {
    canvas.paint(
        [](double x, double y) {
            // The pane's noise repeats every kTileSize pixels, so wrapping the coordinates leaves
            // no seam between copies.
            return solid(paneTileAt(std::fmod(x, kTileSize), std::fmod(y, kTileSize)));
        },
        1);
}

// A stroke of the outline yellow along a shape's edge, with a faint glow.
template <class Distance>
void outline(Canvas& canvas, Distance distance, double pen) {
    canvas.paint(
        [&](double x, double y) {
            // The absolute distance turns the shape into a band centred on its edge: a pen of 5
            // reaches 2.5 pixels inward and 2.5 outward, so neighbouring shapes need room for half
            // a pen.
            const double d = std::abs(distance(x, y));
            return solid(kOutline, coverage(d - pen / 2, 1.0));
        },
        3);
}

template <class Distance>
void fill(Canvas& canvas, Distance distance, Rgb c) {
    // With a softness of 1, opacity falls from 1 at half a pixel inside the edge to 0 at half a
    // pixel outside.
    canvas.paint([&](double x, double y) { return solid(c, coverage(distance(x, y), 1.0)); }, 3);
}

// A monitor: the screen's box (x0, y0)-(x1, y1), glowing inside, on a neck and a foot.
void monitor(Canvas& canvas, double x0, double y0, double x1, double y1, double pen) {
    const double cx = (x0 + x1) / 2, r = (x1 - x0) * 0.08;
    auto screen = [=](double x, double y) { return roundedBoxDistance(x, y, x0, y0, x1, y1, r); };
    canvas.paint(
        [=](double x, double y) {
            const double t = clamp01((y - y0) / (y1 - y0));
            // Brightest on the centre line, 35% of the way down; at the middle of that height's
            // left or right edge the glow has dropped to 1 - 0.6 * 0.5 = 0.7.
            const double glow = 1.0 - 0.6 * std::hypot((x - cx) / (x1 - x0), t - 0.35);
            return solid(mix(rgb8(6, 40, 46), rgb8(40, 150, 150), clamp01(glow)) * 0.95,
                         coverage(screen(x, y), 1.0));
        },
        3);
    // A tiny four in a row on the screen.
    const double cell = (x1 - x0) / 9;
    for (int k = 0; k < 4; ++k) {
        // Each counter is one cell right of and above the last. For the box (24, 26)-(120, 96) a
        // cell is 10.67, so they climb from (50.7, 80) to (82.7, 48).
        const double px = x0 + cell * (2.5 + k), py = y1 - cell * (1.5 + k);
        fill(
            canvas, [=](double x, double y) { return circleDistance(x, y, px, py, cell * 0.36); },
            k % 2 ? rgb8(240, 236, 224) : rgb8(20, 22, 28));
    }
    outline(canvas, screen, pen);
    // The neck starts at the outer edge of the screen's outline, half a pen below the box.
    const double neckTop = y1 + pen / 2, neckBottom = y1 + (y1 - y0) * 0.22;
    auto stand = [=](double x, double y) {
        const double neck = roundedBoxDistance(x, y, cx - (x1 - x0) * 0.07, neckTop,
                                               cx + (x1 - x0) * 0.07, neckBottom, 1);
        const double foot =
            roundedBoxDistance(x, y, cx - (x1 - x0) * 0.3, neckBottom, cx + (x1 - x0) * 0.3,
                               neckBottom + pen * 1.6, pen * 0.8);
        // The smaller of two signed distances describes both shapes together, so one fill and one
        // outline serve the whole stand.
        return std::min(neck, foot);
    };
    fill(canvas, stand, rgb8(20, 30, 60));
    outline(canvas, stand, pen * 0.8);
}

// The title lettering: a gold gradient, a dark rim and a soft shadow.
void title(Canvas& canvas, const StrokeText& text, double top, double height) {
    canvas.paint(
        [&](double x, double y) {
            // Sampling 3 left and 4 up moves the shadow 3 right and 4 down. Subtracting 1.5
            // thickens the strokes, and the softness of 4 fades them out 3.5 pixels beyond the
            // lettering.
            return solid(rgb8(0, 0, 10), 0.6 * coverage(text.distance(x - 3, y - 4) - 1.5, 4.0));
        },
        2);
    canvas.paint(
        [&](double x, double y) {
            return solid(rgb8(60, 30, 0), coverage(text.distance(x, y) - 1.6, 1.0));
        },
        3);
    canvas.paint(
        [&](double x, double y) {
            const double t = clamp01((y - top) / height);
            // The two halves do not meet in colour: the jump at t = 0.5 draws a sharp horizon
            // across the letters. It falls at mid-height only if top and height match those given
            // to the StrokeText.
            const Rgb gold = t < 0.5 ? mix(rgb8(255, 246, 170), rgb8(252, 206, 40), t * 2)
                                     : mix(rgb8(236, 170, 20), rgb8(255, 220, 90), (t - 0.5) * 2);
            return solid(gold, coverage(text.distance(x, y), 1.0));
        },
        3);
}

}  // namespace

IndexedImage paintTurnPicture(bool whiteCounter) {
    Canvas canvas(kPictureSize, kPictureSize);
    paintPaneBackground(canvas);
    const double c = kPictureSize / 2.0, r = 56;
    canvas.paint(
        [&](double x, double y) {
            // Offset and softness still fit the picture: the shadow's lowest point is 72 + 7 + 56
            // + 5 = 140 of 144.
            return solid(rgb8(0, 0, 8), 0.55 * coverage(circleDistance(x, y, c + 5, c + 7, r), 10));
        },
        2);
    const Face face = whiteCounter ? Face::White : Face::Black;
    canvas.paint([&](double x, double y) { return counterAt(x, y, c, c, r, face); }, 4);
    return canvas.quantize(false, 2.0);
}

IndexedImage paintComputerPicture() {
    Canvas canvas(kPictureSize, kPictureSize);
    paintPaneBackground(canvas);
    monitor(canvas, 24, 26, 120, 96, 5);
    return canvas.quantize(false, 2.0);
}

IndexedImage paintHumanPicture() {
    Canvas canvas(kPictureSize, kPictureSize);
    paintPaneBackground(canvas);
    const double cx = 72;
    auto head = [=](double x, double y) { return circleDistance(x, y, cx, 70, 22); };
    auto shoulders = [=](double x, double y) {
        const double body = roundedBoxDistance(x, y, cx - 44, 98, cx + 44, 160, 30);
        // Taking the larger distance keeps only the part above y = 130, which cuts off the box's
        // lower rounded corners and leaves a flat base.
        return std::max(body, y - 130.0);
    };
    // A crown of three points on a band, resting on the head.
    const std::array<double, 14> crownOutline{cx - 24, 48, cx - 26, 22, cx - 12, 36, cx, 16,
                                              cx + 12, 36, cx + 26, 22, cx + 24, 48};
    auto crown = [&](double x, double y) { return polygonDistance(x, y, crownOutline); };
    fill(canvas, shoulders, rgb8(24, 40, 92));
    outline(canvas, shoulders, 5);
    fill(canvas, head, rgb8(24, 40, 92));
    outline(canvas, head, 5);
    canvas.paint(
        [&](double x, double y) {
            // The gradient ends at y = 48, the crown's base, which is also the top of the head: 70
            // - 22.
            const double t = clamp01((y - 14) / 34);
            return solid(mix(rgb8(255, 240, 150), rgb8(210, 140, 10), t),
                         coverage(crown(x, y), 1.0));
        },
        3);
    outline(canvas, crown, 2.5);
    // A bead sits on each point, centred one pixel above its tip. Comparing px with cx is exact
    // because the middle value is a plain copy of cx.
    for (const double px : {cx - 26, cx, cx + 26})
        fill(
            canvas,
            [=](double x, double y) { return circleDistance(x, y, px, px == cx ? 15 : 21, 3.5); },
            rgb8(255, 250, 200));
    fill(
        canvas, [=](double x, double y) { return circleDistance(x, y, cx, 41, 3.2); },
        rgb8(200, 30, 40));
    return canvas.quantize(false, 2.0);
}

IndexedImage paintRemotePicture() {
    Canvas canvas(kPictureSize, kPictureSize);
    // Being static, the noise is built once and can be used by the lambda below without a capture.
    static const TileNoise grain(kPictureSize, 40, 31, 12);
    canvas.paint(
        [](double x, double y) {
            return solid(
                mix(rgb8(58, 6, 10), rgb8(104, 14, 20), clamp01(0.5 + 0.4 * grain.at(x, y))));
        },
        1);
    monitor(canvas, 8, 30, 64, 72, 4);
    monitor(canvas, 80, 30, 136, 72, 4);
    // The link between them: a dotted arc.
    for (int k = 0; k < 5; ++k) {
        // Angles run from 36 to 144 degrees in steps of 27, so the dots are symmetric about x =
        // 72, with the middle one at the top, (72, 18).
        const double a = 3.141592653589793 * (0.2 + 0.15 * k);
        const double px = 72 - 30 * std::cos(a), py = 40 - 22 * std::sin(a);
        fill(
            canvas, [=](double x, double y) { return circleDistance(x, y, px, py, 2.6); },
            kOutline);
    }
    return canvas.quantize(false, 2.0);
}

IndexedImage paintBanner() {
    constexpr int w = 288, h = 125;
    Canvas canvas(w, h);
    canvas.paint(
        [](double x, double y) {
            const double t = clamp01(y / h);
            const double v = 1.0 - 0.5 * std::hypot((x - w / 2.0) / w, (y - h * 0.4) / h);
            return solid(mix(rgb8(4, 10, 44), rgb8(16, 40, 120), clamp01(v - 0.25 * t)));
        },
        1);
    const double height = 42, pen = 9.5;
    const std::string word = "QUADROP";
    // Seven letters at 42 pixels, a scale of 7, take (6 * 5.3 + 4) * 7 + 6 + 9.5 = 266.1 pixels,
    // leaving about 11 on each side of the 288.
    const double width = StrokeText::measure(word, height, pen, 1);
    const StrokeText text(word, (w - width) / 2, 36, height, pen, 1);
    title(canvas, text, 36, height);
    const std::string maker = "MINDCRAFTERS";
    const double makerWidth = StrokeText::measure(maker, 11, 2.4, 1.5);
    const StrokeText small(maker, (w - makerWidth) / 2, 13, 11, 2.4, 1.5);
    canvas.paint(
        [&](double x, double y) {
            return solid(rgb8(160, 190, 240), coverage(small.distance(x, y), 1.0));
        },
        3);
    // A row of counters along the bottom edge.
    for (int k = 0; k < 4; ++k) {
        // Subtracting 1.5 centres the four: they stand at x = 105, 131, 157 and 183.
        const double cx = w / 2.0 + (k - 1.5) * 26;
        const Face face = k % 2 ? Face::White : Face::Black;
        canvas.paint([&](double x, double y) { return counterAt(x, y, cx, 106, 10, face); }, 3);
    }
    return canvas.quantize(false, 2.0);
}

IndexedImage paintSplash() {
    constexpr int w = 640, h = 480;
    Canvas canvas(w, h);
    canvas.paint(
        [](double x, double y) {
            const double v = 1.0 - std::hypot((x - w / 2.0) / w, (y - h * 0.55) / h) * 1.1;
            return solid(mix(rgb8(2, 6, 26), rgb8(14, 40, 110), clamp01(v)));
        },
        1);
    // The board with a game under way, scaled from the native art.
    const double scale = 0.36, ox = (w - 888 * scale) / 2, oy = 162;
    // Top row first, seven columns each. The six black and five white counters leave White to
    // move, which matches the white counter painted above the last column.
    static const char* rows[6] = {".......", ".......", "...B...", "..WB...", "..BWW..", ".WBBWB."};
    canvas.paint(
        [&](double x, double y) {
            // The offset of 8 and 10 is taken off before scaling, so it is in canvas pixels, while
            // the softness of 30 is in board units, about 11 pixels.
            return solid(rgb8(0, 0, 6),
                         0.5 * coverage(board::boxDistance(board::kBackStand, (x - ox - 8) / scale,
                                                           (y - oy - 10) / scale),
                                        30));
        },
        1);
    canvas.paint(
        [&](double x, double y) {
            // Sampling 111 / 6 = 18.5 units further down moves the back board up by 18.5 * 0.36,
            // nearly 7 pixels.
            return backBoardAt((x - ox) / scale, (y - oy) / scale + 111.0 / 6);
        },
        3);
    canvas.paint(
        [&](double x, double y) {
            const double bx = (x - ox) / scale, by = (y - oy) / scale;
            // A bare cast would round -0.5 up to column 0 and slip past the range check; floor
            // gives -1.
            const int c = static_cast<int>(std::floor((bx - board::kGridLeft) / board::kCell));
            const int r = static_cast<int>(std::floor((by - board::kGridTop) / board::kCell));
            // The range tests come first so that rows is not read outside its 6 by 7 cells.
            if (c < 0 || c > 6 || r < 0 || r > 5 || rows[r][c] == '.') return Paint{};
            return counterAt(bx, by, board::holeCentreX(c), board::holeCentreY(r),
                             counterRadius(111), rows[r][c] == 'B' ? Face::Black : Face::White);
        },
        3);
    canvas.paint(
        [&](double x, double y) { return frontBoardAt((x - ox) / scale, (y - oy) / scale); }, 3);
    canvas.paint(
        [&](double x, double y) {
            // Painted after the front board, so it lies over it; -36 board units is about 13
            // pixels above the board's origin, at y = 149.
            return counterAt((x - ox) / scale, (y - oy) / scale, board::holeCentreX(6), -36,
                             counterRadius(111), Face::White);
        },
        3);

    const double height = 74, pen = 16;
    const std::string word = "QUADROP";
    const double width = StrokeText::measure(word, height, pen, 2);
    title(canvas, StrokeText(word, (w - width) / 2, 36, height, pen, 2), 36, height);
    const std::string maker = "MINDCRAFTERS";
    const double makerWidth = StrokeText::measure(maker, 14, 3, 2);
    const StrokeText small(maker, (w - makerWidth) / 2, 12, 14, 3, 2);
    canvas.paint(
        [&](double x, double y) {
            return solid(rgb8(170, 200, 245), coverage(small.distance(x, y), 1.0));
        },
        3);
    const std::string motto = "FOUR IN A ROW";
    const double mottoWidth = StrokeText::measure(motto, 13, 2.6, 3);
    const StrokeText line(motto, (w - mottoWidth) / 2, 122, 13, 2.6, 3);
    canvas.paint(
        [&](double x, double y) {
            return solid(rgb8(230, 236, 250), coverage(line.distance(x, y), 1.0));
        },
        3);
    return canvas.quantize(false, 2.5);
}

}  // namespace art
