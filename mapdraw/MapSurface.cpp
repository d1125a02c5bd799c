#include "mapdraw/MapSurface.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace vrk {

namespace {

constexpr int DotsPerMeterAt96Dpi = 3780;
// Enough for the pictures of every list; the cache is only a shortcut, so a full one simply starts over.
constexpr size_t MaxCachedPictures = 1024;

QRgb blend(QRgb src, QRgb dst) {
    const int a = qAlpha(src);
    auto mix = [a](int s, int d) { return (s * a + d * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(src), qRed(dst)), mix(qGreen(src), qGreen(dst)), mix(qBlue(src), qBlue(dst)));
}

// Most runs of the figures are a few pixels long: a call to memcpy would cost more than the copy. The
// fixed-size copies below are done in place.
inline void copyPixels(QRgb* dst, const QRgb* src, int n) {
    if (n > 32) {
        std::memcpy(dst, src, sizeof(QRgb) * static_cast<std::size_t>(n));
        return;
    }
    for (; n >= 4; n -= 4, dst += 4, src += 4) std::memcpy(dst, src, 4 * sizeof(QRgb));
    if (n & 2) {
        std::memcpy(dst, src, 2 * sizeof(QRgb));
        dst += 2;
        src += 2;
    }
    if (n & 1)
        *dst = *src;
}

// The source pixels where the mask is all ones, the target's elsewhere: a loop the compiler turns into a
// few vector operations per row.
inline void maskedCopy(QRgb* __restrict dst, const QRgb* __restrict src, const QRgb* __restrict mask, int n) {
    for (int i = 0; i < n; ++i) dst[i] = (src[i] & mask[i]) | (dst[i] & ~mask[i]);
}

}  // namespace

MapSurface::MapSurface(QRgb background) : background_(background), font_("MS Sans Serif") {
    font_.setPointSizeF(8.25);
    // The map's small labels stand on busy terrain: crisp, unsmoothed glyphs in the exact pen colour read
    // better there, as the bitmap font this surface was made for did. Without kerning, a text is its
    // characters side by side, which lets the labels be drawn glyph by glyph.
    font_.setStyleStrategy(QFont::NoAntialias);
    font_.setKerning(false);
    resize(0, 0);
    ensureImage();
}

MapSurface::~MapSurface() {
    endPainting();
}

int MapSurface::toPixel(double points) {
    return static_cast<int>(std::floor(points * PixelsPerPoint + 0.5));
}

void MapSurface::resize(double widthPt, double heightPt) {
    endPainting();
    widthPt_ = widthPt;
    heightPt_ = heightPt;
    // The image is made, and cleared, when it is next drawn on or read: a load sizes the picture several
    // times before it draws on it, and a picture the size of a large map takes a while to fill.
    cleared_ = false;
}

void MapSurface::clear() {
    endPainting();
    cleared_ = false;
    ensureImage();
}

void MapSurface::ensureImage() {
    if (cleared_)
        return;
    cleared_ = true;
    const QSize size(std::max(1, toPixel(widthPt_)), std::max(1, toPixel(heightPt_)));
    if (image_.size() != size) {
        // The old picture goes before the new one is made, so that the two are never held at once.
        image_ = QImage();
        image_ = QImage(size, QImage::Format_RGB32);
        // Fonts given in points must come out at 96 dots per inch, as on the screen.
        image_.setDotsPerMeterX(DotsPerMeterAt96Dpi);
        image_.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    }
    image_.fill(background_);
}

const QImage& MapSurface::image() {
    endPainting();
    ensureImage();
    return image_;
}

QPainter& MapSurface::painter() {
    if (!painter_) {
        ensureImage();
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setFont(font_);
    }
    return *painter_;
}

void MapSurface::endPainting() {
    painter_.reset();
}

void MapSurface::setBold(bool bold) {
    font_.setBold(bold);
    if (painter_)
        painter_->setFont(font_);
}

void MapSurface::setTextPosition(double x, double y) {
    textX_ = x;
    textY_ = y;
}

void MapSurface::setPoint(double x, double y, QRgb colour) {
    endPainting();
    ensureImage();
    const int px = toPixel(x), py = toPixel(y);
    if (image_.valid(px, py))
        image_.setPixel(px, py, colour);
    setTextPosition(x, y);
}

// A whole map is thousands of small pictures, boxes and labels; the surface draws the common shapes
// straight into the image, where a painter would spend more time setting up each one than drawing it.
void MapSurface::fillRect(int left, int top, int right, int bottom, QRgb colour) {
    ensureImage();
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image_.width() - 1);
    bottom = std::min(bottom, image_.height() - 1);
    if (left > right || top > bottom)
        return;
    endPainting();
    // One detach for the whole box: every scanLine() call would detach (and run the image hooks) again.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(line + left, line + right + 1, colour | 0xff000000);
    }
}

void MapSurface::drawLine(double x1, double y1, double x2, double y2, QRgb colour) {
    const int px1 = toPixel(x1), py1 = toPixel(y1), px2 = toPixel(x2), py2 = toPixel(y2);
    if (px1 == px2 || py1 == py2) {
        // Both end points belong to the line.
        fillRect(std::min(px1, px2), std::min(py1, py2), std::max(px1, px2), std::max(py1, py2), colour);
    } else {
        QPainter& p = painter();
        p.setPen(QPen(QColor(colour), 0));
        p.drawLine(QPoint(px1, py1), QPoint(px2, py2));
    }
    setTextPosition(x2, y2);
}

void MapSurface::drawBox(double x1, double y1, double x2, double y2, QRgb colour, bool filled) {
    const int left = toPixel(std::min(x1, x2)), right = toPixel(std::max(x1, x2));
    const int top = toPixel(std::min(y1, y2)), bottom = toPixel(std::max(y1, y2));
    if (filled) {
        fillRect(left, top, right, bottom, colour);
    } else {
        fillRect(left, top, right, top, colour);
        fillRect(left, bottom, right, bottom, colour);
        fillRect(left, top, left, bottom, colour);
        fillRect(right, top, right, bottom, colour);
    }
    setTextPosition(x2, y2);
}

bool MapSurface::drawsGlyphByGlyph(QStringView text) {
    // Latin-1 text needs no shaping; anything else goes through the text layout of the painter.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0xff; });
}

double MapSurface::lineHeight() const {
    double& height = lineHeight_[font_.bold() ? 1 : 0];
    if (height < 0)
        height = QFontMetricsF(font_, &image_).height();
    return height;
}

// Only for the Latin-1 characters that drawsGlyphByGlyph lets through.
const MapSurface::Glyph& MapSurface::glyph(char16_t c) const {
    Glyph& g = glyphs_[(font_.bold() ? 256 : 0) + (c & 0xff)];
    if (g.ready)
        return g;

    const QFontMetricsF metrics(font_, &image_);
    const QString text(QChar{c});
    g.ready = true;
    g.advance = metrics.horizontalAdvance(text);
    const int pad = static_cast<int>(std::ceil(metrics.height()));
    QImage canvas(static_cast<int>(std::ceil(g.advance)) + 2 * pad, 3 * pad,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    canvas.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setFont(font_);
        p.setPen(Qt::white);
        p.drawText(QPointF(pad, pad + metrics.ascent()), text);
    }
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width();) {
            if (qAlpha(line[x]) < 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < canvas.width() && qAlpha(line[x]) >= 128) ++x;
            g.runs.push_back({static_cast<int16_t>(y - pad), static_cast<int16_t>(start - pad),
                              static_cast<int16_t>(x - start)});
            if (g.runs.size() == 1) {
                g.top = g.bottom = y - pad;
                g.left = start - pad;
                g.right = x - pad;
            }
            g.top = std::min(g.top, y - pad);
            g.bottom = std::max(g.bottom, y - pad);
            g.left = std::min(g.left, start - pad);
            g.right = std::max(g.right, x - pad);
        }
    }
    return g;
}

void MapSurface::print(const QString& text) {
    print(QStringView(text));
}

void MapSurface::print(QStringView text) {
    if (drawsGlyphByGlyph(text)) {
        endPainting();
        ensureImage();
        double x = textX_ * PixelsPerPoint;
        const int oy = static_cast<int>(std::floor(textY_ * PixelsPerPoint + 0.5));
        const QRgb colour = pen_ | 0xff000000;
        uchar* bits = image_.bits();
        const qsizetype stride = image_.bytesPerLine();
        const int width = image_.width(), height = image_.height();
        for (QChar c : text) {
            const Glyph& g = glyph(c.unicode());
            const int ox = static_cast<int>(std::floor(x + 0.5));
            x += g.advance;
            if (oy + g.top >= 0 && oy + g.bottom < height && ox + g.left >= 0 && ox + g.right <= width) {
                // Wholly inside, as nearly every label is: nothing to clip.
                for (const Run& r : g.runs) {
                    auto* line = reinterpret_cast<QRgb*>(bits + (oy + r.dy) * stride) + ox + r.dx;
                    std::fill(line, line + r.length, colour);
                }
                continue;
            }
            for (const Run& r : g.runs) {
                const int y = oy + r.dy;
                if (y < 0 || y >= height)
                    continue;
                const int from = std::max(ox + r.dx, 0), to = std::min(ox + r.dx + r.length, width);
                if (from >= to)
                    continue;
                auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
                std::fill(line + from, line + to, colour);
            }
        }
    } else {
        const QFontMetricsF metrics(font_, &image_);
        QPainter& p = painter();
        p.setPen(QColor(pen_));
        p.drawText(QPointF(textX_ * PixelsPerPoint, textY_ * PixelsPerPoint + metrics.ascent()),
                   text.toString());
    }
    textY_ += toPoints(lineHeight());
}

double MapSurface::textWidth(const QString& text) const {
    return textWidth(QStringView(text));
}

double MapSurface::textWidth(QStringView text) const {
    if (drawsGlyphByGlyph(text)) {
        // The same advances print places the glyphs by.
        double width = 0;
        for (QChar c : text) width += glyph(c.unicode()).advance;
        return toPoints(width);
    }
    const QFontMetricsF metrics(font_, const_cast<QImage*>(&image_));
    return toPoints(metrics.horizontalAdvance(text.toString()));
}

const MapSurface::PictureRuns& MapSurface::pictureRuns(const QImage& picture) {
    if (auto found = pictures_.find(picture.cacheKey()); found != pictures_.end())
        return found->second;
    if (pictures_.size() >= MaxCachedPictures)
        pictures_.clear();

    PictureRuns runs;
    runs.argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < runs.argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(runs.argb.constScanLine(y));
        for (int x = 0; x < runs.argb.width();) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0) {
                ++x;
            } else if (alpha < 255) {
                runs.blended.push_back({static_cast<int16_t>(y), static_cast<int16_t>(x), 1});
                ++x;
            } else {
                const int start = x;
                while (x < runs.argb.width() && qAlpha(line[x]) == 255) ++x;
                runs.opaque.push_back(
                    {static_cast<int16_t>(y), static_cast<int16_t>(start), static_cast<int16_t>(x - start)});
            }
        }
    }
    // More than a couple of runs a row: short copies cost more than a masked pass over the whole row.
    if (runs.opaque.size() > 2 * static_cast<std::size_t>(runs.argb.height())) {
        runs.opaqueMask.resize(static_cast<std::size_t>(runs.argb.width()) * runs.argb.height(), 0);
        runs.opaqueSpan.assign(static_cast<std::size_t>(runs.argb.height()), {0, 0});
        for (const Run& r : runs.opaque) {
            std::fill_n(runs.opaqueMask.begin() + r.dy * runs.argb.width() + r.dx, r.length, ~QRgb(0));
            auto& span = runs.opaqueSpan[static_cast<std::size_t>(r.dy)];
            if (span.first == span.second)
                span = {r.dx, static_cast<int16_t>(r.dx + r.length)};
            span.second = static_cast<int16_t>(r.dx + r.length);
        }
    }
    return pictures_.emplace(picture.cacheKey(), std::move(runs)).first->second;
}

void MapSurface::drawPicture(const QImage& picture, double x, double y) {
    if (picture.isNull())
        return;
    if (picture.width() > INT16_MAX || picture.height() > INT16_MAX) {
        // Beyond what the runs can address; no picture list holds such a one.
        painter().drawImage(QPoint(toPixel(x), toPixel(y)), picture);
        return;
    }
    endPainting();
    ensureImage();
    const PictureRuns& runs = pictureRuns(picture);
    const int ox = toPixel(x), oy = toPixel(y);
    const int width = image_.width(), height = image_.height();
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const uchar* source = runs.argb.constBits();
    const qsizetype sourceStride = runs.argb.bytesPerLine();
    auto target = [&](int x, int y) { return reinterpret_cast<QRgb*>(bits + y * stride) + x; };
    auto from = [&](int x, int y) { return reinterpret_cast<const QRgb*>(source + y * sourceStride) + x; };
    const bool inside =
        ox >= 0 && oy >= 0 && ox + runs.argb.width() <= width && oy + runs.argb.height() <= height;
    if (inside) {
        // The common case: nothing to clip, so each run is a copy and nothing else.
        if (!runs.opaqueMask.empty()) {
            const int w = runs.argb.width();
            for (int row = 0; row < runs.argb.height(); ++row) {
                const auto [first, end] = runs.opaqueSpan[static_cast<std::size_t>(row)];
                maskedCopy(target(ox + first, oy + row), from(first, row),
                           runs.opaqueMask.data() + row * w + first, end - first);
            }
        } else {
            for (const Run& r : runs.opaque)
                copyPixels(target(ox + r.dx, oy + r.dy), from(r.dx, r.dy), r.length);
        }
        for (const Run& r : runs.blended) {
            QRgb* dst = target(ox + r.dx, oy + r.dy);
            *dst = blend(*from(r.dx, r.dy), *dst);
        }
        return;
    }
    for (const Run& r : runs.opaque) {
        const int ty = oy + r.dy;
        if (ty < 0 || ty >= height)
            continue;
        const int first = std::max(ox + r.dx, 0), end = std::min(ox + r.dx + r.length, width);
        if (first >= end)
            continue;
        copyPixels(target(first, ty), from(first - ox, r.dy), end - first);
    }
    for (const Run& r : runs.blended) {
        const int tx = ox + r.dx, ty = oy + r.dy;
        if (tx < 0 || tx >= width || ty < 0 || ty >= height)
            continue;
        *target(tx, ty) = blend(*from(r.dx, r.dy), *target(tx, ty));
    }
}

}  // namespace vrk
