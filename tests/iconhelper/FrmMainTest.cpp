/*
 * Drives a real FrmMain window by resizing it, scrolling it, moving the pointer over it and
 * minimising it, then reads back the row length, the bar, the drawn picture and the tooltip. The
 * fixture shows a window with 66 synthetic icons of 48 x 48 pixels, and resizeClient() brings it
 * to a size whose expected numbers follow from that square: 400 pixels wide gives 8 icons a row.
 * Pending events are processed after a change of the window's size or state, before its layout is
 * read. One test draws the built-in pictures instead and is skipped when they are absent.
 */
#include <gtest/gtest.h>

#include "QStringPrinter.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "iconhelper/FrmMain.h"
#include "iconhelper/IconPicture.h"

namespace vrk {
namespace {

// Opaque alpha is part of the value, because pixel() on an ARGB32 image returns alpha as well and
// is compared with this as a whole.
constexpr QRgb DarkGreen = 0xff008000;

// Icons that tell apart by colour, with a transparent top-left corner, for when the built-in pictures
// are not what a test is about.
GalleryIcons numberedIcons() {
    std::vector<QImage> pictures;
    for (int n = 1; n <= 66; ++n) {
        QImage icon(48, 48, QImage::Format_ARGB32);
        // Red rises and green falls with n, so an icon drawn in another's square fails the
        // comparison; icon 1 is (1, 254, 7), icon 66 is (66, 189, 7).
        icon.fill(qRgb(n, 255 - n, 7));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) icon.setPixel(x, y, qRgba(0, 0, 0, 0));
        pictures.push_back(icon);
    }
    return GalleryIcons(48, 48, std::move(pictures));
}

void resizeClient(FrmMain& window, int width, int height) {
    window.resize(width, height);
    QCoreApplication::processEvents();
    // ASSERT_EQ leaves only this helper, not the calling test. It reports a platform that refuses
    // the size, which would otherwise look like a layout fault.
    ASSERT_EQ(window.size(), QSize(width, height));
}

class FrmMainTest : public testing::Test {
  protected:
    void SetUp() override {
        window.show();
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The pointer moves to a point of the picture, with the buttons held as given.
    QString tooltipAt(QPoint inPicture, Qt::MouseButtons buttons = Qt::NoButton) {
        QWidget* picture = window.picIcone();
        QMouseEvent move(QEvent::MouseMove, inPicture, picture->mapToGlobal(inPicture), Qt::NoButton, buttons,
                         Qt::NoModifier);
        // sendEvent delivers the move before it returns, so the tooltip can be read on the next
        // line without processing events.
        QApplication::sendEvent(picture, &move);
        return picture->toolTip();
    }

    // Each test gets a new fixture object, hence a new window at its start size with the bar at 0.
    FrmMain window{numberedIcons()};
};

TEST(FrmMainFirstShow, AWindowOpenedTooSmallForTheGalleryStillShowsItsFirstRow) {
    // Has its own window because the fixture's is already shown at its start size, while this case
    // needs the small size set before the first show.
    FrmMain small{numberedIcons()};
    small.resize(400, 200);  // 9 rows at 8 a row, 4 in sight: the bar's range reaches past row 1
    small.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&small));
    ASSERT_GE(small.VScroll1()->maximum(), 1);
    EXPECT_EQ(small.VScroll1()->value(), 0);
    EXPECT_EQ(small.picIcone()->y(), 0);
}

TEST_F(FrmMainTest, OpensAtItsStartSizeWithTheWholeGalleryInSight) {
    EXPECT_EQ(window.objectName(), "frmMain");
    EXPECT_EQ(window.windowTitle(), "Vrk < Icon Information >");
    EXPECT_EQ(window.size(), QSize(558, 324));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(window.picIcone()->objectName(), "picIcone");
    EXPECT_EQ(window.VScroll1()->objectName(), "VScroll1");
    EXPECT_EQ(window.TroopTypes().row(66).Name, "UNDEADS  Terror Eye");

    EXPECT_EQ(window.IconsPerRow(), 11);
    // 558 / 48 gives 11 whole icons a row, and (66 / 11 + 1) x 48 is 336: one row more than the
    // six filled ones.
    EXPECT_EQ(window.picIcone()->geometry(), QRect(0, 0, 558, 336));
    QScrollBar* bar = window.VScroll1();
    EXPECT_EQ(bar->geometry(), QRect(541, 0, 17, 324));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 2);
}

TEST_F(FrmMainTest, EveryResizeLaysOutAgain) {
    struct Case {
        int width, height;
        int iconsPerRow, pictureHeight;
        bool barVisible;
        int barMaximum;
    };
    // At 47 x 324 one icon a row gives (66 + 1) x 48 = 3216 pixels, and 66 - 6.75 + 1 = 60.25
    // rounds to 60. The start size stands last, after a different width, so that setting it is a
    // real change.
    const Case cases[] = {
        {400, 324, 8, 444, true, 2},   {400, 420, 8, 444, false, 0},  {47, 324, 1, 3216, true, 60},
        {3168, 324, 66, 48, false, 0}, {558, 324, 11, 336, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        resizeClient(window, c.width, c.height);
        EXPECT_EQ(window.IconsPerRow(), c.iconsPerRow);
        EXPECT_EQ(window.picIcone()->geometry(), QRect(0, 0, c.width, c.pictureHeight));
        EXPECT_EQ(window.picIcone()->image().size(), QSize(c.width, c.pictureHeight));
        EXPECT_EQ(window.VScroll1()->isVisible(), c.barVisible);
        EXPECT_EQ(window.VScroll1()->maximum(), c.barMaximum);
        EXPECT_EQ(window.VScroll1()->geometry(), QRect(c.width - 17, 0, 17, c.height));
    }
}

TEST_F(FrmMainTest, ScrollingMovesThePictureByWholeRows) {
    resizeClient(window, 400, 324);
    QScrollBar* bar = window.VScroll1();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window.picIcone()->y(), -48);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // two rows, but the bar ends at 2
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(window.picIcone()->y(), -96);  // the lower 12 pixels of the last row stay out of sight

    // A dragged thumb moves the picture only once it is let go.
    bar->setSliderDown(true);
    // Moves the thumb's position but not the bar's value while the slider is down; releasing it
    // takes the position over as the value.
    bar->setSliderPosition(0);
    EXPECT_EQ(window.picIcone()->y(), -96);
    bar->setSliderDown(false);
    EXPECT_EQ(window.picIcone()->y(), 0);

    // The pointer position within the picture already holds the scroll offset.
    bar->setValue(2);
    // With two rows scrolled away, window point (10, 10) is picture point (10, 106): third row,
    // first column, so icon 2 x 8 + 1 = 17.
    EXPECT_EQ(tooltipAt(window.picIcone()->mapFrom(&window, QPoint(10, 10))),
              "DWARVEN  Rockhead Liv=3 BR=120 Mov=3 Costo=8 Vis=1 Special=A");
}

TEST_F(FrmMainTest, AResizeKeepsTheScrolledRowWhileTheBarReachesIt) {
    resizeClient(window, 400, 200);
    window.VScroll1()->setValue(3);
    EXPECT_EQ(window.picIcone()->y(), -144);

    // One pixel more triggers a new layout that still has 8 icons a row and the same bar range, so
    // row 3 must survive it.
    resizeClient(window, 401, 200);
    EXPECT_EQ(window.VScroll1()->value(), 3);
    EXPECT_EQ(window.picIcone()->y(), -144);

    resizeClient(window, 400, 324);  // the bar now ends at 2
    EXPECT_EQ(window.VScroll1()->value(), 2);
    EXPECT_EQ(window.picIcone()->y(), -96);

    // The lower window comes first because its bar reaches 5; at a height of 324 the value 3 would
    // be cut to 2.
    resizeClient(window, 400, 200);
    window.VScroll1()->setValue(3);
    resizeClient(window, 400, 500);  // tall enough for everything: back to the top, no bar
    EXPECT_EQ(window.VScroll1()->value(), 0);
    EXPECT_EQ(window.picIcone()->y(), 0);
    EXPECT_FALSE(window.VScroll1()->isVisible());
}

TEST_F(FrmMainTest, TooltipShowsTheStatisticsOfTheIconUnderThePointer) {
    EXPECT_EQ(tooltipAt({10, 10}), "HUMAN  Crowd Liv=0 BR=30 Mov=3 Costo=2 Vis=1 Special=1x5");
    for (int y : {10, 100, 300}) EXPECT_EQ(tooltipAt({540, y}), "") << y;  // right of the 11th column
    EXPECT_EQ(tooltipAt({10, 300}), "");                                   // below the sixth row
    // 250 / 48 is row 5 counted from 0, so the icon is 5 x 11 + 1 = 56.
    EXPECT_EQ(tooltipAt({10, 250}), "UNDEADS  Shadow Liv=0 BR=20 Mov=6 Costo=4 Vis=1 Special=1x7");

    resizeClient(window, 400, 420);
    EXPECT_EQ(tooltipAt({10, 400}), "UNDEADS  Lich Liv=3 BR=130 Mov=8 Costo=100 Vis=3 Special=OFU");
    // Column 3 of row 8 would be icon 8 x 8 + 3 + 1 = 68, past the last.
    EXPECT_EQ(tooltipAt({150, 400}), "");                // after icon 66
    EXPECT_EQ(tooltipAt({10, -5}, Qt::LeftButton), "");  // dragged out of the picture
}

// Each icon's square of the gallery must show the icon drawn over dark green.
void expectIconsDrawnInPlace(const FrmMain& window) {
    const QImage& gallery = window.picIcone()->image();
    const GalleryIcons& icons = window.ImageList1();
    // Must not divide 66, or the empty square checked at the end would be an icon's. With 8 a row,
    // that check reads the third square of the ninth row, at (120, 408).
    const int perRow = window.IconsPerRow();
    for (int n = 1; n <= icons.count(); ++n) {
        QImage expected(48, 48, QImage::Format_ARGB32);
        expected.fill(DarkGreen);
        // The temporary painter is destroyed at the end of this statement, which ends the painting
        // before the image is compared.
        QPainter(&expected).drawImage(0, 0, icons.picture(n));
        // Images of different formats compare as unequal, so the copy is brought to the expected
        // one's format. Icon 10 at 8 a row is cut from (48, 48).
        const QImage drawn = gallery.copy((n - 1) % perRow * 48, (n - 1) / perRow * 48, 48, 48)
                                 .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn, expected) << "icon " << n;
        ASSERT_EQ(drawn.pixel(0, 0), DarkGreen) << "icon " << n;  // the transparent corner
    }
    // The rest of the last row stays empty.
    EXPECT_EQ(gallery.pixel(66 % perRow * 48 + 24, 65 / perRow * 48 + 24), DarkGreen);
}

TEST_F(FrmMainTest, DrawsIconNAtItsRowAndColumn) {
    resizeClient(window, 400, 324);
    expectIconsDrawnInPlace(window);
}

TEST(FrmMain, DrawsTheBuiltInTroopPictures) {
    if (!QFile::exists(QStringLiteral(":/TruppList/1.png")))
        GTEST_SKIP() << "troop pictures not built in";
    FrmMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.windowIcon().isNull());
    resizeClient(window, 400, 324);
    // A null picture draws nothing on either side of the comparison below, which could then pass
    // without any icon.
    ASSERT_FALSE(window.ImageList1().picture(1).isNull());
    expectIconsDrawnInPlace(window);
}

TEST_F(FrmMainTest, NothingHappensWhileMinimisedAndRestoringLaysOutAgain) {
    window.showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.isMinimized());
    window.resize(400, 324);
    QCoreApplication::processEvents();
    // The row length still belongs to the width of 558; the new width of 400 takes effect only
    // after the window is restored.
    EXPECT_EQ(window.IconsPerRow(), 11);

    window.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.IconsPerRow(), 8);
    EXPECT_EQ(window.picIcone()->height(), 444);
}

}  // namespace
}  // namespace vrk
