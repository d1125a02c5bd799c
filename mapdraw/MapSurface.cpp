#include "mapdraw/MapSurface.h"

#include <QFontMetricsF>
#include <cmath>

namespace vrk {

namespace {
constexpr int DotsPerMeterAt96Dpi = 3780;
}

MapSurface::MapSurface(QRgb background) : background_(background), font_("MS Sans Serif") {
    font_.setPointSizeF(8.25);
    resize(0, 0);
}

MapSurface::~MapSurface() { endPainting(); }

int MapSurface::toPixel(double points) { return static_cast<int>(std::floor(points * PixelsPerPoint + 0.5)); }

void MapSurface::resize(double widthPt, double heightPt) {
    endPainting();
    widthPt_ = widthPt;
    heightPt_ = heightPt;
    image_ = QImage(std::max(1, toPixel(widthPt)), std::max(1, toPixel(heightPt)), QImage::Format_RGB32);
    // Fonts given in points must come out at 96 dots per inch, as on the screen.
    image_.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    image_.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    image_.fill(background_);
}

void MapSurface::clear() {
    endPainting();
    image_.fill(background_);
}

const QImage& MapSurface::image() {
    endPainting();
    return image_;
}

QPainter& MapSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setFont(font_);
    }
    return *painter_;
}

void MapSurface::endPainting() { painter_.reset(); }

void MapSurface::setBold(bool bold) {
    font_.setBold(bold);
    if (painter_) painter_->setFont(font_);
}

void MapSurface::setTextPosition(double x, double y) {
    textX_ = x;
    textY_ = y;
}

void MapSurface::setPoint(double x, double y, QRgb colour) {
    endPainting();
    const int px = toPixel(x), py = toPixel(y);
    if (image_.valid(px, py)) image_.setPixel(px, py, colour);
    setTextPosition(x, y);
}

void MapSurface::drawLine(double x1, double y1, double x2, double y2, QRgb colour) {
    QPainter& p = painter();
    p.setPen(QPen(QColor(colour), 0));
    p.drawLine(QPoint(toPixel(x1), toPixel(y1)), QPoint(toPixel(x2), toPixel(y2)));
    setTextPosition(x2, y2);
}

void MapSurface::drawBox(double x1, double y1, double x2, double y2, QRgb colour, bool filled) {
    const int left = toPixel(std::min(x1, x2)), right = toPixel(std::max(x1, x2));
    const int top = toPixel(std::min(y1, y2)), bottom = toPixel(std::max(y1, y2));
    QPainter& p = painter();
    const QRect box(QPoint(left, top), QPoint(right, bottom));
    if (filled) {
        p.fillRect(box, QColor(colour));
    } else {
        p.setPen(QPen(QColor(colour), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
    setTextPosition(x2, y2);
}

void MapSurface::print(const QString& text) {
    QPainter& p = painter();
    p.setPen(QColor(pen_));
    const QPointF origin(textX_ * PixelsPerPoint, textY_ * PixelsPerPoint);
    const QFontMetricsF metrics(font_, &image_);
    p.drawText(QPointF(origin.x(), origin.y() + metrics.ascent()), text);
    textY_ += toPoints(metrics.height());
}

double MapSurface::textWidth(const QString& text) const {
    const QFontMetricsF metrics(font_, const_cast<QImage*>(&image_));
    return toPoints(metrics.horizontalAdvance(text));
}

void MapSurface::drawPicture(const QImage& picture, double x, double y) {
    if (picture.isNull()) return;
    painter().drawImage(QPoint(toPixel(x), toPixel(y)), picture);
}

}  // namespace vrk
