/*
 * Draws a retained map picture in a widget and turns mouse events into signals in the picture's
 * points. Sizing goes to the surface and the widget together, and painting copies from the
 * surface's image, so nothing is redrawn when an area is exposed.
 */
#include "viewer/MapView.h"

#include <QMouseEvent>
#include <QPainter>

namespace vrk {

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("gamemap"));
    setMouseTracking(true);
    // The vertical scroll handler hands the keyboard focus to the map.
    setFocusPolicy(Qt::ClickFocus);
    // Qt then skips clearing the background before a paint, so paintEvent has to cover the exposed
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapView::setSizePt(double widthPt, double heightPt) {
    surface_.resize(widthPt, heightPt);
    resize(MapSurface::toPixel(widthPt), MapSurface::toPixel(heightPt));
    update();
}

void MapView::setPositionPt(double leftPt, double topPt) {
    leftPt_ = leftPt;
    topPt_ = topPt;
    move(MapSurface::toPixel(leftPt), MapSurface::toPixel(topPt));
}

int MapView::buttonsOf(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= LeftButton;
    if (buttons & Qt::RightButton)
        b |= RightButton;
    if (buttons & Qt::MiddleButton)
        b |= MiddleButton;
    return b;
}

void MapView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect().topLeft(), surface_.image(), event->rect());
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit mouseMoved(MapSurface::toPoints(at.x()), MapSurface::toPoints(at.y()));
}

void MapView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // Buttons already held count too: pressing left while right is down reports 1 + 2 = 3.
    emit mousePressed(buttonsOf(event->buttons() | event->button()), MapSurface::toPoints(at.x()),
                      MapSurface::toPoints(at.y()), event->globalPosition());
}

}  // namespace vrk
