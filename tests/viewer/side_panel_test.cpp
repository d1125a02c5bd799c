/*
 * Tests the side panel from its arithmetic up to its widgets. arrangePanel turns a size in twips
 * and a mode into rectangles, toPixels rounds those to pixels, and SidePanel applies them to two
 * headers, two views, two status boxes and two buttons. Mode 0 shows the cell information and mode
 * 1 the game log; clicks switch the mode and ArrangeLogsFrame lays the panel out again at a new
 * size. The widget tests work through the Panel helper and usually call arrange() first, because
 * the positions exist only after that. The last tests cover the texts and the status boxes.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <string>
#include <vector>
#include "viewer/DescriptionView.h"

#include "mapdraw/PictureList.h"
#include "model/GameModel.h"
#include "view_pixels.h"
#include "viewer/LogView.h"
#include "viewer/PanelLayout.h"
#include "viewer/SidePanel.h"
#include "viewer/StatusBoxes.h"
#include "viewer/SystemColors.h"

namespace vrk {
namespace {

// Written without alpha, because rgbOf masks it off: QColor::rgb() sets the top byte to 0xff,
// which would never equal these.
constexpr QRgb Black = 0x000000, White = 0xffffff, Navy = 0x000080, Grey = 0x808080;

QRgb rgbOf(const QColor& colour) {
    return colour.rgb() & 0xffffff;
}
QRgb back(const QWidget* widget) {
    return rgbOf(backColor(*widget));
}
QRgb fore(const QWidget* widget) {
    return rgbOf(foreColor(*widget));
}
// geometry() is relative to the parent, so a child's rectangle is measured within the panel and
// the panel's own within whatever holds it.
PixelRect rectOf(const QWidget* widget) {
    const QRect r = widget->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

// ---- arithmetic of the arrangement -------------------------------------------------------------------

TEST(PanelArrangement, PlacesHeadersViewsBoxesAndButtonsForEachMode) {
    // The unit is the twip, 15 to a pixel in these tests, and a header is 255 high. In mode 0 the
    // second header starts at height - 255, so 8000 gives 7745, and the view fills the 8000 - 510
    // = 7490 between the headers. In any other mode that header starts at 1.1 x 255 = 280.5 and
    // the view at 280.5 + 255 = 535.5, with the same height.
    struct Case {
        double width, height;
        int mode;
        TwipsRect header1, view, lblBattaglia, imgBtnLog, imgBtnPreview;
    };
    const Case cases[] = {
        // Cell information: the "Game Log" header at the bottom edge, the view between the headers.
        {3000,
         8000,
         0,
         {0, 7745, 3000, 255},
         {0, 255, 3000, 7490},
         {2100, 0, 900, 255},
         {2745, 7745, 255, 255},
         {0, 7745, 300, 255}},
        // Game log: the header a tenth of a header below the first, the view as high as in the other mode.
        {3000,
         8000,
         1,
         {0, 280.5, 3000, 255},
         {0, 535.5, 3000, 7490},
         {2100, 0, 900, 255},
         {2745, 280.5, 255, 255},
         {0, 280.5, 300, 255}},
        // Any mode but 0 shows the game log.
        {2000,
         1000,
         7,
         {0, 280.5, 2000, 255},
         {0, 535.5, 2000, 490},
         {1400, 0, 600, 255},
         {1745, 280.5, 255, 255},
         {0, 280.5, 300, 255}},
        // A panel lower than its two headers asks for a negative view height.
        {2000,
         400,
         0,
         {0, 145, 2000, 255},
         {0, 255, 2000, -110},
         {1400, 0, 600, 255},
         {1745, 145, 255, 255},
         {0, 145, 300, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " mode " << c.mode);
        const PanelArrangement a = arrangePanel(c.width, c.height, c.mode);
        // These values follow one rule in every case, so they are computed here instead of being
        // listed: the first header spans the width at the top, and the relation box takes the left
        // 30 percent of it.
        EXPECT_EQ(a.logShown, c.mode != 0);
        // The parentheses keep the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ(a.header0, (TwipsRect{0, 0, c.width, 255}));
        EXPECT_EQ(a.header1, c.header1);
        EXPECT_EQ(a.view, c.view);
        EXPECT_EQ(a.lblStato, (TwipsRect{0, 0, 0.3 * c.width, 255}));
        EXPECT_EQ(a.lblBattaglia, c.lblBattaglia);
        EXPECT_EQ(a.imgBtnLog, c.imgBtnLog);
        EXPECT_EQ(a.imgBtnPreview, c.imgBtnPreview);
    }
}

// Both edges are rounded and the size is their difference; rounding the size by itself could open
// a gap. In the row in points, the top is 14.4 / 0.75 = 19.2, giving 19, and the bottom is 414.4 /
// 0.75 = 552.5, giving 553, so the height is 534, although 400 / 0.75 alone would round to 533.
// For the negative height the bottom rounds to 10, above the top at 17, and the result is held at
// 0.
TEST(PanelArrangement, PixelsRoundTheEdgesSoThatNeighboursStillTouch) {
    struct Case {
        TwipsRect rect;
        double perPixel;
        PixelRect pixels;
    };
    const Case cases[] = {
        {{0, 255, 3000, 7490}, 15, {0, 17, 200, 499}},
        {{0, 7745, 3000, 255}, 15, {0, 516, 200, 17}},  // starts where the view above ends
        {{0, 535.5, 3000, 7490}, 15, {0, 36, 200, 499}},
        {{300, 14.4, 150, 400}, 0.75, {400, 19, 200, 534}},  // points
        {{0, 255, 2000, -110}, 15, {0, 17, 133, 0}},         // no negative extent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rect.left << "," << c.rect.top << " " << c.rect.width << "x" << c.rect.height);
        EXPECT_EQ(toPixels(c.rect, c.perPixel), c.pixels);
    }
}

// ---- the panel's widgets ------------------------------------------------------------------------------

// The caption-button faces the window would hand the panel.
const PictureList& buttonFaces() {
    // Static, so the pictures are loaded once and the returned reference stays valid for every
    // panel built during the run.
    static const PictureLists lists = PictureLists::loadBuiltIn();
    return lists.imgBottoni;
}

// Finds the child widgets by object name, so the names are part of what the tests rely on. The
// panel must stay the first member, because the pointers after it are initialised by searching it.
struct Panel {
    SidePanel panel{buttonFaces()};
    QLabel* header0 = panel.findChild<QLabel*>("Label1_0");
    QLabel* header1 = panel.findChild<QLabel*>("Label1_1");
    QLabel* imgBtnLog = panel.findChild<QLabel*>("imgBtnLog");
    QLabel* imgBtnPreview = panel.findChild<QLabel*>("imgBtnPreview");

    // findChild gives null when the name or the type does not match, and this catches it before a
    // test uses the pointer. EXPECT is used because ASSERT needs a plain return, which a
    // constructor does not allow it.
    Panel() {
        EXPECT_EQ(panel.objectName(), "frmLogs");
        EXPECT_TRUE(header0 && header1 && imgBtnLog && imgBtnPreview);
        EXPECT_EQ(panel.findChild<DescriptionView*>("rtfInfo"), panel.rtfInfo());
        EXPECT_EQ(panel.findChild<LogView*>("rtfLog"), panel.rtfLog());
        EXPECT_EQ(panel.findChild<QLabel*>("lblStato"), panel.lblStato());
        EXPECT_EQ(panel.findChild<QLabel*>("lblBattaglia"), panel.lblBattaglia());
    }
    // A 150 x 400-point panel below a 14.4-point toolbar row: 3000 x 8000 twips, 200 x 534 pixels.
    void arrange() { panel.ArrangeLogsFrame(300, 14.4, 150, 400); }
    // The event goes straight to the given widget, even where another one lies in front: at (2, 2)
    // the first header is covered by the relation box. The point also lies inside the smallest
    // control, the 17 x 17 toggle.
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2)); }
    // isVisibleTo tells whether the view would be seen if the panel were shown, so this works on a
    // panel that never was. Requiring the other view to be hidden catches a switch that shows
    // both.
    bool showsLog() const {
        return panel.rtfLog()->isVisibleTo(&panel) && !panel.rtfInfo()->isVisibleTo(&panel);
    }
    bool showsInfo() const {
        return panel.rtfInfo()->isVisibleTo(&panel) && !panel.rtfLog()->isVisibleTo(&panel);
    }
    // Converted to the same format as imgBottoni gives, since QImage counts images of different
    // formats as unequal even when they look alike.
    QImage toggleFace() const { return imgBtnLog->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
};

// Loads the strip again from the resource, so the toggle's picture is compared with the source and
// not with the list the panel was given.
QImage imgBottoni(int index) {
    return PictureList::load(":/imgBottoni", 3, PictureList::Transparency::MaskColour)
        .picture(index)
        .convertToFormat(QImage::Format_ARGB32);
}

// No arrange() here: these are the looks set when the panel is built. The first arrangement then
// changes the header colours and adds the tooltips.
TEST(SidePanel, BeforeTheFirstArrangementShowsTheDesignLook) {
    Panel p;
    EXPECT_EQ(p.header0->text(), "Cell Info");
    EXPECT_EQ(p.header1->text(), "Game Log");
    for (QLabel* header : {p.header0, p.header1}) {
        EXPECT_EQ(back(header), Navy);
        EXPECT_EQ(fore(header), White);
        EXPECT_EQ(header->font().family(), "Arial");
        EXPECT_EQ(header->font().pointSizeF(), 9);
        EXPECT_EQ(header->alignment(), Qt::AlignCenter);
    }
    for (QLabel* box : {p.panel.lblStato(), p.panel.lblBattaglia()}) {
        EXPECT_EQ(back(box), White);
        EXPECT_EQ(fore(box), Black);
        EXPECT_TRUE(box->text().isEmpty());
        // isHidden() reads the widget's own flag. isVisible() would be false for any child here,
        // because the panel itself has not been shown.
        EXPECT_FALSE(box->isHidden());
        EXPECT_EQ(box->frameShape(), QFrame::Box);
    }
    QTest::keyClicks(p.panel.rtfLog(), "typed");
    EXPECT_TRUE(p.panel.rtfLog()->toPlainText().isEmpty()) << "read-only";
    for (QWidget* view : {static_cast<QWidget*>(p.panel.rtfInfo()), static_cast<QWidget*>(p.panel.rtfLog())})
        EXPECT_EQ(rgbOf(view->palette().color(QPalette::Base)), Black);
    EXPECT_TRUE(p.imgBtnLog->toolTip().isEmpty());
    EXPECT_TRUE(p.imgBtnPreview->toolTip().isEmpty());
    EXPECT_EQ(p.panel.ShowLog(), 0);
}

TEST(SidePanel, FirstArrangementPlacesTheFrameAndShowsTheCellInformation) {
    Panel p;
    p.arrange();
    // The arguments in points become pixels at 0.75 points each: 300 / 0.75 = 400 across and 14.4
    // / 0.75 = 19.2, rounded to 19, down.
    EXPECT_EQ(rectOf(&p.panel), (PixelRect{400, 19, 200, 534}));
    EXPECT_TRUE(p.showsInfo());
    EXPECT_EQ(rectOf(p.header0), (PixelRect{0, 0, 200, 17}));
    EXPECT_EQ(rectOf(p.panel.rtfInfo()), (PixelRect{0, 17, 200, 499}));
    EXPECT_EQ(rectOf(p.header1), (PixelRect{0, 516, 200, 17}));  // at the bottom edge
    // The hidden log view gets the panel's width as well, not only the view in sight.
    EXPECT_EQ(p.panel.rtfLog()->width(), 200);
    EXPECT_EQ(back(p.header0), Black);  // the active header
    EXPECT_EQ(back(p.header1), Grey);
    EXPECT_EQ(rectOf(p.panel.lblStato()), (PixelRect{0, 0, 60, 17}));
    // The box is 30 percent of 200 pixels, 60, and ends at the right edge, so it starts at 140.
    EXPECT_EQ(rectOf(p.panel.lblBattaglia()), (PixelRect{140, 0, 60, 17}));
    EXPECT_EQ(rectOf(p.imgBtnLog), (PixelRect{183, 516, 17, 17}));
    EXPECT_EQ(rectOf(p.imgBtnPreview), (PixelRect{0, 516, 20, 17}));
    EXPECT_TRUE(p.imgBtnLog->hasScaledContents());
    EXPECT_EQ(p.imgBtnLog->toolTip(), "Show the GameCell Info");
    EXPECT_EQ(p.imgBtnPreview->toolTip(), "Show the Game Log");
    ASSERT_FALSE(imgBottoni(2).isNull());
    // The two faces must differ, or the toggle checks would pass whichever one the panel showed.
    EXPECT_NE(imgBottoni(1), imgBottoni(2));
    EXPECT_EQ(p.toggleFace(), imgBottoni(2));
    EXPECT_EQ(p.imgBtnPreview->pixmap().size(), QSize(20, 19));
}

TEST(SidePanel, HeaderAndToggleClicksSwitchTheMode) {
    // The toggle flips the mode, while each header selects its own: clicking the game log header
    // twice stays in mode 1, and the cell info header does nothing in mode 0.
    enum Click { Header0, Header1, Toggle };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        int mode;
    };
    const Case cases[] = {
        {"toggle", {Toggle}, 1},
        {"toggle, toggle", {Toggle, Toggle}, 0},
        {"game log header", {Header1}, 1},
        {"game log header, toggle", {Header1, Toggle}, 0},
        {"game log header twice", {Header1, Header1}, 1},
        {"cell info header in cell information", {Header0}, 0},
        {"toggle, cell info header", {Toggle, Header0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p;
        p.arrange();
        for (Click click : c.clicks)
            p.click(click == Header0 ? p.header0 : click == Header1 ? p.header1 : p.imgBtnLog);
        EXPECT_EQ(p.panel.ShowLog(), c.mode);
        // Both branches check the same things for their mode: which view shows, where the second
        // header stands, which header is black and which face the toggle has. In mode 1 the
        // buttons have to move up with the header, from 516 to 19.
        if (c.mode == 1) {
            EXPECT_TRUE(p.showsLog());
            EXPECT_EQ(rectOf(p.header1), (PixelRect{0, 19, 200, 17}));
            EXPECT_EQ(rectOf(p.panel.rtfLog()), (PixelRect{0, 36, 200, 499}));
            EXPECT_EQ(back(p.header0), Grey);
            EXPECT_EQ(back(p.header1), Black);
            EXPECT_EQ(rectOf(p.imgBtnLog), (PixelRect{183, 19, 17, 17}));
            EXPECT_EQ(rectOf(p.imgBtnPreview), (PixelRect{0, 19, 20, 17}));
            EXPECT_EQ(p.toggleFace(), imgBottoni(1));
        } else {
            EXPECT_TRUE(p.showsInfo());
            EXPECT_EQ(rectOf(p.header1), (PixelRect{0, 516, 200, 17}));
            EXPECT_EQ(back(p.header0), Black);
            EXPECT_EQ(back(p.header1), Grey);
            EXPECT_EQ(p.toggleFace(), imgBottoni(2));
        }
        EXPECT_EQ(fore(p.header0), White);
        EXPECT_EQ(fore(p.header1), White);
        // The tooltips are the same in both modes; only the toggle's picture follows the mode.
        EXPECT_EQ(p.imgBtnLog->toolTip(), "Show the GameCell Info");
        EXPECT_EQ(p.imgBtnPreview->toolTip(), "Show the Game Log");
    }
}

TEST(SidePanel, OnlyALeftClickOnAControlCounts) {
    Panel p;
    p.arrange();
    QTest::mouseClick(p.imgBtnLog, Qt::RightButton, {}, QPoint(2, 2));
    QTest::mouseClick(p.header1, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(p.panel.ShowLog(), 0);
    // Pressed on the toggle, released elsewhere: no click.
    QTest::mousePress(p.imgBtnLog, Qt::LeftButton, {}, QPoint(2, 2));
    // The toggle is 17 x 17 pixels, so (40, 40) lies outside it and the release must not count.
    QTest::mouseRelease(p.imgBtnLog, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(p.panel.ShowLog(), 0);
}

TEST(SidePanel, ResizingKeepsTheModeAndStretchesEverything) {
    Panel p;
    p.arrange();
    // Switches to the game log before the resize, so that an arrangement which fell back to mode 0
    // would be noticed.
    p.click(p.imgBtnLog);
    // 180 x 300 points: 3600 x 6000 twips, 240 x 400 pixels.
    p.panel.ArrangeLogsFrame(330, 14.4, 180, 300);
    EXPECT_EQ(p.panel.ShowLog(), 1);
    EXPECT_TRUE(p.showsLog());
    EXPECT_EQ(rectOf(&p.panel), (PixelRect{440, 19, 240, 400}));
    EXPECT_EQ(rectOf(p.header0), (PixelRect{0, 0, 240, 17}));
    EXPECT_EQ(rectOf(p.header1), (PixelRect{0, 19, 240, 17}));
    // The view runs from 535.5 / 15 = 35.7, rounded to 36, to 6025.5 / 15 = 401.7, rounded to 402,
    // which makes 366 pixels.
    EXPECT_EQ(rectOf(p.panel.rtfLog()), (PixelRect{0, 36, 240, 366}));
    EXPECT_EQ(p.panel.rtfInfo()->width(), 240);
    EXPECT_EQ(rectOf(p.panel.lblStato()), (PixelRect{0, 0, 72, 17}));
    EXPECT_EQ(rectOf(p.panel.lblBattaglia()), (PixelRect{168, 0, 72, 17}));
    EXPECT_EQ(rectOf(p.imgBtnLog), (PixelRect{223, 19, 17, 17}));

    // Going back to the cell information must use the new size and not that of the first
    // arrangement: the second header now starts at (6000 - 255) / 15 = 383.
    p.click(p.header0);
    EXPECT_EQ(rectOf(p.panel.rtfInfo()), (PixelRect{0, 17, 240, 366}));
    EXPECT_EQ(rectOf(p.header1), (PixelRect{0, 383, 240, 17}));
    EXPECT_EQ(rectOf(p.panel.lblBattaglia()), (PixelRect{168, 0, 72, 17}));
}

// The headers need 510 twips and the panel has 400, so the view's height comes out as -110 in both
// modes and must end as 0 pixels.
TEST(SidePanel, APanelLowerThanItsHeadersGivesAnEmptyView) {
    Panel p;
    p.panel.ArrangeLogsFrame(0, 0, 100, 20);  // 400 twips high
    EXPECT_EQ(p.panel.rtfInfo()->height(), 0);
    p.click(p.imgBtnLog);
    EXPECT_EQ(p.panel.rtfLog()->height(), 0);
}

TEST(SidePanel, ArrangingRaisesTheFrameAboveItsSiblings) {
    // The window must be declared before the panel. Locals are destroyed in reverse order, so the
    // panel leaves its parent first; the other way round the window would delete a child that is a
    // member of p.
    QWidget window;
    Panel p;
    p.panel.setParent(&window);
    auto* bar = new QWidget(&window);  // made after the panel, so above it
    p.arrange();
    // Qt keeps child widgets in stacking order and raise() moves one to the end of the list, so
    // the last child is the topmost.
    EXPECT_EQ(window.children().last(), &p.panel);
    EXPECT_NE(window.children().last(), bar);
}

TEST(SidePanel, PreviewButtonAsksForTheLogWindow) {
    Panel p;
    p.arrange();
    QSignalSpy preview(&p.panel, &SidePanel::previewClicked);
    // Clicks on the other controls must not ask for the log window. They also bring the panel back
    // to mode 0, which the preview click then has to leave alone.
    p.click(p.imgBtnLog);
    p.click(p.header0);
    EXPECT_EQ(preview.count(), 0);
    p.click(p.imgBtnPreview);
    EXPECT_EQ(preview.count(), 1);
    EXPECT_EQ(p.panel.ShowLog(), 0);  // the button does not switch the mode
}

TEST(SidePanel, ReportsPointerMovesOverFrameHeadersAndViewsOnly) {
    Panel p;
    p.arrange();
    // In this mode the first header ends at pixel 17 and the second starts at 19, so rows 17 and
    // 18 belong to the frame itself. The first case points at row 18.
    p.click(p.imgBtnLog);  // game-log mode leaves the frame bare between the two headers
    p.panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.panel));
    QSignalSpy moved(&p.panel, &SidePanel::pointerMoved);
    // Sends one move and clears the spy first, so each case counts only its own signals. The move
    // carries no button of its own; held says which buttons are down during it.
    auto moveOver = [&](QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        moved.clear();
        QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    struct Case {
        const char* name;
        QWidget* widget;
        QPoint at;
        // The signal arguments expected, in order. An empty list means no signal, and a single
        // false means exactly one: a move the widget ignores passes on to its parent, so a second
        // report from there would show up as well.
        std::vector<bool> reported;
        // With no button down, Qt delivers a move only to widgets that track the mouse. The rows
        // with a button held therefore test what the boxes and the toggle do when the move does
        // reach them.
        Qt::MouseButtons held = Qt::NoButton;
    };
    const Case cases[] = {
        {"frame between the headers", &p.panel, QPoint(100, 18), {false}},
        {"cell info header", p.header0, QPoint(100, 8), {false}},
        {"game log header", p.header1, QPoint(100, 8), {false}},
        {"game log view", p.panel.rtfLog()->viewport(), QPoint(50, 50), {false}},
        {"relation box", p.panel.lblStato(), QPoint(5, 5), {}},
        {"battle box", p.panel.lblBattaglia(), QPoint(5, 5), {}},
        {"toggle", p.imgBtnLog, QPoint(5, 5), {}},
        {"preview button", p.imgBtnPreview, QPoint(5, 5), {}},
        // A drag that began on a box or a button stays theirs.
        {"relation box, button held", p.panel.lblStato(), QPoint(5, 5), {}, Qt::LeftButton},
        {"toggle, button held", p.imgBtnLog, QPoint(5, 5), {}, Qt::LeftButton},
        {"game log view, button held", p.panel.rtfLog()->viewport(), QPoint(50, 50), {false}, Qt::LeftButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moveOver(c.widget, c.at, c.held);
        std::vector<bool> reported;
        for (const QList<QVariant>& signal : moved) reported.push_back(signal.at(0).toBool());
        EXPECT_EQ(reported, c.reported);
    }
    // The cases above ran in game-log mode and reported false; over the cell information the
    // signal must carry true.
    p.click(p.header0);
    moveOver(p.panel.rtfInfo()->viewport(), QPoint(50, 50));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_TRUE(moved.at(0).at(0).toBool());
}

// ---- cell information and its boxes -------------------------------------------------------------------

std::vector<QTextCharFormat> characterFormats(const QTextDocument& document) {
    // One entry per character and not per fragment, so that a check over the list covers the whole
    // text however it is split into fragments. The breaks between blocks add no entry.
    std::vector<QTextCharFormat> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (int i = 0; i < it.fragment().length(); ++i) formats.push_back(it.fragment().charFormat());
    return formats;
}

TEST(SidePanel, ShowCellStatusShowsTheDescriptionWhiteOnBlackFromItsFirstLine) {
    Panel p;
    p.arrange();
    p.panel.show();
    DescriptionView* view = p.panel.rtfInfo();
    QString longText = "[ C,4 ]   NORDICI\n\nowns about:  3 territories\n";
    // Two hundred lines are far more than the 499-pixel view can hold, so there is something to
    // scroll.
    for (int i = 0; i < 200; ++i) longText += "     " + QString::number(i) + " Pikemen\n";
    p.panel.ShowCellStatus(longText, RelationWar, 1);
    EXPECT_EQ(view->toPlainText(), longText);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    // Without this, finding the scroll bar at 0 after the next text would prove nothing.
    ASSERT_GT(view->verticalScrollBar()->value(), 0);

    // The next cell's text replaces it, shown from its first line, every character as given (a no-break
    // space stays one).
    const QString text = QString("[ A,1 ]   ROSSI%1E\n\n100 Archers of Rossi (4 mp)\n").arg(QChar(0xa0));
    p.panel.ShowCellStatus(text, RelationWar, 1);
    EXPECT_EQ(view->toPlainText(), text);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    EXPECT_EQ(view->font().family(), "Arial");
    EXPECT_EQ(view->font().pointSizeF(), 8.25);
    EXPECT_TRUE(view->font().bold());

    const test::ViewPixels shown = test::viewPixels(*view->viewport());
    EXPECT_EQ(shown.coloured, 0);
    EXPECT_GT(shown.white, 20);
    // Black must outweigh white: white letters on a black ground, not the reverse.
    EXPECT_GT(shown.black, shown.white);
    EXPECT_GE(shown.firstWhiteRow, 0);
    EXPECT_LT(shown.firstWhiteRow, 16);  // the first line at the top
}

TEST(StatusBoxes, RelationBoxShowsColourAndCaptionOfEachRelation) {
    struct Case {
        int32_t relation;
        QRgb back;
        const char* caption;
    };
    // The four relations in the first row have a colour and a caption of their own. Any other
    // code, the unlisted 13 and -1 among them, gives a black box with no text.
    const Case cases[] = {
        {11, 0xff0000, "War"}, {12, 0x00ffff, "Ally"}, {14, 0xffff00, "Neutral"}, {15, 0xffffff, "Owner"},
        {13, 0x000000, ""},    {0, 0x000000, ""},      {-1, 0x000000, ""},        {3, 0x000000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        // Starts with a caption, so the codes without one prove that the old text is removed and
        // not just left empty.
        QLabel box("Owner");
        setRelationBox(box, c.relation);
        EXPECT_EQ(back(&box), c.back);
        EXPECT_EQ(box.text(), c.caption);
        // A label inside another widget paints its palette's background only with this flag set;
        // without it the colour would be stored but not seen.
        EXPECT_TRUE(box.autoFillBackground());
    }
}

TEST(StatusBoxes, BattleBoxShowsTheResultOrHidesKeepingItsLastLook) {
    struct Step {
        int16_t battle;
        bool shown;
        QRgb back;
        const char* caption;
    };
    // Only exactly 1 and -1 show the box; 0, 2 and -2 hide it. Colour and caption of a hidden step
    // are those of the last shown one: after the -1, both 2 and -2 still read red and "Defeat".
    const std::vector<Step> steps = {
        {1, true, 0x00ff00, "Victory"}, {0, false, 0x00ff00, "Victory"}, {-1, true, 0xff0000, "Defeat"},
        {2, false, 0xff0000, "Defeat"}, {-2, false, 0xff0000, "Defeat"}, {1, true, 0x00ff00, "Victory"},
    };
    // A single label goes through all the steps, because what a hidden step should look like
    // depends on the step before it.
    QLabel box;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i << " battle " << steps[i].battle);
        setBattleBox(box, steps[i].battle);
        EXPECT_EQ(!box.isHidden(), steps[i].shown);
        EXPECT_EQ(back(&box), steps[i].back);
        EXPECT_EQ(box.text(), steps[i].caption);
    }
}

TEST(SidePanel, ShowCellStatusSetsTheBoxesFromTheCell) {
    Panel p;
    p.panel.ShowCellStatus("[ A,1 ]   ", RelationAlly, -1);
    EXPECT_EQ(p.panel.lblStato()->text(), "Ally");
    EXPECT_EQ(back(p.panel.lblStato()), 0x00ffffu);
    EXPECT_EQ(p.panel.lblBattaglia()->text(), "Defeat");
    EXPECT_FALSE(p.panel.lblBattaglia()->isHidden());
    // Zeros after a real cell must undo both boxes: the relation box loses its caption and turns
    // black, and the battle box hides.
    p.panel.ShowCellStatus("[ A,1 ]   ", 0, 0);  // the empty record of the label margin
    EXPECT_EQ(p.panel.lblStato()->text(), "");
    EXPECT_EQ(back(p.panel.lblStato()), Black);
    EXPECT_TRUE(p.panel.lblBattaglia()->isHidden());
}

TEST(SidePanel, PromptReplacesTheCellInformationWhiteAndBlackensTheRelationBox) {
    Panel p;
    p.arrange();
    p.panel.show();
    p.panel.ShowCellStatus("[ B,2 ]   ROSSI", RelationWar, 1);

    // Run right after a cell with a relation and a victory, so the checks below can tell what the
    // prompt changes from what it leaves: it replaces the text and blackens the relation box,
    // while the captions and the battle box stay.
    p.panel.rtfInfoInizializza();

    EXPECT_EQ(p.panel.rtfInfo()->toPlainText(),
              "Cliccare su una casella per vedere le informazioni relative.");
    const test::ViewPixels prompt = test::viewPixels(*p.panel.rtfInfo()->viewport());
    EXPECT_EQ(prompt.coloured, 0);
    EXPECT_GT(prompt.white, 20);
    EXPECT_EQ(back(p.panel.lblStato()), Black);
    EXPECT_EQ(p.panel.lblStato()->text(), "War");  // the caption stays
    EXPECT_EQ(p.panel.lblBattaglia()->text(), "Victory");
    EXPECT_FALSE(p.panel.lblBattaglia()->isHidden());

    // Also on a panel that has never shown a cell.
    Panel fresh;
    fresh.arrange();
    fresh.panel.show();
    fresh.panel.rtfInfoInizializza();
    const test::ViewPixels freshPrompt = test::viewPixels(*fresh.panel.rtfInfo()->viewport());
    EXPECT_EQ(freshPrompt.coloured, 0);
    EXPECT_GT(freshPrompt.white, 20);
}

TEST(SidePanel, LogViewShowsTheColouredLog) {
    Panel p;
    QTextDocument rich1;
    rich1.setPlainText("VITTORIA contro NORDICI");
    // Colours the text through a cursor on the document, before any view is attached, so the green
    // can reach the view only with the document.
    QTextCursor all(&rich1);
    all.select(QTextCursor::Document);
    QTextCharFormat green;
    green.setForeground(QColor(0, 255, 0));
    all.mergeCharFormat(green);
    p.panel.setLog(rich1);
    // Comparing addresses proves that the view shares the document. The view does not own a copy
    // to refresh, which is why the new text set on rich1 below appears without another setLog.
    EXPECT_EQ(p.panel.rtfLog()->document(), &rich1) << "the log itself, not a copy";
    EXPECT_EQ(p.panel.rtfLog()->toPlainText(), "VITTORIA contro NORDICI");
    // The loop would pass on an empty document; the text check just above rules that out.
    for (const QTextCharFormat& f : characterFormats(*p.panel.rtfLog()->document()))
        EXPECT_EQ(rgbOf(f.foreground().color()), 0x00ff00u);
    rich1.setPlainText("the next log");
    EXPECT_EQ(p.panel.rtfLog()->toPlainText(), "the next log");
}

}  // namespace
}  // namespace vrk
