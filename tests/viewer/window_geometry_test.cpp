#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include "viewer/DescriptionView.h"

#include "mapdraw/MapSurface.h"
#include "viewer/LogView.h"
#include "viewer/MapView.h"
#include "viewer/SidePanel.h"
#include "viewer/WindowLayout.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

int px(double points) {
    return MapSurface::toPixel(points);
}

void moveOver(QWidget* widget, QPoint at = {2, 2}) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Position of a control among its siblings, front-most last.
int stackIndex(const QWidget* w) {
    return static_cast<int>(w->parentWidget()->children().indexOf(w));
}

// The toolbar row and the side panel must stand where the layout put the panel for the window's final width.
void expectPanelLaidOutFor(const MainWindow& w) {
    const double width = w.width() * 15.0;
    const double full = w.limits().FullMapFormWidth;
    const double panelWidth = width < full ? 140 : (width - 20.2 * w.gamemap()->widthPt()) / 20.2;
    EXPECT_NEAR(w.Rich1Width(), panelWidth, 1e-9);
    EXPECT_NEAR(w.Rich1Left(), width / 20.1 - panelWidth, 1e-9);
    const int left = px(w.Rich1Left());
    EXPECT_EQ(w.Command1()->geometry(), QRect(left, 0, px(w.Rich1Left() + 14.5) - left, 19));
    // Left to right without gaps: Open, Save, the movement list, Redraw, Bring on Top, Help.
    const std::pair<const QWidget*, double> row[] = {{w.Command4(), 14.5},
                                                     {w.Combo1(), 29},
                                                     {w.Command2(), 29 + 66.6},
                                                     {w.Command5(), 43.5 + 66.6},
                                                     {w.Command3(), 58 + 66.6}};
    for (const auto& [control, offset] : row) {
        EXPECT_EQ(control->x(), px(w.Rich1Left() + offset)) << control->objectName().toStdString();
        EXPECT_EQ(control->y(), 0) << control->objectName().toStdString();
    }
    EXPECT_EQ(w.frmLogs()->geometry().left(), left);
    EXPECT_EQ(w.frmLogs()->geometry().top(), px(14.4));
    EXPECT_NEAR(w.frmLogs()->geometry().right() + 1, w.width(), 1);
    // The panel ends at the client area's bottom, below the toolbar row, so that the lower header and its
    // two buttons stay inside the window.
    const QRect client = w.centralWidget()->rect();
    EXPECT_NEAR(w.frmLogs()->geometry().bottom() + 1, client.height(), 1);
    for (const char* name : {"Label1_1", "imgBtnLog", "imgBtnPreview"}) {
        const QWidget* control = w.frmLogs()->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        const QRect place(control->mapTo(w.centralWidget(), QPoint(0, 0)), control->size());
        EXPECT_FALSE(place.isEmpty()) << name;
        EXPECT_TRUE(client.contains(place)) << name;
    }
}

TEST(WindowGeometry, AFiveByFiveReportFitsWithAWidenedSidePanelAndNoBars) {
    WindowFixture f;
    MainWindow& w = f.startWith(plainReport(5, 5));
    EXPECT_EQ(w.size(), QSize(526, 317));  // 7878 x 4741.2 twips
    EXPECT_EQ(w.gamemap()->size(), QSize(320, 266));
    EXPECT_FLOAT_EQ(static_cast<float>(w.cellGeometry().ScaleCellW), 45);
    EXPECT_FLOAT_EQ(static_cast<float>(w.cellGeometry().ScaleCellH), 37.5);
    EXPECT_GT(w.Rich1Width(), 150);  // at full width: 150 points and the pixel it was rounded up by
    expectPanelLaidOutFor(w);
    EXPECT_FALSE(w.VScroll1()->isVisible());
    EXPECT_FALSE(w.HScroll1()->isVisible());
    EXPECT_FALSE(w.Frame1()->isVisible());

    // Narrower than the full width the panel keeps its 140 points.
    w.resize(500, 317);
    EXPECT_DOUBLE_EQ(w.Rich1Width(), 140);
    expectPanelLaidOutFor(w);
}

TEST(WindowGeometry, WithoutAReportNoBarEverShows) {
    WindowFixture f;
    MainWindow& w = f.start(QString());
    w.resize(380, 130);
    EXPECT_FALSE(w.VScroll1()->isVisible());
    EXPECT_FALSE(w.HScroll1()->isVisible());
    expectPanelLaidOutFor(w);
}

TEST(WindowGeometry, AMapLargerThanTheScreenGetsBothBarsAndTheCornerBox) {
    WindowFixture f;
    MainWindow& w = f.startWith(plainReport(32, 32));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(screen.width() * 15, 32421) << "the test needs a screen narrower than the map";
    EXPECT_EQ(w.size(), QSize(std::min(screen.width(), 2162), std::min(screen.height(), 1589)));
    // Grid, margin and room for the horizontal bar.
    EXPECT_EQ(w.gamemap()->size(), QSize(px(1455), px(1224.75)));

    const double cw = w.clientWidthPt(), ch = w.clientHeightPt();
    ASSERT_TRUE(w.VScroll1()->isVisible());
    ASSERT_TRUE(w.HScroll1()->isVisible());
    ASSERT_TRUE(w.Frame1()->isVisible());
    EXPECT_EQ(w.VScroll1()->minimum(), 0);
    EXPECT_EQ(w.VScroll1()->maximum(), roundHalfEven((1224.75 - ch) / 37.5 + 1));
    EXPECT_EQ(w.HScroll1()->maximum(), roundHalfEven((1455 - w.Rich1Left()) / 45 + 1));
    EXPECT_EQ(w.VScroll1()->value(), 0);
    // The bars end at the side panel's left edge, which lies left of the visible map width + 4 points here.
    const double barsEnd = std::min(cw - 140 + 4, w.Rich1Left());
    ASSERT_LT(w.Rich1Left(), cw - 140 + 4);
    const double vLeft = barsEnd - 12.75;
    EXPECT_EQ(w.VScroll1()->geometry(), QRect(px(vLeft), 0, px(vLeft + 12.75) - px(vLeft), px(ch - 12.75)));
    EXPECT_EQ(w.HScroll1()->geometry(),
              QRect(0, px(ch - 12.75), px(barsEnd - 12.75), px(ch) - px(ch - 12.75)));
    EXPECT_LE(w.VScroll1()->geometry().right(), w.frmLogs()->geometry().left());
    EXPECT_LE(w.VScroll1()->geometry().right(), w.Command1()->geometry().left());
    EXPECT_EQ(w.Frame1()->geometry().topLeft(), QPoint(px(vLeft), px(ch - 12.75)));
    // The panel first, then the vertical bar, the horizontal bar and the corner box in front of it.
    EXPECT_LT(stackIndex(w.frmLogs()), stackIndex(w.VScroll1()));
    EXPECT_LT(stackIndex(w.VScroll1()), stackIndex(w.HScroll1()));
    EXPECT_LT(stackIndex(w.HScroll1()), stackIndex(w.Frame1()));
}

TEST(WindowGeometry, DraggingBelowTheMinimumSnapsBackAndTheLayoutIsTheOneOfTheFinalSize) {
    WindowFixture f;
    MainWindow& w = f.startWith(plainReport(5, 5));
    w.resize(100, 50);
    EXPECT_EQ(w.size(), QSize(371, 125));  // 5555 x 1861.5 twips
    expectPanelLaidOutFor(w);
    w.resize(600, 60);
    EXPECT_EQ(w.size(), QSize(600, 125));
    expectPanelLaidOutFor(w);
    // With a report, the bars too belong to the final size.
    EXPECT_TRUE(w.VScroll1()->isVisible());
    EXPECT_EQ(w.VScroll1()->height(), px(w.clientHeightPt()));
}

TEST(WindowGeometry, ScrollBarsMoveTheMapCellByCellAndAResizeScrollsHome) {
    WindowFixture f;
    MainWindow& w = f.startWith(plainReport(32, 32));
    w.HScroll1()->setValue(3);
    w.VScroll1()->setValue(2);
    EXPECT_EQ(w.gamemap()->pos(), QPoint(-180, -100));
    EXPECT_EQ(w.focusWidget(), w.gamemap()) << "the vertical bar hands the focus to the map";
    w.HScroll1()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(w.gamemap()->x(), -240);
    w.VScroll1()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(w.gamemap()->y(), -200);

    w.resize(w.width() - 1, w.height());
    EXPECT_EQ(w.HScroll1()->value(), 0);
    EXPECT_EQ(w.VScroll1()->value(), 0);
    EXPECT_EQ(w.gamemap()->pos(), QPoint(0, 0));
}

TEST(WindowGeometry, MinimisingLeavesTheLayoutAloneAndRestoringScrollsHome) {
    WindowFixture f;
    MainWindow& w = f.startWith(plainReport(32, 32));
    w.HScroll1()->setValue(3);
    w.showMinimized();
    w.Form_Resize();
    EXPECT_EQ(w.HScroll1()->value(), 3);
    EXPECT_EQ(w.gamemap()->x(), -180);
    w.showNormal();
    w.Form_Resize();
    EXPECT_EQ(w.HScroll1()->value(), 0);
    EXPECT_EQ(w.gamemap()->x(), 0);
}

TEST(WindowGeometry, PointerOverThePanelDisablesTheVerticalBarUntilItPassesOverTheMapOrTheWindow) {
    WindowFixture f;
    MainWindow& w = f.startWith(plainReport(32, 32));
    w.HScroll1()->setEnabled(false);
    moveOver(w.frmLogs()->rtfLog()->viewport());
    EXPECT_FALSE(w.VScroll1()->isEnabled());
    EXPECT_FALSE(w.HScroll1()->isEnabled()) << "the horizontal bar keeps its state";
    moveOver(w.VScroll1());
    EXPECT_FALSE(w.VScroll1()->isEnabled()) << "the bar itself changes nothing";
    moveOver(w.gamemap(), {30, 30});
    EXPECT_TRUE(w.VScroll1()->isEnabled());
    EXPECT_TRUE(w.HScroll1()->isEnabled());

    moveOver(w.frmLogs()->rtfInfo()->viewport());
    EXPECT_FALSE(w.VScroll1()->isEnabled());
    EXPECT_GT(stackIndex(w.frmLogs()), stackIndex(w.Frame1())) << "the cell view raises the panel";
    // The bare window: below the toolbar row, left of the panel, under the map's right end.
    w.gamemap()->hide();
    moveOver(w.centralWidget(), {10, 10});
    EXPECT_TRUE(w.VScroll1()->isEnabled());
}

}  // namespace
}  // namespace vrk::test
