// With the vertical bar up, the row labels in the map's right margin and the Open button both stay whole.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include "viewer/MapView.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

constexpr QRgb LabelPen = 0x404040;

// Every pixel of the picture's right margin (the row labels) that lies in sight must show in the window as
// the picture has it: nothing in front of it. Returns how many label pixels the window hides.
int hiddenLabelPixels(MainWindow& w, int nCols) {
    const QImage picture = w.gamemap()->surface().image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect client = w.centralWidget()->geometry();
    const int gridRight = nCols * 60;  // 45 points a column
    int hidden = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = gridRight; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) & 0xffffff) != LabelPen)
                continue;
            const QPoint at = w.gamemap()->mapTo(&w, QPoint(x, y));
            if (!client.contains(at))
                continue;
            if ((shown.pixel(at) & 0xffffff) != LabelPen)
                ++hidden;
        }
    return hidden;
}

void expectLabelsAndOpenButtonWhole(MainWindow& w, int nCols) {
    ASSERT_TRUE(w.VScroll1()->isVisible());
    EXPECT_FALSE(w.VScroll1()->geometry().intersects(w.Command1()->geometry()));
    EXPECT_EQ(hiddenLabelPixels(w, nCols), 0);
}

TEST(RowLabels, TheVerticalBarLeavesThemAndTheOpenButtonWholeAtTheStartAndAfterAResize) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        int cols, rows;
    };
    // Narrow maps, whose full width leaves the least room beside the picture; 8 columns make a full width
    // of whole pixels.
    for (const Case c : {Case{5, 32}, Case{6, 32}, Case{8, 25}, Case{9, 18}}) {
        SCOPED_TRACE(testing::Message() << c.cols << " x " << c.rows);
        WindowFixture f;
        MainWindow& w = f.startWith(plainReport(c.cols, c.rows));
        ASSERT_LT(w.limits().FullMapFormWidth / 15, screen.width());
        // Just short of full width: the panel keeps its 140 points.
        EXPECT_LT(w.windowWidthTwips(), w.limits().FullMapFormWidth);
        EXPECT_GE(w.windowWidthTwips(), w.limits().FullMapFormWidth - 15);
        EXPECT_DOUBLE_EQ(w.Rich1Width(), 140);
        expectLabelsAndOpenButtonWhole(w, c.cols);

        w.resize(w.width(), w.height() - 120);
        expectLabelsAndOpenButtonWhole(w, c.cols);
        w.resize(w.width() - 1, w.height());
        expectLabelsAndOpenButtonWhole(w, c.cols);
    }
}

TEST(RowLabels, StartWidthStopsShortOfFullWidthOnlyForTheVerticalBar) {
    struct Case {
        double width, full;
        bool bar;
        int pixels;
    };
    const Case cases[] = {
        {8787, 8787, false, 586},  // 585.8 pixels, rounded up as every window size
        {8787, 8787, true, 585},   {10605, 10605, true, 706},  // full width in whole pixels: one less
        {12000, 14241, true, 800},  // clamped to the screen, below full width anyway
        {14241, 14241, true, 949},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " of " << c.full << (c.bar ? " with the bar" : ""));
        EXPECT_EQ(startWidthPixels(c.width, c.full, c.bar), c.pixels);
    }
}

TEST(RowLabels, AMapThatFitsInHeightStillOpensAtFullWidth) {
    WindowFixture f;
    MainWindow& w = f.startWith(plainReport(6, 6));
    EXPECT_FALSE(w.VScroll1()->isVisible());
    EXPECT_GE(w.windowWidthTwips(), w.limits().FullMapFormWidth);
    EXPECT_GT(w.Rich1Width(), 150);
}

}  // namespace
}  // namespace vrk::test
