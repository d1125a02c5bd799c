#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "mapdraw/MapDrawing.h"
#include "mapdraw/MapSurface.h"
#include "mapdraw/PictureList.h"
#include "model/GameModel.h"

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << "," << p.y() << ")";
}

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}

namespace vrk::maptest {

// Every synthetic picture is one solid colour, so a pixel tells which picture lies on top.
inline QRgb tileColour(int i) {
    return qRgb(20 + 10 * i, 90, 40);
}
inline QRgb iconColour(int i) {
    return qRgb(180, 10 + 10 * i, 60);
}
inline QRgb troopColour(int i) {
    return qRgb(40, 60, 100 + i);
}
inline QRgb arrowColour(int i) {
    return qRgb(30 * i, 200, 220);
}
inline QRgb bombColour(int i) {
    return qRgb(250, 40 * i, 10);
}
// Troop picture 1 is fully transparent, so that a cell can have an army label without a troop picture.
inline constexpr int InvisibleTroop = 1;

inline QImage solid(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

inline PictureLists syntheticPictures() {
    std::vector<QImage> tiles, icons, troops, arrows, bombs;
    for (int i = 1; i <= 8; ++i) tiles.push_back(solid(60, 50, tileColour(i)));
    for (int i = 1; i <= 8; ++i) arrows.push_back(solid(32, 32, arrowColour(i)));
    for (int i = 1; i <= 3; ++i) bombs.push_back(solid(32, 32, bombColour(i)));
    for (int i = 1; i <= 10; ++i) icons.push_back(solid(32, 32, iconColour(i)));
    troops.push_back(solid(48, 48, qRgba(0, 0, 0, 0)));
    for (int i = 2; i <= 66; ++i) troops.push_back(solid(48, 48, troopColour(i)));
    PictureLists lists;
    lists.terralist = PictureList::fromImages(tiles);
    lists.cityiconlist = PictureList::fromImages(icons);
    lists.TruppList = PictureList::fromImages(troops);
    lists.Imagebar = PictureList::fromImages(arrows);
    lists.ImgBombe = PictureList::fromImages(bombs);
    return lists;
}

// A map of nCols x nRows grassland cells of nobody, sized as the window lays it out (grid plus margins).
struct MapFixture {
    GameModel model;
    MapSurface surface;
    PictureLists pictures = syntheticPictures();
    CellGeometry geometry;

    MapFixture(int nCols, int nRows) {
        model.NCols = static_cast<int16_t>(nCols);
        model.NRows = static_cast<int16_t>(nRows);
        for (int c = 0; c < nCols; ++c)
            for (int r = 0; r < nRows; ++r) model.cell(c, r).Terrain = 1;
        surface.resize(15 + 45.0 * nCols, 12 + 37.5 * nRows);
    }

    PlayerRecord& addPlayer(int index, int colour, int32_t relation) {
        model.PlayerCount = static_cast<int16_t>(std::max<int>(model.PlayerCount, index));
        PlayerRecord& p = model.Players[index];
        p.Color = colour;
        p.Relation = relation;
        return p;
    }

    const QImage& draw() {
        drawMapCells(surface, model, pictures, geometry);
        return surface.image();
    }
};

// The pixel rectangle of cell (c, r): 45 x 37.5 points are 60 x 50 pixels.
inline QRect cellPixels(int c, int r) {
    return QRect(60 * c, 50 * r, 60, 50);
}

// Where the pixels of one colour lie: their bounding box (empty when there are none) and their number.
struct ColourSpread {
    QRect box;
    int count = 0;
};
inline ColourSpread spreadOf(const QImage& image, QRgb colour) {
    ColourSpread spread;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) {
                spread.box |= QRect(x, y, 1, 1);
                ++spread.count;
            }
    return spread;
}

// The pixels a 32 x 32 list picture covers with its top-left corner at (x, y) points.
inline QRect picturePixels(double x, double y) {
    return QRect(MapSurface::toPixel(x), MapSurface::toPixel(y), 32, 32);
}

inline int countPixels(const QImage& image, const QRect& area, QRgb colour) {
    int n = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (image.pixel(x, y) == colour)
                ++n;
    return n;
}

// Where an image holds exactly one colour: a picture of just the text drawn in it.
inline std::vector<QPoint> pixelsOf(const QImage& image, QRgb colour) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                found.emplace_back(x, y);
    return found;
}

// Text as the map prints it, but with every glyph drawn by QPainter itself: the labels' font (MS Sans Serif
// 8.25 points, unsmoothed, no kerning) at 96 dots per inch, the characters side by side, each at the whole
// pixel nearest to where the advances of those before it end. Only the pen's pixels are drawn; the rest is
// black.
struct ReferenceText {
    double x, y;  // points, the text's top-left corner
    QString text;
};
inline QImage textByQPainter(QSize size, bool bold, QRgb pen, const std::vector<ReferenceText>& texts) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(qRgb(0, 0, 0));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setKerning(false);
    font.setBold(bold);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(pen));
    const QFontMetricsF metrics(font, &image);
    for (const ReferenceText& t : texts) {
        double x = t.x * 4 / 3;
        const int top = static_cast<int>(std::floor(t.y * 4 / 3 + 0.5));
        for (QChar c : t.text) {
            painter.drawText(QPointF(std::floor(x + 0.5), top + metrics.ascent()), QString(c));
            x += metrics.horizontalAdvance(QString(c));
        }
    }
    return image;
}

}  // namespace vrk::maptest
