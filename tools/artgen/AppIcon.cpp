/*
 * Paints a rounded blue tile with a small grid of counters at 32 and at 16 pixels and writes both
 * pictures into one icon file. Each picture is drawn afresh at its own size, not scaled down, so
 * the small one can use a coarser grid.
 */
#include "tools/artgen/AppIcon.h"

#include "tools/artgen/BitmapFile.h"
#include "tools/artgen/BoardArt.h"
#include "tools/artgen/Shapes.h"

namespace art {
namespace {

Canvas paintIcon(int size) {
    Canvas canvas(size, size);
    const double s = size / 32.0;
    // Three holes a side give cells of 9.33 pixels at size 32; at 16, two a side give 7, where
    // three would give 4.67.
    const int holes = size >= 32 ? 3 : 2;
    const double cell = 28.0 * s / holes, x0 = 2 * s, y0 = 2 * s;
    canvas.paint(
        [&](double x, double y) {
            const double d = roundedBoxDistance(x, y, 1 * s, 1 * s, 31 * s, 31 * s, 4 * s);
            if (d >= 0) return Paint{};
            // Runs from 0 at the edge to 1 at 2.5 units inside, which leaves a dark rim around the
            // gradient.
            const double t = clamp01(-d / (2.5 * s));
            return Paint{
                mix(rgb8(10, 30, 110), mix(rgb8(40, 100, 220), rgb8(24, 70, 180), y / size), t),
                1.0};
        },
        4);
    static const Face faces[3][3] = {{Face::White, Face::Black, Face::White},
                                     {Face::Black, Face::White, Face::Black},
                                     {Face::Black, Face::Black, Face::White}};
    for (int r = 0; r < holes; ++r)
        for (int c = 0; c < holes; ++c) {
            const double cx = x0 + cell * (c + 0.5), cy = y0 + cell * (r + 0.5);
            const bool empty = holes == 3 && r == 0 && c == 0;
            if (empty) {
                canvas.paint(
                    [&](double x, double y) {
                        return Paint{rgb8(4, 12, 50),
                                     circleDistance(x, y, cx, cy, cell * 0.4) < 0 ? 1.0 : 0.0};
                    },
                    4);
                continue;
            }
            const Face face = holes == 3 ? faces[r][c] : ((r + c) % 2 ? Face::White : Face::Black);
            canvas.paint(
                [&](double x, double y) { return counterAt(x, y, cx, cy, cell * 0.44, face); }, 4);
        }
    return canvas;
}

}  // namespace

void writeAppIcon(const std::string& path) {
    const Canvas large = paintIcon(32), small = paintIcon(16);
    writeIcon(path, {&large, &small});
}

}  // namespace art
