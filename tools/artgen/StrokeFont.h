// Capital letters drawn as strokes of round pen, for the titles in the pictures.
#pragma once
#include <string>
#include <vector>

namespace art {

class StrokeText {
public:
    // The text's top-left corner at (x, y), capital height in pixels, pen width in pixels,
    // extra spacing between letters in pixels.
    StrokeText(const std::string& text, double x, double y, double height, double pen,
               double spacing = 0);
    // Signed distance from the letters' outline (negative inside the strokes).
    double distance(double px, double py) const;
    double width() const { return m_width; }
    // Width of the text as it would be set, for centring before placing it.
    static double measure(const std::string& text, double height, double pen, double spacing = 0);

private:
    struct Segment {
        double ax, ay, bx, by;
    };
    std::vector<Segment> m_segments;
    double m_pen, m_width = 0;
    double m_x0, m_y0, m_x1, m_y1;  // bounds, for a quick miss
};

}  // namespace art
