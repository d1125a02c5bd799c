/*
 * Checks the main window's commands from the places that offer them: menu bar, context menu,
 * toolbar, side panel and close box. Some tests send real mouse events or trigger menu actions,
 * while others call the click handlers directly with an item number, which also reaches separators
 * and numbers outside the menu. Item numbers count from 1 throughout. The outcome is read from
 * widget states, map pixels and the fixture's recording services. A window obtained from the
 * fixture stays the same object across a reload, so references to it remain usable while the
 * fixture lives.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <span>

#include "viewer/LogView.h"
#include "viewer/LogWindow.h"
#include "viewer/MapView.h"
#include "viewer/Menus.h"
#include "viewer/SidePanel.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

struct Item {
    const char* caption;
    bool enabled;
};

// Compares a menu with its expected entries, position by position. The sizes are asserted first
// because the loop indexes both lists with one counter. That assertion leaves only this helper, so
// the calling test goes on to its next menu.
void expectItems(const QMenu* menu, const QString& arrayName, std::span<const Item> expected) {
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size())) << arrayName.toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << arrayName.toStdString() << " item " << i + 1);
        const QAction* a = actions[static_cast<qsizetype>(i)];
        // The list index counts from 0 and the name from 1: the first File entry is mnuFileSub_1.
        EXPECT_EQ(a->objectName(), QStringLiteral("%1_%2").arg(arrayName).arg(i + 1));
        if (QString(expected[i].caption) == "-")
            EXPECT_TRUE(a->isSeparator());
        else
            EXPECT_EQ(a->text(), expected[i].caption);
        // Separators pass through these checks too, which is why their expected entries say
        // enabled.
        EXPECT_EQ(a->isEnabled(), expected[i].enabled);
        EXPECT_TRUE(a->shortcut().isEmpty());
        EXPECT_FALSE(a->isCheckable());
    }
}

TEST(WindowCommands, MenusHoldTheirItemsInOrderWithTheirStatesAtStart) {
    WindowFixture f;
    // Built directly and given no report, so the items still have their first states: those that
    // need a map, such as Redraw, are disabled.
    MainWindow w(QString(), f.dir.path(), f.services);
    const QList<QAction*> bar = w.menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), "&File");
    EXPECT_EQ(bar[1]->text(), "&Actions");
    EXPECT_EQ(bar[2]->text(), "&Help");
    // The Actions title itself stays enabled although its five items are all disabled.
    EXPECT_TRUE(bar[1]->isEnabled());

    const Item file[] = {{"&Open...", true}, {"Sav&e as...", false}, {"-", true}, {"E&xit", true}};
    const Item actions[] = {{"&Redraw Game Map", false},
                            {"Show &Movements", false},
                            {"Show &Battles", false},
                            {"Show &Log Info", false},
                            {"Show &Defense Factor", false}};
    const Item help[] = {{"&Icon Info ...", true},
                         {"&About VRK...", true},
                         {"VRK &Help", true},
                         {"VRK Help &(Italiano)", true},
                         {"VRK Tutorial", true}};
    const Item popup[] = {{"&Open...", true},
                          {"Sav&e as...", false},
                          {"-", true},
                          {"Redraw GameMap", false},
                          {"Show &Moviments", false},
                          {"Show &Battles", false},
                          {"Show &Log Info", false},
                          {"Show &Defense Factor", false},
                          {"-", true},
                          {"Internet Short-Cut", true},
                          {"&About VRK", true},
                          {"-", true},
                          {"&Cancel", true}};
    expectItems(w.mnuFile(), "mnuFileSub", file);
    expectItems(w.mnuActions(), "mnuActionsSub", actions);
    expectItems(w.PopUpHelp(), "MenuPopUpHelp", help);
    expectItems(w.PopUp(), "MenuPopUp", popup);
    // The default entry and the bold font are checked separately. The File menu's own Open item
    // must stay plain.
    EXPECT_EQ(w.PopUp()->defaultAction(), w.MenuPopUp(1));
    EXPECT_TRUE(w.MenuPopUp(1)->font().bold());
    EXPECT_FALSE(w.mnuFileSub(1)->font().bold());
}

TEST(WindowCommands, ToolbarButtonsCarryTheirTooltips) {
    WindowFixture f;
    MainWindow w(QString(), f.dir.path(), f.services);
    const std::pair<QWidget*, const char*> tips[] = {
        {w.Command1(), "Open Map File"},       {w.Command4(), "Save Map File"},
        {w.Combo1(), "Show Troops Movement"},  {w.Command2(), "Redraw Map"},
        {w.Command5(), "Bring on Top/Bottom"}, {w.Command3(), "Show Help"},
    };
    for (auto [control, tip] : tips) {
        EXPECT_EQ(control->toolTip(), tip);
        // With no report loaded the toolbar still has its Save button enabled, unlike the Save
        // item in the menus.
        EXPECT_TRUE(control->isEnabled()) << tip;
    }
}

TEST(WindowCommands, EveryRedrawEntryRedrawsTheMap) {
    WindowFixture f;
    MainWindow& w = f.startWith(plainReport(4, 4));
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"toolbar button", [&] { QTest::mouseClick(w.Command2(), Qt::LeftButton); }},
        {"Actions menu", [&] { w.mnuActionsSub(1)->trigger(); }},
        {"context menu", [&] { w.MenuPopUp(4)->trigger(); }},
    };
    for (const auto& [name, run] : entries) {
        SCOPED_TRACE(name);
        // Something drawn over a cell, as an overlay would; a redraw paints the tile over it.
        MapSurface& surface = w.gamemap()->surface();
        // The box is given in points, at 4/3 pixel each: it covers about 67 to 80 across and 13 to
        // 27 down, so pixel (73, 20) lies near its middle. It is drawn anew for each entry because
        // the previous redraw wiped it.
        surface.drawBox(50, 10, 60, 20, qRgb(255, 0, 255), true);
        // Without this check the test would pass even if the box had missed the pixel.
        ASSERT_EQ(surface.image().pixel(73, 20), qRgb(255, 0, 255));
        run();
        EXPECT_NE(surface.image().pixel(73, 20), qRgb(255, 0, 255));
    }
}

TEST(WindowCommands, ShowLogInfoOpensTheLogWindowAndOpensItAgainAfterItWasClosed) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    for (QAction* entry : {w.mnuActionsSub(4), w.MenuPopUp(7)}) {
        SCOPED_TRACE(entry->objectName().toStdString());
        entry->trigger();
        // A QPointer turns null when its window is destroyed, which lets the check after closing
        // tell a deleted window from a hidden one.
        QPointer<LogWindow> log = w.frmInfoLog();
        ASSERT_TRUE(log);
        EXPECT_TRUE(log->isVisible());
        EXPECT_TRUE(log->rtfInfo()->toPlainText().contains("SCONFITTA"));
        log->close();
        // No event loop runs here, so the pending deletion has to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(log);
    }
    // The loop reopened the window after a close that followed the Actions entry; this does it
    // after one that followed the context menu.
    w.mnuActionsSub(4)->trigger();
    ASSERT_TRUE(w.frmInfoLog());
    EXPECT_TRUE(w.frmInfoLog()->isVisible());
}

TEST(WindowCommands, ThePanelsLogButtonShowsTheLogWindowOnlyWithAReport) {
    WindowFixture f;
    MainWindow& w = f.start(QString());
    auto* preview = w.frmLogs()->findChild<QLabel*>("imgBtnPreview");
    ASSERT_NE(preview, nullptr);
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(w.frmInfoLog(), nullptr) << "nothing before a report";
    f.reload(f.write("report.cli", SmallReport));
    ASSERT_NE(w.frmInfoLog(), nullptr);
    // Loading a report creates the log window but leaves it hidden, so the click below is what
    // shows it.
    ASSERT_FALSE(w.frmInfoLog()->isVisible());
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_NE(w.frmInfoLog(), nullptr);
    EXPECT_TRUE(w.frmInfoLog()->isVisible());
}

TEST(WindowCommands, ShowHelpDropsTheHelpMenuOnAnyButtonButNotOnAClick) {
    WindowFixture f;
    MainWindow& w = f.start(QString());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        QTest::mousePress(w.Command3(), button);
        ASSERT_TRUE(w.PopUpHelp()->isVisible());
        EXPECT_EQ(w.PopUpHelp()->pos(), w.Command3()->mapToGlobal(QPoint(0, w.Command3()->height())));
        EXPECT_EQ(w.PopUpHelp()->activeAction(), nullptr);
        // Hidden again so that the next mouse button has to open the menu itself.
        w.PopUpHelp()->hide();
        QTest::mouseRelease(w.Command3(), button);
    }
    // From the keyboard the button is only clicked: nothing drops down.
    w.Command3()->click();
    // click() emits the button's signals without any mouse event, so the menu must hang on the
    // mouse press and not on those signals.
    EXPECT_FALSE(w.PopUpHelp()->isVisible());
}

TEST(WindowCommands, RightButtonOpensTheContextMenuWithOrWithoutAReportOtherButtonsDoNothing) {
    for (bool withReport : {false, true}) {
        SCOPED_TRACE(withReport ? "with a report" : "without a report");
        WindowFixture f;
        MainWindow& w = withReport ? f.startWith(SmallReport) : f.start(QString());
        QTest::mousePress(w.gamemap(), Qt::MiddleButton, {}, QPoint(20, 20));
        EXPECT_FALSE(w.PopUp()->isVisible());
        QTest::mouseRelease(w.gamemap(), Qt::MiddleButton, {}, QPoint(20, 20));
        // The handler gets both button flags in one value, so testing only whether the right flag
        // is set would open the menu here.
        w.gamemap_MouseDown(MapView::LeftButton | MapView::RightButton, 10, 10, QPointF(20, 20));
        EXPECT_FALSE(w.PopUp()->isVisible()) << "both buttons at once";
        QTest::mousePress(w.gamemap(), Qt::RightButton, {}, QPoint(20, 20));
        ASSERT_TRUE(w.PopUp()->isVisible());
        EXPECT_EQ(w.PopUp()->pos(), w.gamemap()->mapToGlobal(QPoint(20, 20)));
        // Item 4 is Redraw, which needs a map; the menu opens either way.
        EXPECT_EQ(w.MenuPopUp(4)->isEnabled(), withReport);
        w.PopUp()->hide();
    }
}

TEST(WindowCommands, CancelAndSeparatorsDoNothing) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    const QString title = w.windowTitle();
    // Of the 13 context items, 3, 9 and 12 are separators and 13 is Cancel, while 0 and 14 lie
    // just outside the range. The File menu has 4 items, so below 3 is its separator and 0 and 5
    // are outside.
    for (int index : {3, 9, 12, 13, 0, 14}) w.MenuPopUp_Click(index);
    for (int index : {3, 0, 5}) w.mnuFileSub_Click(index);
    EXPECT_EQ(f.services.programEnds, 0);
    // The log window may exist hidden after a load, so a missing window and a hidden one both
    // count as not shown.
    EXPECT_EQ(w.frmInfoLog() ? w.frmInfoLog()->isVisible() : false, false);
    EXPECT_EQ(w.windowTitle(), title);
}

TEST(WindowCommands, ExitAndTheCloseBoxEndTheProgram) {
    {
        WindowFixture f;
        MainWindow& w = f.startWith(SmallReport);
        w.mnuFileSub(4)->trigger();
        EXPECT_EQ(f.services.programEnds, 1);
        EXPECT_TRUE(f.services.messages.empty()) << "nothing is asked";
    }
    {
        // A fresh fixture starts the count of program ends from zero again.
        WindowFixture f;
        MainWindow& w = f.start(QString());
        w.close();
        EXPECT_EQ(f.services.programEnds, 1);
    }
}

TEST(WindowCommands, BringOnTopTogglesTheModeAndTheWindowFollowsIt) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    EXPECT_EQ(w.TopMostMode(), -2);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QTest::mouseClick(w.Command5(), Qt::LeftButton);
    EXPECT_EQ(w.TopMostMode(), -1);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window when setWindowFlags is called on it, so it has to be shown again after the
    // change.
    EXPECT_TRUE(w.isVisible());
    w.Command5_Click();
    EXPECT_EQ(w.TopMostMode(), -2);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Every load starts from the mode that lets other windows cover this one.
    w.Command5_Click();
    // The third toggle has left the mode at -1, so the -2 expected next can come only from the
    // load.
    f.reload(f.write("second.cli", plainReport(4, 4)));
    EXPECT_EQ(w.TopMostMode(), -2);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

}  // namespace
}  // namespace vrk::test
