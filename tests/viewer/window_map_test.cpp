#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScrollBar>

#include "mapdraw/PictureList.h"
#include "viewer/AppCursor.h"
#include "viewer/MapView.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

QRgb rgb(QRgb pixel) {
    return pixel & 0xffffff;
}

TEST(WindowMap, LoadDrawsLabelsAndCellsOfTheReport) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    const QImage map = w.gamemap()->surface().image();
    // Player 1's border in palette entry 1 along A1's left edge; nobody's thin outline on A2's top edge.
    EXPECT_EQ(rgb(map.pixel(0, 45)), 0x000080u);
    EXPECT_EQ(rgb(map.pixel(30, 50)), 0x070000u);
    // Player 2's border (palette entry 3) along B2's bottom edge.
    EXPECT_EQ(rgb(map.pixel(90, 99)), 0x008080u);
    // The unknown cell B1 shows its tile alone: no outline of nobody on its top edge.
    const PictureLists pictures = PictureLists::loadBuiltIn();
    const QImage unknown = pictures.terralist.picture(TerrainUnknown);
    ASSERT_FALSE(unknown.isNull());
    EXPECT_EQ(rgb(map.pixel(60 + 30, 0)), rgb(unknown.pixel(30, 0)));
    // The label of row 1 starts with a black point just right of the grid, at the row's middle.
    EXPECT_EQ(rgb(map.pixel(180, 25)), 0x000000u);
    // The battles of the log are marked.
    EXPECT_EQ(w.model().cell(0, 0).Battle, 1);
    EXPECT_EQ(w.model().cell(2, 1).Battle, -1);
    // The hourglass shows while the map is drawn, and the default pointer is back at the end.
    using Pointer = PlatformServices::Pointer;
    EXPECT_EQ(f.services.pointerChanges, (std::vector{Pointer::Hourglass, Pointer::Default}));
    EXPECT_FALSE(hourglassShown());
}

TEST(WindowMap, APartialRepaintShowsThatPartOfThePicture) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    MapView* map = w.gamemap();
    const QImage picture = map->surface().image().convertToFormat(QImage::Format_RGB32);
    for (const QRect part : {QRect(70, 40, 50, 30), QRect(0, 0, 25, 20), QRect(150, 85, 40, 30)}) {
        SCOPED_TRACE(testing::Message() << part.x() << "," << part.y());
        const QImage expected = picture.copy(part);
        ASSERT_NE(expected.pixel(0, 0), expected.pixel(part.width() - 1, part.height() - 1))
            << "a part that shows where it comes from";
        QImage shown(part.size(), QImage::Format_RGB32);
        shown.fill(Qt::magenta);
        map->render(&shown, QPoint(0, 0), QRegion(part));
        EXPECT_EQ(shown, expected);
    }
}

TEST(WindowMap, ARedrawKeepsTheScrollPositionAndTheLabels) {
    WindowFixture f;
    MainWindow& w = f.startWith(plainReport(32, 32));
    w.HScroll1()->setValue(3);
    w.VScroll1()->setValue(2);
    const QRgb label = w.gamemap()->surface().image().pixel(32 * 60, 25);
    w.Command2_Click();
    EXPECT_EQ(w.HScroll1()->value(), 3);
    EXPECT_EQ(w.VScroll1()->value(), 2);
    EXPECT_EQ(w.gamemap()->pos(), QPoint(-180, -100));
    EXPECT_TRUE(w.HScroll1()->isVisible());
    EXPECT_TRUE(w.VScroll1()->isVisible());
    EXPECT_EQ(w.gamemap()->surface().image().pixel(32 * 60, 25), label);
    EXPECT_EQ(f.services.pointer, PlatformServices::Pointer::Default);
    EXPECT_EQ(f.services.pointerChanges.size(), 4u);  // the load's draw and the redraw
    EXPECT_FALSE(hourglassShown());
}

TEST(WindowMap, TheRedrawShowsTheVerticalBarForAnyOverflowWhereTheResizeToleratesFivePoints) {
    WindowFixture f;
    MainWindow& w = f.startWith(plainReport(5, 5));
    ASSERT_EQ(w.gamemap()->height(), 266);  // 199.5 points
    // A client area of 198 points: the map overflows it by 1.5 points.
    w.resize(w.width(), 264 + w.menuBar()->height());
    ASSERT_DOUBLE_EQ(w.clientHeightPt(), 198);
    EXPECT_FALSE(w.VScroll1()->isVisible());
    w.DrawMap();
    ASSERT_TRUE(w.VScroll1()->isVisible());
    EXPECT_EQ(w.VScroll1()->maximum(), 1);
    EXPECT_FALSE(w.HScroll1()->isVisible());
}

TEST(WindowMap, TheTitleStaysWhenNoPlayerIsTheOwner) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    // Relation code 1 (war) for player 1 too leaves no owner.
    std::string report = SmallReport;
    report.replace(report.find("Northern Wars"), 13, "Southern Wars");
    report.replace(report.rfind("0,1,2,3"), 7, "1,1,2,3");
    f.reload(f.write("second.cli", report));
    ASSERT_TRUE(f.services.messages.empty());
    EXPECT_EQ(w.windowTitle(), " VrK   <<ALDRIC>>   Northern Wars 12 / Turn 7");
}

}  // namespace
}  // namespace vrk::test
