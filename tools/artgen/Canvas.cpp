/*
 * Layers paint into premultiplied colour and cover, then turns the result into palette indices.
 * Both quantize methods go through one reduction loop and differ only in the palette search they
 * hand it.
 */
#include "tools/artgen/Canvas.h"

namespace art {

Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_color(static_cast<size_t>(width) * height),
      m_cover(static_cast<size_t>(width) * height, 0.0) {}

// Half cover over a fully covered pixel keeps half of the old colour, and the cover stays 0.5 + 1
// * 0.5 = 1.
void Canvas::blend(int x, int y, Rgb premultiplied, double cover) {
    const size_t i = index(x, y);
    m_color[i] = premultiplied + m_color[i] * (1 - cover);
    m_cover[i] = cover + m_cover[i] * (1 - cover);
}

template <class Pick>
IndexedImage Canvas::reduce(bool keyed, double dither, Pick pick) const {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    IndexedImage out(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const size_t i = index(x, y);
            const double cover = m_cover[i];
            // Zero cover is transparent even without keyed, since the division below needs a cover
            // above 0.
            if (cover <= 0.0 || (keyed && cover < 0.5)) {
                out.at(x, y) = kTransparent;
                continue;
            }
            // At strength 2 the offset runs from -1/255 to 0.875/255; the three channels share it,
            // so the dither adds no tint.
            const double d = (kBayer[y & 3][x & 3] / 16.0 - 0.5) * dither / 255.0;
            const Rgb c = m_color[i] * (1.0 / cover);
            out.at(x, y) = static_cast<std::uint8_t>(pick(Rgb{c.r + d, c.g + d, c.b + d}));
        }
    return out;
}

IndexedImage Canvas::quantize(bool keyed, double dither) const {
    const Palette& palette = sharedPalette();
    return reduce(keyed, dither, [&](Rgb c) { return palette.nearest(c); });
}

IndexedImage Canvas::quantizeIn(const Ramp& ramp, bool keyed, double dither) const {
    const Palette& palette = sharedPalette();
    return reduce(keyed, dither, [&](Rgb c) { return palette.nearestIn(ramp, c); });
}

}  // namespace art
