/*
 * Runs the window's load sequence on reports and helper files in a temporary folder, then checks
 * the window, the model and the recorded services. Each test works through a WindowFixture:
 * start() builds the window and runs Form_Load, while reload() sets a new path on that same window
 * and runs Form_Load again. Four outcomes are told apart: no path gives the empty frame, a path
 * that cannot be opened ends the program, a refused report leaves the earlier state, and an
 * accepted one replaces it. Helper files must be in place before the Form_Load that is to read
 * them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include "viewer/DescriptionView.h"

#include "viewer/LogView.h"
#include "viewer/LogWindow.h"
#include "viewer/MapView.h"
#include "viewer/SidePanel.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

// The window goes to the top left of the area that panels leave free, which need not be (0, 0), so
// the tests ask the screen.
QRect availableScreen() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

std::vector<QString> itemsOf(const QComboBox& list) {
    std::vector<QString> items;
    for (int i = 0; i < list.count(); ++i) items.push_back(list.itemText(i));
    return items;
}

// Which report commands are enabled: Actions menu and its five items, "Sav&e as..." in both menus, the
// context menu's report items.
std::vector<bool> reportCommandStates(const MainWindow& w) {
    // Slot 0 is the menu itself, which stays enabled without a report. Slots 1 to 5 are its items,
    // 6 is the File item and 7 to 12 are the context menu, so the index printed on a failure names
    // the command.
    std::vector<bool> states{w.mnuActions()->isEnabled()};
    for (int i = 1; i <= 5; ++i) states.push_back(w.mnuActionsSub(i)->isEnabled());
    states.push_back(w.mnuFileSub(2)->isEnabled());
    for (int i : {2, 4, 5, 6, 7, 8}) states.push_back(w.MenuPopUp(i)->isEnabled());
    return states;
}

TEST(LoadSequence, StartWithoutReportShowsTheEmptyFrameAndDisablesTheReportCommands) {
    WindowFixture f;
    MainWindow& w = f.start(QString());
    // An empty path gives a beep but no message, unlike a path that cannot be opened, which gives
    // both and ends the program.
    EXPECT_EQ(f.services.beeps, 1);
    EXPECT_TRUE(f.services.messages.empty());
    EXPECT_EQ(f.services.programEnds, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.MapLoaded());
    EXPECT_EQ(w.windowTitle(), " VrK");
    EXPECT_EQ(w.pos(), availableScreen().topLeft());
    // 7878 x 4482 twips, the map picture 240 x 199.5 points.
    EXPECT_EQ(w.size(), QSize(526, 299));
    // At 96 dpi a point is 4/3 pixel, so 240 gives 320 and 199.5 gives 266. That equals a 5 x 5
    // grid of 60 x 50 pixel cells plus margins of 20 and 16.
    EXPECT_EQ(w.gamemap()->size(), QSize(320, 266));
    EXPECT_FALSE(w.Command2()->isEnabled());
    EXPECT_FALSE(w.Command4()->isEnabled());
    EXPECT_FALSE(w.Combo1()->isEnabled());
    EXPECT_TRUE(w.Command1()->isEnabled());
    const std::vector<bool> states = reportCommandStates(w);
    EXPECT_TRUE(states[0]) << "the Actions menu opens";
    for (std::size_t i = 1; i < states.size(); ++i) EXPECT_FALSE(states[i]) << i;
}

TEST(LoadSequence, LoadingAReportFillsTheWindowAndEnablesTheReportCommandsForGood) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    // The streamed text is evaluated only when the assertion fails, so front() is never called on
    // an empty list.
    ASSERT_TRUE(f.services.messages.empty()) << f.services.messages.front().text.toStdString();
    EXPECT_EQ(f.services.beeps, 0);
    EXPECT_TRUE(w.MapLoaded());
    EXPECT_EQ(w.model().NCols, 3);
    EXPECT_EQ(w.model().NRows, 2);
    // The player's name is trimmed and put in capitals for the title, while the model keeps "
    // Aldric  " with its spaces. The report line holds 7 before 12, and the title shows them the
    // other way round.
    EXPECT_EQ(w.windowTitle(), " VrK   <<ALDRIC>>   Northern Wars 12 / Turn 7");
    // One entry for each movement in report order, then "All Troops", which is added only when
    // there is more than one movement.
    EXPECT_EQ(itemsOf(*w.Combo1()), (std::vector<QString>{"Guards", "Scouts", "All Troops"}));
    EXPECT_EQ(w.Combo1()->currentIndex(), -1) << "filling the list selects nothing";
    EXPECT_TRUE(w.Command2()->isEnabled());
    EXPECT_TRUE(w.Combo1()->isEnabled());
    EXPECT_EQ(w.frmLogs()->rtfInfo()->toPlainText(),
              "Cliccare su una casella per vedere le informazioni relative.");
    EXPECT_TRUE(w.frmLogs()->rtfLog()->toPlainText().contains("VITTORIA"));
    ASSERT_NE(w.frmInfoLog(), nullptr) << "the first colouring loads the log window";
    EXPECT_FALSE(w.frmInfoLog()->isVisible());
    for (bool enabled : reportCommandStates(w)) EXPECT_TRUE(enabled);

    // A start without a report then a loaded report enables them too, and a later refusal keeps them.
    WindowFixture g;
    MainWindow& v = g.start(QString());
    // reload() keeps the window object, so v stays valid; a second start() would replace the
    // window and leave v dangling.
    g.reload(g.write("r.cli", SmallReport));
    for (bool enabled : reportCommandStates(v)) EXPECT_TRUE(enabled);
    g.reload(g.write("bad.cli", "\"x\",99,2"));
    for (bool enabled : reportCommandStates(v)) EXPECT_TRUE(enabled);
}

TEST(LoadSequence, AReportThatCannotBeOpenedBeepsNamesThePathAndEndsTheProgram) {
    const QString paths[] = {
        "/nonexistent/folder/turn.cli",
        // The command line is taken as it stands: a quoted path keeps its quotes and cannot be opened.
        "\"/nonexistent/folder/turn.cli\"",
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        WindowFixture f;
        f.start(path);
        EXPECT_EQ(f.services.beeps, 1);
        // A missing message has to stop the test here, because the lines below index messages[0].
        ASSERT_EQ(f.services.messages.size(), 1u);
        EXPECT_EQ(f.services.messages[0].icon, PlatformServices::MessageIcon::Critical);
        EXPECT_EQ(f.services.messages[0].text, "Map File :" + path + " Not Found!");
        EXPECT_EQ(f.services.programEnds, 1);
    }
    // A folder is no report either.
    WindowFixture f;
    // The fixture's folder exists, yet it must end the program just as a missing file does.
    f.start(f.dir.path());
    EXPECT_EQ(f.services.programEnds, 1);
}

TEST(LoadSequence, ARefusedReportNamesFileLineAndFaultAndTheWindowKeepsWhatItShowed) {
    // At a first start the window shows the empty frame.
    {
        WindowFixture f;
        const QString path = f.write("broken.cli", "\"VrK\",40,5,0,0,0,0,1,0,0,0\r\n");
        MainWindow& w = f.start(path);
        ASSERT_EQ(f.services.messages.size(), 1u);
        const QString text = f.services.messages[0].text;
        EXPECT_EQ(f.services.messages[0].icon, PlatformServices::MessageIcon::Critical);
        EXPECT_TRUE(text.startsWith("Map File :" + path + "\nline 1: ")) << text.toStdString();
        EXPECT_EQ(f.services.programEnds, 0);
        EXPECT_FALSE(w.MapLoaded());
        EXPECT_EQ(w.windowTitle(), " VrK");
        EXPECT_EQ(w.size(), QSize(526, 299));
        EXPECT_FALSE(w.Command2()->isEnabled());
    }
    // After a report, the report, its map and its list stay.
    {
        WindowFixture f;
        MainWindow& w = f.startWith(SmallReport);
        // A deep copy, so that the later comparison is with the old pixels and not with the live
        // surface itself.
        const QImage before = w.gamemap()->surface().image().copy();
        const QSize size = w.size();
        // Everything fine up to an army of a cell outside the grid.
        std::string broken = SmallReport;
        broken.replace(broken.find("2,5,3,2,"), 8, "2,5,9,2,");
        f.reload(f.write("broken.cli", broken));
        ASSERT_EQ(f.services.messages.size(), 1u);
        EXPECT_TRUE(f.services.messages[0].text.contains("\nline 18: "))
            << f.services.messages[0].text.toStdString();
        EXPECT_TRUE(w.MapLoaded());
        EXPECT_EQ(w.model().NCols, 3);
        EXPECT_EQ(w.model().cell(0, 0).CityName, "Ravenholm");
        EXPECT_EQ(w.windowTitle(), " VrK   <<ALDRIC>>   Northern Wars 12 / Turn 7");
        EXPECT_EQ(w.Combo1()->count(), 3);
        EXPECT_EQ(w.size(), size);
        EXPECT_EQ(w.gamemap()->surface().image(), before);
    }
}

TEST(LoadSequence, AFileFarTooLargeForAReportIsRefusedWithoutReadingItWhole) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    // One byte more than 16 MiB, 16777217 commas. The message check stops at the line break after
    // the path, so the wording of the fault is left open.
    const QString path = f.write("huge.cli", std::string(16 * 1024 * 1024 + 1, ','));
    f.reload(path);
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_TRUE(f.services.messages[0].text.startsWith("Map File :" + path + "\n"));
    EXPECT_EQ(f.services.programEnds, 0);
    EXPECT_EQ(w.model().NCols, 3);
}

TEST(LoadSequence, ReloadResetsTheModelAndLaysTheWindowOutForTheNewGrid) {
    WindowFixture f;
    // The first grid must be larger than the second: cell (10, 10) belongs to player 1 here and
    // lies outside the 3 x 2 grid, so an owner left there would show that the model was not reset.
    MainWindow& w = f.startWith(plainReport(20, 20, "First"));
    w.showMaximized();
    w.frmLogs()->SwitchLogPanel(1);
    f.reload(f.write("second.cli", SmallReport));
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(w.frmLogs()->ShowLog(), 1) << "the side panel keeps showing the game log";
    EXPECT_TRUE(w.frmLogs()->rtfLog()->isVisibleTo(w.frmLogs()));
    EXPECT_EQ(w.pos(), availableScreen().topLeft());
    // At 15 twips a pixel, 6060 gives 404 exactly and 2343.3 gives 156.22, which is rounded up to
    // 157.
    EXPECT_EQ(w.size(), QSize(404, 157));  // 6060 x 2343.3 twips
    EXPECT_EQ(w.model().cell(10, 10).Owner, 0) << "nothing of the first report remains";
    EXPECT_EQ(w.model().Players[1].Name, "  Aldric  ");
    EXPECT_EQ(w.gamemap()->size(), QSize(200, 116));
}

TEST(LoadSequence, ReloadForgetsTheCellUnderThePointer) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    // The pointer has to leave B1 for A1, so that B1 is the cell left last when the reload comes.
    // Entering B1 again below would then bring up a remembered description if the reload kept one.
    w.gamemap_MouseMove(60, 10);  // B1
    w.gamemap_MouseMove(10, 10);  // A1
    ASSERT_TRUE(w.frmLogs()->rtfInfo()->toPlainText().startsWith("[ A,1 ]"));
    f.reload(f.write("second.cli", plainReport(4, 4)));
    EXPECT_EQ(w.CurX(), 0);
    EXPECT_EQ(w.CurY(), 0);
    EXPECT_TRUE(w.rich2().isEmpty());
    EXPECT_EQ(w.frmLogs()->rtfInfo()->toPlainText(),
              "Cliccare su una casella per vedere le informazioni relative.");
    // Entering the cell left last shows the new report's description, never the old one.
    w.gamemap_MouseMove(60, 10);
    EXPECT_TRUE(w.frmLogs()->rtfInfo()->toPlainText().startsWith("[ B,1 ]   SOLO"));
}

TEST(LoadSequence, TextStyleFileSetsTheLogFontAndAMissingOneKeepsTheStyle) {
    WindowFixture f;
    // Written before the window starts, because the style is read during the load.
    f.write("fntclr.vrk", "\"Courier New\",10,#FALSE#,#FALSE#,#FALSE#,#FALSE#,16711680\r\n");
    MainWindow& w = f.startWith(SmallReport);
    EXPECT_EQ(w.Rich1().defaultFont().family(), "Courier New");
    EXPECT_DOUBLE_EQ(w.Rich1().defaultFont().pointSizeF(), 10);
    EXPECT_FALSE(w.Rich1().defaultFont().bold());
    // The window stays open while the file goes, so the second load finds no style file and must
    // keep the font already set.
    QFile::remove(f.dir.filePath("fntclr.vrk"));
    f.reload(f.write("second.cli", plainReport(4, 4)));
    EXPECT_EQ(w.Rich1().defaultFont().family(), "Courier New");
}

TEST(LoadSequence, TroopNamesComeFromTheProgramFolderAndSurviveAReload) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    EXPECT_EQ(w.model().TroopNames[5], "Archers");
    // The names file numbers its lines from 1 to 7, so entry 0 does not come from it.
    EXPECT_EQ(w.model().TroopNames[0], "Leader");
    // A shorter names file refills its own lines and leaves the others.
    f.write("Tipi_truppe.vrk", "1,\"Peasants\"\r\n");
    // write() replaced the whole names file, so this load reads entry 1 alone; entry 5 can only be
    // left from the first load.
    f.reload(f.write("second.cli", plainReport(4, 4)));
    EXPECT_EQ(w.model().TroopNames[1], "Peasants");
    EXPECT_EQ(w.model().TroopNames[5], "Archers");
}

}  // namespace
}  // namespace vrk::test
