// A floating-point picture that the artwork is painted into, sample by sample, before it is
// reduced to the shared colour table.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/artgen/Color.h"
#include "tools/artgen/Palette.h"

namespace art {

// What a paint function gives for one sample point: a colour and how much of it covers the point.
struct Paint {
    Rgb color;
    double cover = 0;
};

// Pixels as colour indices, top row first (the bitmap writer turns them bottom-up).
struct IndexedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    IndexedImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    std::uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Paints f over the picture with samples x samples points per pixel; f(x, y) takes picture
    // coordinates (pixel (i, j) covers [i, i+1) x [j, j+1)).
    template <class F>
    void paint(F&& f, int samples = 3) {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                Rgb sum{};
                double cover = 0;
                for (int sy = 0; sy < samples; ++sy)
                    for (int sx = 0; sx < samples; ++sx) {
                        const Paint p = f(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples);
                        sum = sum + p.color * p.cover;
                        cover += p.cover;
                    }
                const double n = double(samples) * samples;
                blend(x, y, sum * (1.0 / n), cover / n);
            }
    }

    Rgb color(int x, int y) const { return m_color[index(x, y)]; }
    double cover(int x, int y) const { return m_cover[index(x, y)]; }

    // Reduces to the shared colour table. Pixels less than half covered become the transparent
    // index 0 when keyed is set; every other pixel gets one of the artwork's own colours,
    // with an ordered dither of the given strength (in 1/255 steps) to keep gradients smooth.
    IndexedImage quantize(bool keyed, double dither = 0.0) const;
    IndexedImage quantizeIn(const Ramp& ramp, bool keyed, double dither = 0.0) const;

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * m_width + x; }
    void blend(int x, int y, Rgb premultiplied, double cover);
    template <class Pick>
    IndexedImage reduce(bool keyed, double dither, Pick pick) const;

    int m_width, m_height;
    std::vector<Rgb> m_color;  // premultiplied by cover
    std::vector<double> m_cover;
};

}  // namespace art
