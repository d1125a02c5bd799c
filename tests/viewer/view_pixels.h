#pragma once

#include <QImage>
#include <QWidget>

namespace vrk::test {

// What a text view's visible area shows, read from its pixels: white text on black has only greys (the
// glyphs' smoothed edges) between its black background and its white strokes.
struct ViewPixels {
    int black = 0;
    int white = 0;
    int coloured = 0;        // anything that is not a grey
    int firstWhiteRow = -1;  // the top of the first line of text
    int lastWhiteRow = -1;   // the bottom of the last one in sight
};

inline ViewPixels viewPixels(QWidget& viewport) {
    const QImage image = viewport.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ViewPixels p;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                ++p.coloured;
            else if (qRed(c) == 0)
                ++p.black;
            else if (qRed(c) == 255) {
                ++p.white;
                if (p.firstWhiteRow < 0)
                    p.firstWhiteRow = y;
                p.lastWhiteRow = y;
            }
        }
    return p;
}

}  // namespace vrk::test
