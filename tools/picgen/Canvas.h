#pragma once

#include <QImage>
#include <QPointF>
#include <vector>

namespace vrk::picgen {

// Three shades of one material, lit from the upper left.
struct Ramp {
    QRgb light;
    QRgb base;
    QRgb shadow;
};

constexpr QRgb Clear = 0x00000000;

QRgb rgb(int r, int g, int b);
// The colour scaled towards black (f < 1) or white (f > 1), each channel rounded.
QRgb scaled(QRgb c, double f);

// A pixel canvas with exact, unsmoothed drawing: every shape fills the pixels whose centres lie inside it,
// so the same call always sets the same pixels, at any size.
class Canvas {
  public:
    Canvas(int width, int height, QRgb fill = Clear);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    QRgb at(int x, int y) const { return inside(x, y) ? image_.pixel(x, y) : Clear; }
    bool opaque(int x, int y) const { return qAlpha(at(x, y)) != 0; }
    void plot(int x, int y, QRgb c);

    void rect(int x, int y, int w, int h, QRgb c);
    void frame(int x, int y, int w, int h, QRgb c);
    void hline(int x0, int x1, int y, QRgb c);
    void vline(int x, int y0, int y1, QRgb c);
    void line(int x0, int y0, int x1, int y1, QRgb c);
    // A segment with round ends, radius r around the line between the two points.
    void capsule(QPointF a, QPointF b, double r, QRgb c);
    // The same, with its left (upper-left lit) side light and its right side in shadow.
    void capsule(QPointF a, QPointF b, double r, const Ramp& m);
    void ellipse(double cx, double cy, double rx, double ry, QRgb c);
    void ellipse(double cx, double cy, double rx, double ry, const Ramp& m);
    void polygon(const std::vector<QPointF>& points, QRgb c);
    // A polygon shaded by each pixel's place across its bounding box: left third light, right third shadow.
    void polygon(const std::vector<QPointF>& points, const Ramp& m);

    // Every transparent pixel next to an opaque one (sideways, or also diagonally) takes the colour.
    void outline(QRgb c, bool diagonal = false);
    // Turned a quarter clockwise `quarters` times (square canvases only).
    Canvas rotated(int quarters) const;

  private:
    QImage image_;
};

bool insidePolygon(const std::vector<QPointF>& points, double x, double y);

}  // namespace vrk::picgen
