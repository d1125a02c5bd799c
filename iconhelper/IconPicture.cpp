/*
 * Paints a retained image over a plain back colour and passes pointer moves on as a signal.
 */
#include "iconhelper/IconPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace vrk {

IconPicture::IconPicture(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Qt no longer clears the widget before a paint, so paintEvent must cover the whole exposed
    // area itself; its fill does that where image_ is null or too small.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void IconPicture::setBackColour(QRgb colour) {
    backColour_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(colour));
    setPalette(p);
    update();
}

void IconPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Whatever the picture does not cover yet shows the back colour.
    painter.fillRect(event->rect(), QColor::fromRgb(backColour_));
    painter.drawImage(0, 0, image_);
}

void IconPicture::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position(), event->globalPosition());
    QWidget::mouseMoveEvent(event);
}

}  // namespace vrk
