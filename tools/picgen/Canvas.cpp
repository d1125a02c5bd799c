/*
 * Draws small pictures pixel by pixel into an ARGB image, with hard edges and no blending. The
 * shapes write through plot(), which drops points outside the image, and the filled capsules,
 * ellipses and polygons test pixel centres, at x + 0.5 and y + 0.5. Their Ramp variants choose
 * between light, base and shadow as if lit from the upper left, y growing downwards. outline()
 * reads the alpha left by earlier drawing, so it belongs after the shapes it surrounds.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace vrk::picgen {

// The colour has alpha 255, so outline() counts pixels drawn with it as solid.
QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

// Up to 1 the factor darkens towards black; above 1 it moves each channel that share of the way to
// white. A channel of 200 becomes 100 at 0.5 and 228 at 1.5, from 200 + 55 * 0.5 = 227.5. Alpha is
// kept.
QRgb scaled(QRgb c, double f) {
    auto ch = [f](int v) {
        const double s = f <= 1 ? v * f : v + (255 - v) * (f - 1);
        return std::clamp(static_cast<int>(std::lround(s)), 0, 255);
    };
    return qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), qAlpha(c));
}

Canvas::Canvas(int width, int height, QRgb fill) : image_(width, height, QImage::Format_ARGB32) {
    // A new QImage holds undefined pixels until it is filled.
    image_.fill(fill);
}

void Canvas::plot(int x, int y, QRgb c) {
    if (inside(x, y))
        image_.setPixel(x, y, c);
}

void Canvas::rect(int x, int y, int w, int h, QRgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) plot(i, j, c);
}

// The width and height include both edges: x 2 with w 5 draws the sides in columns 2 and 6.
void Canvas::frame(int x, int y, int w, int h, QRgb c) {
    hline(x, x + w - 1, y, c);
    hline(x, x + w - 1, y + h - 1, c);
    vline(x, y, y + h - 1, c);
    vline(x + w - 1, y, y + h - 1, c);
}

// Both ends are drawn, and they may come in either order.
void Canvas::hline(int x0, int x1, int y, QRgb c) {
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) plot(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, QRgb c) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) plot(x, y, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, QRgb c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's line with dy held negative, so one error term serves every direction. From (0,0)
    // to (3,1) it starts at 2 and plots (0,0), (1,0), (2,1), (3,1).
    int err = dx + dy;
    for (;;) {
        plot(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests use the value from before either step, so x and y can advance together for a
        // diagonal move.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

namespace {

struct SegmentPlace {
    double distance;
};

// How far a pixel centre lies from the segment.
SegmentPlace place(QPointF a, QPointF b, double px, double py) {
    const double vx = b.x() - a.x(), vy = b.y() - a.y();
    const double len2 = vx * vx + vy * vy;
    // The projection onto the segment, as a share of its length. Clamping it makes points beyond
    // an end measure to that end, which gives capsules round caps. A segment of no length uses 0,
    // which avoids dividing by zero and turns the capsule into a disc.
    double t = len2 > 0 ? ((px - a.x()) * vx + (py - a.y()) * vy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double qx = a.x() + t * vx, qy = a.y() + t * vy;
    return {std::hypot(px - qx, py - qy)};
}

}  // namespace

void Canvas::capsule(QPointF a, QPointF b, double r, QRgb c) {
    const int x0 = static_cast<int>(std::floor(std::min(a.x(), b.x()) - r - 1));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x(), b.x()) + r + 1));
    const int y0 = static_cast<int>(std::floor(std::min(a.y(), b.y()) - r - 1));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y(), b.y()) + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (place(a, b, x + 0.5, y + 0.5).distance <= r)
                plot(x, y, c);
}

void Canvas::capsule(QPointF a, QPointF b, double r, const Ramp& m) {
    // The side of the segment that faces the light (upper left) is lit, the opposite side shaded.
    const double vx = b.x() - a.x(), vy = b.y() - a.y();
    const double len = std::hypot(vx, vy);
    // A unit normal of the segment, turned below if it points away from the light. For a segment
    // running right it is (0, 1), whose product with (-0.6, -0.8) is negative, so it becomes (0,
    // -1), upwards. Without a length the light's own direction is used.
    double nx = len > 0 ? -vy / len : -0.6, ny = len > 0 ? vx / len : -0.8;
    if (nx * -0.6 + ny * -0.8 < 0) {
        nx = -nx;
        ny = -ny;
    }
    const int x0 = static_cast<int>(std::floor(std::min(a.x(), b.x()) - r - 1));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x(), b.x()) + r + 1));
    const int y0 = static_cast<int>(std::floor(std::min(a.y(), b.y()) - r - 1));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y(), b.y()) + r + 1));
    // Half the width of the base band around the axis: radius 4 gives 2, radius 1 gives 0.3. Below
    // 0.7 it is negative, and only light and shadow remain.
    const double edge = r - std::max(0.7, r * 0.5);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (place(a, b, px, py).distance > r)
                continue;
            // Signed distance from the axis, positive on the lit side; place() gives only the
            // unsigned one.
            const double side = (px - a.x()) * nx + (py - a.y()) * ny;
            plot(x, y, side > edge ? m.light : side < -edge ? m.shadow : m.base);
        }
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, QRgb c) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            // Offsets in units of the radii, so the edge lies at 1. With centre (2, 2) and radii
            // 2, pixel (0, 0) gives 1.125 and stays out, while (1, 0) gives 0.625 and is drawn.
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0)
                plot(x, y, c);
        }
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, const Ramp& m) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            const double d = u * u + v * v;
            if (d > 1.0)
                continue;
            // Light from the upper left: the lit crescent faces it, the shadow lies opposite.
            const double lit = -0.6 * u - 0.8 * v;
            // At the centre lit is 0, the base colour; u = v = -0.5 gives 0.7, light, and the
            // opposite point -0.7, shadow. The shadow limit is nearer to 0, so the shaded part is
            // larger than the lit one.
            plot(x, y, lit > 0.45 ? m.light : lit < -0.35 ? m.shadow : m.base);
        }
}

// Even-odd rule: counts the edges crossed by a ray to the right, so areas that an outline covers
// twice are holes.
bool insidePolygon(const std::vector<QPointF>& pts, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const QPointF& a = pts[i];
        const QPointF& b = pts[j];
        // Treating one end as open counts a shared corner once and skips horizontal edges, which
        // would otherwise divide by zero.
        if ((a.y() > y) != (b.y() > y) && x < (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()) + a.x())
            in = !in;
    }
    return in;
}

namespace {

QRectF boundsOf(const std::vector<QPointF>& pts) {
    double x0 = pts[0].x(), x1 = x0, y0 = pts[0].y(), y1 = y0;
    for (const QPointF& p : pts) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

}  // namespace

void Canvas::polygon(const std::vector<QPointF>& pts, QRgb c) {
    // Fewer than three points enclose nothing, and boundsOf() needs at least one.
    if (pts.size() < 3)
        return;
    const QRectF b = boundsOf(pts);
    for (int y = static_cast<int>(std::floor(b.top())); y <= static_cast<int>(std::ceil(b.bottom())); ++y)
        for (int x = static_cast<int>(std::floor(b.left())); x <= static_cast<int>(std::ceil(b.right())); ++x)
            if (insidePolygon(pts, x + 0.5, y + 0.5))
                plot(x, y, c);
}

void Canvas::polygon(const std::vector<QPointF>& pts, const Ramp& m) {
    if (pts.size() < 3)
        return;
    const QRectF b = boundsOf(pts);
    for (int y = static_cast<int>(std::floor(b.top())); y <= static_cast<int>(std::ceil(b.bottom())); ++y)
        for (int x = static_cast<int>(std::floor(b.left())); x <= static_cast<int>(std::ceil(b.right()));
             ++x) {
            if (!insidePolygon(pts, x + 0.5, y + 0.5))
                continue;
            // Lit along the left edge, shaded along the right one, whatever the outline's shape.
            int left = 0, right = 0;
            while (left < 3 && insidePolygon(pts, x - left - 0.5, y + 0.5)) ++left;
            while (right < 3 && insidePolygon(pts, x + right + 1.5, y + 0.5)) ++right;
            // A count of 0 means the neighbour on that side is outside. A row three pixels wide
            // becomes light, base, shadow; a row of one is light, because the left side is tested
            // first.
            plot(x, y, left < 1 ? m.light : right < 1 ? m.shadow : m.base);
        }
}

void Canvas::outline(QRgb c, bool diagonal) {
    // Neighbours are read from the picture as it was; otherwise each outline pixel would count as
    // solid and the outline would spread.
    const QImage before = image_;
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width() && y < height() && qAlpha(before.pixel(x, y)) != 0;
    };
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            if (solid(x, y))
                continue;
            bool next = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
            // Around a single pixel the plain outline has four pixels, the diagonal one eight.
            if (diagonal)
                next = next || solid(x - 1, y - 1) || solid(x + 1, y - 1) || solid(x - 1, y + 1) ||
                       solid(x + 1, y + 1);
            if (next)
                image_.setPixel(x, y, c);
        }
}

Canvas Canvas::rotated(int quarters) const {
    Canvas r = *this;
    // Brings any count into 0 to 3, so -1 becomes three clockwise turns and 4 returns a plain
    // copy.
    for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q) {
        // Each turn swaps width and height: in a 3 x 2 picture the top left pixel (0, 0) moves to
        // (1, 0), the top right of a 2 x 3 one.
        Canvas next(r.height(), r.width());
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                next.image_.setPixel(r.height() - 1 - y, x, r.image_.pixel(x, y));
        r = next;
    }
    return r;
}

}  // namespace vrk::picgen
