#pragma once

#include <QPointF>
#include <QWidget>

#include "mapdraw/MapSurface.h"

namespace vrk {

// gamemap: shows the retained map picture and reports the mouse in the picture's own points. Its place and
// size are kept in points, so that scrolling by whole cells stays exact.
class MapView : public QWidget {
    Q_OBJECT
  public:
    // Mouse buttons as the handlers take them: 1 left, 2 right, 4 middle, a sum for several at once.
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

    explicit MapView(QWidget* parent = nullptr);

    MapSurface& surface() { return surface_; }
    // A new picture of that size, cleared; the drawing properties stay.
    void setSizePt(double widthPt, double heightPt);
    double widthPt() const { return surface_.widthPt(); }
    double heightPt() const { return surface_.heightPt(); }
    void setPositionPt(double leftPt, double topPt);
    double leftPt() const { return leftPt_; }
    double topPt() const { return topPt_; }

    static int buttonsOf(Qt::MouseButtons buttons);

  signals:
    void mouseMoved(double xPt, double yPt);
    void mousePressed(int button, double xPt, double yPt, QPointF globalPos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    MapSurface surface_;
    double leftPt_ = 0;
    double topPt_ = 0;
};

}  // namespace vrk
