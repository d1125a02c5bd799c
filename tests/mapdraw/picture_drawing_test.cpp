/*
 * Draws built-in pictures on a white MapSurface and compares the image pixel by pixel with
 * committed files or embedded pictures. Positions and sizes are in points: 45 by 37.5 gives 60 by
 * 50 pixels, so a terrain tile drawn at the origin fills the surface exactly. The lists are loaded
 * once and shared, while surfaces are built afresh.
 */
#include <gtest/gtest.h>

#include "mapdraw/MapSurface.h"
#include "mapdraw/PictureList.h"

namespace vrk {
namespace {

const PictureLists& lists() {
    static const PictureLists built = PictureLists::loadBuiltIn();
    return built;
}

// Reads the file directly, not through PictureList, so mask pixels still hold the mask colour
// here.
QImage stored(const char* list, int i) {
    return QImage(QStringLiteral(VRK_ASSETS_DIR "/%1/%2.png").arg(list).arg(i))
        .convertToFormat(QImage::Format_RGB32);
}

constexpr QRgb White = qRgb(255, 255, 255);

TEST(PictureDrawing, TheMountainShowsWhatLiesBeneathThroughItsSnowSpecks) {
    const QImage file = stored("terralist", 3);
    MapSurface surface(White);
    surface.resize(45, 37.5);
    // Over white, the specks are snow; over an earlier drawing, they show that drawing.
    surface.drawBox(0, 0, 20, 20, qRgb(200, 0, 0), true);
    lists().terralist.draw(surface, 0, 0, 3);
    const QImage& image = surface.image();
    ASSERT_EQ(image.size(), file.size());
    int white = 0, red = 0;
    for (int y = 0; y < file.height(); ++y)
        for (int x = 0; x < file.width(); ++x) {
            if (file.pixel(x, y) != PictureList::MaskColour) {
                ASSERT_EQ(image.pixel(x, y), file.pixel(x, y)) << x << "," << y;
            } else if (image.pixel(x, y) == White) {
                ++white;
            } else {
                EXPECT_EQ(image.pixel(x, y), qRgb(200, 0, 0)) << x << "," << y;
                ++red;
            }
        }
    // Each mask pixel was counted once, as white or red. The box reaches about 27 pixels (20 *
    // 4/3), so specks must fall both inside and outside it.
    EXPECT_EQ(white + red, 38);
    EXPECT_GT(white, 0);
    EXPECT_GT(red, 0);
}

TEST(PictureDrawing, DarkTilesCoverEveryPixel) {
    for (int i : {4, 5, 6, 7, 8}) {
        SCOPED_TRACE(i);
        MapSurface surface(White);
        surface.resize(45, 37.5);
        lists().terralist.draw(surface, 0, 0, i);
        EXPECT_EQ(surface.image(), stored("terralist", i));
    }
}

TEST(PictureDrawing, PicturesLandAtTheirPointPositionUnscaledAndTransparently) {
    MapSurface surface(White);
    surface.resize(60, 60);
    // 7.5 points across and 3 down is 10 and 4 pixels at 4/3 pixel per point.
    lists().TruppList.draw(surface, 7.5, 3, 13);
    const QImage& image = surface.image();
    const QImage& troop = lists().TruppList.picture(13);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPoint p(x - 10, y - 4);
            // valid() comes first because pixel() may not be asked for a point outside the
            // picture.
            const QRgb expected = troop.valid(p) && qAlpha(troop.pixel(p)) == 255 ? troop.pixel(p) : White;
            opaque += expected != White;
            ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
    // Without this, an entirely transparent picture would pass the loop above.
    EXPECT_GT(opaque, 100);
}

TEST(PictureDrawing, AnIndexOutsideTheListDrawsNothing) {
    MapSurface surface(White);
    surface.resize(45, 37.5);
    const QImage before = surface.image().copy();
    // The terrain list holds 1 to 8, so 0 and 9 are the nearest indices outside it.
    for (int i : {0, -1, 9, 100}) lists().terralist.draw(surface, 0, 0, i);
    lists().TruppList.draw(surface, 0, 0, 67);
    EXPECT_EQ(surface.image(), before);
}

}  // namespace
}  // namespace vrk
