/*
 * Checks the surface the map is painted on, which takes positions in points and holds an image in
 * pixels, 4 pixels to 3 points. The tests draw boxes, lines, pictures and text, then count or
 * compare the pixels of the image. Pen, weight and text position are state that has to be set
 * before printing, while a resize or a clear drops what was drawn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "map_test_support.h"

namespace vrk {
namespace {

using maptest::countPixels;

// The background of a surface whose constructor is given no colour, and what a clear restores.
constexpr QRgb Back = qRgb(240, 240, 240);
constexpr QRgb Ink = qRgb(200, 30, 30);

// A 30 x 30 point surface: 40 x 40 pixels.
struct Surface : MapSurface {
    Surface() { resize(30, 30); }
};

TEST(MapSurface, BoxesAndStraightLinesIncludeBothEndsAndStayInsideTheImage) {
    struct Case {
        const char* what;
        std::function<void(MapSurface&)> draw;
        QRect covered;  // in pixels
        int pixels;
    };
    // Corners are converted to pixels and both ends count: 3 to 6 points is pixels 4 to 8, so 5 *
    // 5 = 25 filled and 25 - 9 = 16 as an outline. The box reaching out of the image keeps rows 36
    // to 39 over the full width, 4 * 40 = 160.
    const Case cases[] = {
        {"filled box, corners in any order", [](MapSurface& s) { s.drawBox(6, 4.5, 3, 1.5, Ink, true); },
         QRect(QPoint(4, 2), QPoint(8, 6)), 25},
        {"box outline", [](MapSurface& s) { s.drawBox(3, 1.5, 6, 4.5, Ink, false); },
         QRect(QPoint(4, 2), QPoint(8, 6)), 16},
        {"horizontal line", [](MapSurface& s) { s.drawLine(7.5, 3, 0, 3, Ink); },
         QRect(QPoint(0, 4), QPoint(10, 4)), 11},
        {"vertical line", [](MapSurface& s) { s.drawLine(3, 0, 3, 7.5, Ink); },
         QRect(QPoint(4, 0), QPoint(4, 10)), 11},
        {"single point as a line", [](MapSurface& s) { s.drawLine(3, 3, 3, 3, Ink); }, QRect(4, 4, 1, 1), 1},
        {"diagonal line", [](MapSurface& s) { s.drawLine(0, 0, 3, 3, Ink); },
         QRect(QPoint(0, 0), QPoint(4, 4)), 5},
        {"box reaching out of the image", [](MapSurface& s) { s.drawBox(-10, 27, 50, 60, Ink, true); },
         QRect(QPoint(0, 36), QPoint(39, 39)), 160},
        {"box outline off the image", [](MapSurface& s) { s.drawBox(-10, -10, -3, 100, Ink, false); },
         QRect(), 0},
        {"line off the image", [](MapSurface& s) { s.drawLine(40, 3, 60, 3, Ink); }, QRect(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface s;
        c.draw(s);
        const QImage& image = s.image();
        // The count over the whole image catches stray pixels; the same count inside the covered
        // area then proves the position. Cases that draw nothing have a null rectangle and need
        // only the first check.
        EXPECT_EQ(countPixels(image, image.rect(), Ink), c.pixels);
        if (!c.covered.isNull()) {
            EXPECT_EQ(countPixels(image, c.covered, Ink), c.pixels) << "all inside the area";
        }
    }
}

TEST(MapSurface, PicturesCopyOpaquePixelsBlendHalfTransparentOnesAndClipAtTheEdges) {
    // Row 0 is opaque only at its two ends, row 1 throughout, and row 2 has one half-transparent
    // pixel, so 2 + 4 + 1 = 7 pixels change the background.
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    picture.setPixel(0, 0, qRgba(10, 20, 30, 255));
    picture.setPixel(3, 0, qRgba(10, 20, 30, 255));
    picture.setPixel(1, 2, qRgba(255, 0, 0, 128));  // half over the background
    for (int x = 0; x < 4; ++x) picture.setPixel(x, 1, qRgba(1, 2, 3, 255));

    Surface s;
    s.drawPicture(picture, 3, 3);  // pixel (4, 4)
    const QImage& image = s.image();
    EXPECT_EQ(image.pixel(4, 4), qRgb(10, 20, 30));
    EXPECT_EQ(image.pixel(5, 4), Back);
    EXPECT_EQ(image.pixel(7, 4), qRgb(10, 20, 30));
    EXPECT_EQ(countPixels(image, QRect(4, 5, 4, 1), qRgb(1, 2, 3)), 4);
    // Red is (255 * 128 + 240 * 127) / 255 = 247.5, green and blue are 240 * 127 / 255 = 119.5;
    // the tolerance of 1 allows rounding either way.
    const QRgb half = image.pixel(5, 6);  // red at alpha 128 over (240, 240, 240)
    EXPECT_NEAR(qRed(half), 248, 1);
    EXPECT_NEAR(qGreen(half), 120, 1);
    EXPECT_NEAR(qBlue(half), 120, 1);
    EXPECT_EQ(countPixels(image, image.rect(), Back), 40 * 40 - 7);

    // Partly or wholly outside: only what falls on the image is drawn.
    Surface edges;
    // In pixels these are (-2, -1), (38, 38) and two places wholly outside. The first leaves the
    // right half of the picture's row 1 visible, 2 pixels; the second shows 3, as the picture's
    // pixel (1, 0) is transparent.
    for (QPointF at : {QPointF(-1.5, -0.75), QPointF(28.5, 28.5), QPointF(-100, 5), QPointF(5, 300)})
        edges.drawPicture(picture, at.x(), at.y());
    const QImage& clipped = edges.image();
    EXPECT_EQ(clipped.pixel(0, 0), qRgb(1, 2, 3));  // row 1 of the picture at (-2, -1)
    EXPECT_EQ(clipped.pixel(1, 0), qRgb(1, 2, 3));
    EXPECT_EQ(clipped.pixel(38, 38), qRgb(10, 20, 30));  // at (38, 38)
    EXPECT_EQ(clipped.pixel(39, 39), qRgb(1, 2, 3));
    EXPECT_EQ(countPixels(clipped, clipped.rect(), Back), 40 * 40 - 2 - 3);
}

// A figure of many short runs on every row is copied through its mask: pixel for pixel the same as copying
// its opaque pixels and blending the half-transparent ones over what lies beneath, inside the image and at
// its edges.
TEST(MapSurface, AFigureOfManyRunsIsDrawnPixelForPixel) {
    QImage figure(20, 12, QImage::Format_ARGB32);
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x) {
            // Every third pixel of a row is transparent, so no run is longer than two. The colours
            // depend on x and y, so a pixel copied from the wrong place differs.
            const int alpha = (x + y) % 3 == 0 ? 0 : x % 5 == 1 ? 100 : 255;
            figure.setPixel(x, y, qRgba(12 * x, 20 * y, 7 * (x + y), alpha));
        }
    const QRgb under = qRgb(30, 200, 90);
    for (QPoint at : {QPoint(8, 12), QPoint(-6, 33)}) {  // wholly inside, partly outside (pixels)
        SCOPED_TRACE(testing::Message() << at.x() << ", " << at.y());
        Surface s;
        s.drawBox(0, 0, 30, 30, under, true);
        // Converts back to whole pixels: -6 * 0.75 = -4.5 points, and -4.5 * 4 / 3 = -6.
        s.drawPicture(figure, at.x() * 0.75, at.y() * 0.75);
        const QImage& image = s.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QPoint p(x - at.x(), y - at.y());
                QRgb expected = under;
                if (figure.rect().contains(p)) {
                    const QRgb src = figure.pixel(p);
                    const int a = qAlpha(src);
                    // Adding 127 rounds to the nearest value: 12 at alpha 100 over 30 gives (1200
                    // + 4650 + 127) / 255 = 23. Alpha 0 yields the background and 255 the source
                    // unchanged, so one formula serves all three kinds of pixel.
                    auto mix = [a](int s, int d) { return (s * a + d * (255 - a) + 127) / 255; };
                    expected = qRgb(mix(qRed(src), qRed(under)), mix(qGreen(src), qGreen(under)),
                                    mix(qBlue(src), qBlue(under)));
                }
                ASSERT_EQ(image.pixel(x, y), expected) << x << ", " << y;
            }
    }
}

TEST(MapSurface, AnImageTakenEarlierKeepsWhatItShowed) {
    Surface s;
    s.drawBox(0, 0, 3, 3, Ink, true);
    const QImage before = s.image();  // shares the pixels until the surface draws again
    s.drawBox(6, 6, 9, 9, Ink, true);
    s.drawPicture(maptest::solid(5, 5, Ink), 15, 15);
    s.setPenColor(Ink);
    s.print("88");
    // A box, a picture and text drawn later must each leave this image with just the 5 x 5 pixels
    // of the first box.
    EXPECT_EQ(countPixels(before, before.rect(), Ink), 25);
    EXPECT_GT(countPixels(s.image(), s.image().rect(), Ink), 2 * 25 + 25);
}

// The image is made when it is first needed, at the last size given; a resize, also to the same size, and a
// clear leave nothing of what was drawn before.
TEST(MapSurface, EveryResizeAndClearStartsAClearedPicture) {
    const auto all = [](MapSurface& surface) { return surface.image().rect(); };
    Surface s;
    s.drawBox(0, 0, 30, 30, Ink, true);
    s.resize(30, 30);
    EXPECT_EQ(countPixels(s.image(), all(s), Ink), 0);

    s.drawBox(0, 0, 30, 30, Ink, true);
    // With nothing drawn between two resizes the last one counts: 45 x 37.5 points are 60 x 50
    // pixels. The point (44, 37) then lands on (59, 49), the last pixel, which an image of the
    // earlier 80 x 20 would not contain.
    s.resize(60, 15);
    s.resize(45, 37.5);
    s.setPoint(44, 37, Ink);
    EXPECT_EQ(s.image().size(), QSize(60, 50));
    EXPECT_EQ(countPixels(s.image(), all(s), Ink), 1);
    EXPECT_EQ(countPixels(s.image(), all(s), Back), 60 * 50 - 1);

    s.clear();
    EXPECT_EQ(countPixels(s.image(), all(s), Back), 60 * 50);
}

TEST(MapSurface, TextInThePenColourAdvancesByItsWidthAndMovesToTheNextLine) {
    for (const QString& text : {QStringLiteral(" 1234"), QStringLiteral("\u00c9t\u00e9 ?"),
                                QStringLiteral("\u20ac \u0141\u00f3d\u017a")}) {
        SCOPED_TRACE(text.toStdString());
        for (bool bold : {false, true}) {
            Surface s;
            s.setBold(bold);
            s.setPenColor(Ink);
            s.setTextPosition(2, 1);
            const double width = s.textWidth(text);
            s.print(text);
            // Printing returns to the x that was set, not to 0, and moves y down by a line.
            EXPECT_DOUBLE_EQ(s.textX(), 2);
            EXPECT_GT(s.textY(), 1 + 8);  // a line of an 8.25-point font
            const QImage& image = s.image();
            // Crisp glyphs: only pen and background, all within the text's width.
            EXPECT_EQ(countPixels(image, image.rect(), Ink) + countPixels(image, image.rect(), Back),
                      40 * 40);
            // The text starts at pixel 3 (2 * 4 / 3 = 2.67), and nothing may be inked beyond the
            // pixel where the measured width ends.
            const int right = MapSurface::toPixel(2 + width);
            EXPECT_GT(countPixels(image, QRect(QPoint(2, 0), QPoint(right, 39)), Ink), 10);
            EXPECT_EQ(countPixels(image, QRect(QPoint(right + 1, 0), QPoint(39, 39)), Ink), 0);
        }
    }
    Surface s;
    s.setBold(true);
    EXPECT_GT(s.textWidth("0000"), s.textWidth("000"));
    EXPECT_DOUBLE_EQ(s.textWidth(""), 0);
}

TEST(MapSurface, BoldAndRegularTextEachKeepTheirOwnGlyphs) {
    // A load prints the regular grid labels first and the bold map labels after them, then regular again.
    const QString text = QStringLiteral(" 0123456789?-ABCZ");
    Surface s;
    s.resize(120, 45);
    s.setPenColor(Ink);
    // The lines are 15 points, or 20 pixels, apart and do not overlap. The third one shows whether
    // the regular glyphs return after bold.
    s.setTextPosition(1, 1);
    s.print(text);
    s.setBold(true);
    s.setTextPosition(1, 16);
    s.print(text);
    s.setBold(false);
    s.setTextPosition(1, 31);
    s.print(text);

    const QImage regular =
        maptest::textByQPainter(s.image().size(), false, Ink, {{1, 1, text}, {1, 31, text}});
    const QImage bold = maptest::textByQPainter(s.image().size(), true, Ink, {{1, 16, text}});
    std::vector<QPoint> expected = maptest::pixelsOf(regular, Ink);
    for (QPoint p : maptest::pixelsOf(bold, Ink)) expected.push_back(p);
    // The bold line lies between the two regular ones, so the joined list has to be put back into
    // the row-by-row order that pixelsOf gives.
    std::sort(expected.begin(), expected.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    // Two empty lists would also be equal; this makes sure that text was drawn at all.
    ASSERT_GT(expected.size(), 300u);
    EXPECT_EQ(maptest::pixelsOf(s.image(), Ink), expected);
}

}  // namespace
}  // namespace vrk
