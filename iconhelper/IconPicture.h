#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace vrk {

// The gallery surface: shows a retained picture that keeps what was drawn on it until it is cleared.
// It reports every pointer move, also without a button held.
class IconPicture : public QWidget {
    Q_OBJECT
  public:
    explicit IconPicture(QWidget* parent = nullptr);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    QRgb backColour() const { return backColour_; }
    void setBackColour(QRgb colour);

  signals:
    void mouseMoved(QPointF position, QPointF globalPosition);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage image_;
    QRgb backColour_ = qRgb(255, 255, 255);
};

}  // namespace vrk
