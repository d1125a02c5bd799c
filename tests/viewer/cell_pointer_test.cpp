/*
 * Drives the main window with synthetic mouse moves over the map and checks what the log window
 * then shows: the description of the cell and the relation and battle boxes. Each test starts its
 * own window through WindowFixture, mostly with SmallReport, and sends moves given in points of
 * the map picture. The window reacts to entering a cell, not to each move, so the order of moves
 * within a test matters. The last two tests cover positions outside the picture and a window
 * without a report.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>
#include "viewer/DescriptionView.h"

#include "viewer/MapView.h"
#include "viewer/SidePanel.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

// The pointer at (x, y) points of the map picture, as the mouse delivers it.
void pointAt(MainWindow& w, double x, double y, Qt::MouseButtons held = Qt::NoButton) {
    // Turns points into pixels at 96 to 72, so a cell of 45 by 37.5 points is 60 by 50 pixels.
    const QPointF at(x * 4 / 3, y * 4 / 3);
    QMouseEvent move(QEvent::MouseMove, at, w.gamemap()->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    // sendEvent delivers the move before it returns, so a test can check the result at once
    // without running an event loop.
    QApplication::sendEvent(w.gamemap(), &move);
}
// The middle of cell (col, row).
void pointAtCell(MainWindow& w, int col, int row) {
    // The offset of 20 points lies near the middle of a cell, whose exact centre is 22.5 by 18.75,
    // and well clear of its edges.
    pointAt(w, 45 * col + 20, 37.5 * row + 20);
}

QString shown(const MainWindow& w) {
    return w.frmLogs()->rtfInfo()->toPlainText();
}
QRgb back(const QLabel* label) {
    // The mask drops the alpha byte, so colours compare as plain 0xRRGGBB.
    return label->palette().color(label->backgroundRole()).rgb() & 0xffffff;
}

const QString Prompt = "Cliccare su una casella per vedere le informazioni relative.";

const QString FullCellA1 =
    "[ A,1 ]   (2)   ALDRIC\n"
    "\n"
    "owns about:  1 territories\n"
    "1 cities and 1 mines\n"
    "\n"
    "Ravenholm\n"
    "  population:250 (40)\n"
    "  level:2  tax:10%\n"
    "\n"
    "Total BR 35\n"
    "Total soldiers 120 divided in:\n"
    "100 Archers of Aldric (4 mp)\n";

// The label counts from A and 1, so C,2 is cell (2, 1) in the zero-based calls. The 1 and 39
// members add up to the army's 40.
const QString ArmyWithMembersC2 =
    "[ C,2 ]   BERTRAND\n"
    "\n"
    "owns about:  2 territories\n"
    "0 cities and 0 mines\n"
    "\n"
    "Total BR 12\n"
    "Total soldiers 40 divided in:\n"
    "40 of Bertrand (3 mp)\n"
    "     1 Leader\n"
    "     39 Pikemen\n";

TEST(CellPointer, EnteringACellShowsItsDescriptionAndItsBoxes) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    QLabel* relation = w.frmLogs()->lblStato();
    QLabel* battle = w.frmLogs()->lblBattaglia();
    struct Case {
        int col, row;
        QString text;
        QRgb relationBack;
        QString relationCaption;
        bool battleShown;
        QString battleCaption;
    };
    // Cell (0, 0) must not come first: the first move into it after the start changes nothing, so
    // its row would find the prompt instead of the description.
    const Case cases[] = {
        {2, 1, ArmyWithMembersC2, 0xff0000, "War", true, "Defeat"},
        {0, 0, FullCellA1, 0xffffff, "Owner", true, "Victory"},
        // Nobody's cell: its label alone, a black relation box without text, no battle box.
        {0, 1, "[ A,2 ]   ", 0x000000, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.col << "," << c.row);
        pointAtCell(w, c.col, c.row);
        EXPECT_EQ(w.CurX(), c.col);
        EXPECT_EQ(w.CurY(), c.row);
        EXPECT_EQ(shown(w), c.text);
        EXPECT_EQ(back(relation), c.relationBack);
        EXPECT_EQ(relation->text(), c.relationCaption);
        // isVisibleTo tells whether the box would show along with the log window, so the check
        // does not depend on that window being on screen.
        EXPECT_EQ(battle->isVisibleTo(w.frmLogs()), c.battleShown);
        if (c.battleShown) {
            EXPECT_EQ(battle->text(), c.battleCaption);
        }
    }
}

TEST(CellPointer, TheRelationBoxFollowsTheCellsOwnerNotTheOwnerOfItsLargestArmy) {
    // Player 1's army of 100 stands in C2, player 2's cell, beside player 2's army of 40.
    std::string report = SmallReport;
    const std::string army1 = "1,3,1,1,1,100,5,0,4\r\n";
    const std::size_t at = report.find(army1);
    // Checked first, because replace with npos as its position would throw instead of failing with
    // a clear message.
    ASSERT_NE(at, std::string::npos);
    // The third and fourth fields are the column and row counted from 1, so 3,2 moves the army to
    // cell (2, 1).
    report.replace(at, army1.size(), "1,3,3,2,1,100,5,0,4\r\n");
    WindowFixture f;
    MainWindow& w = f.startWith(report);
    const CellRecord& c2 = w.model().cell(2, 1);
    ASSERT_EQ(c2.Owner, 2);
    // Owner and TopOwner have to differ here, or the check below could not tell which of them the
    // box follows.
    ASSERT_EQ(c2.TopOwner, 1);
    pointAtCell(w, 2, 1);
    EXPECT_EQ(w.frmLogs()->lblStato()->text(), "War");
    EXPECT_EQ(back(w.frmLogs()->lblStato()), 0xff0000u);
}

TEST(CellPointer, TheFirstMoveIntoTheTopLeftCellChangesNothing) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    pointAtCell(w, 0, 0);
    EXPECT_EQ(shown(w), Prompt);
    // The top-left cell counts as the current one from the start, so the pointer has to leave it
    // before coming back is an entry.
    pointAtCell(w, 1, 0);
    pointAtCell(w, 0, 0);
    EXPECT_EQ(shown(w), FullCellA1);
}

TEST(CellPointer, MovingWithinTheCellEnteredLastChangesNothing) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    pointAtCell(w, 2, 1);
    // Emptied by hand, so that a description written again would show up as text.
    w.frmLogs()->rtfInfo()->clear();
    // Cell (2, 1) spans 90 to 135 points across and 37.5 to 75 down. The two moves, to (91, 38.5)
    // and (134.5, 74.5), stay just inside opposite corners.
    pointAt(w, 45 * 2 + 1, 37.5 + 1);
    pointAt(w, 45 * 3 - 0.5, 75 - 0.5);
    EXPECT_TRUE(shown(w).isEmpty());
}

TEST(CellPointer, TheLabelMarginKeepsTheLastTextAndShowsAnEmptyRecordsBoxes) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    pointAtCell(w, 2, 1);
    ASSERT_EQ(shown(w), ArmyWithMembersC2);
    // The three columns end at 135 points, so 140 falls in column 3, which has no cell on the map.
    pointAt(w, 135 + 5, 37.5 + 20);  // right of the last column
    EXPECT_EQ(w.CurX(), 3);
    EXPECT_EQ(shown(w), ArmyWithMembersC2);
    EXPECT_EQ(back(w.frmLogs()->lblStato()), 0x000000u);
    EXPECT_EQ(w.frmLogs()->lblStato()->text(), "");
    EXPECT_FALSE(w.frmLogs()->lblBattaglia()->isVisibleTo(w.frmLogs()));
    // Back in the cell described last: its boxes again, its text not built anew (the hidden box, made
    // from the text, stays as it was).
    const int revision = w.rich2().revision();
    pointAtCell(w, 2, 1);
    EXPECT_EQ(shown(w), ArmyWithMembersC2);
    // The text would read the same if it were built again; an unchanged revision shows that the
    // document was not edited at all.
    EXPECT_EQ(w.rich2().revision(), revision);
    EXPECT_EQ(w.rich2().toPlainText(), ArmyWithMembersC2);
    EXPECT_EQ(w.frmLogs()->lblStato()->text(), "War");
    EXPECT_TRUE(w.frmLogs()->lblBattaglia()->isVisibleTo(w.frmLogs()));
}

TEST(CellPointer, PositionsOutsideThePictureAreSafe) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    // Sets a current cell other than (0, 0), so that a position wrongly clamped or rounded to the
    // first row or column would be noticed.
    pointAtCell(w, 2, 1);
    // Dragging past the picture's left or top edge, or beyond any cell: nothing changes.
    for (auto [x, y] : {std::pair{-10.0, 20.0}, {20.0, -0.5}, {45.0 * 300, 20.0}, {20.0, 37.5 * 256}}) {
        // The held button matches a real drag, during which a widget keeps receiving moves from
        // beyond its edges. At -0.5 points, rounding towards zero would give row 0 instead of no
        // cell.
        pointAt(w, x, y, Qt::LeftButton);
        EXPECT_EQ(w.CurX(), 2);
        EXPECT_EQ(w.CurY(), 1);
        EXPECT_EQ(shown(w), ArmyWithMembersC2);
    }
    // Far right of the map, still a cell the pointer can name: an empty record.
    pointAt(w, 45 * 200 + 1, 37.5 * 40 + 1, Qt::LeftButton);
    // Columns 300 and row 256 were ignored above, but column 200 and row 40 are accepted although
    // the map is far smaller. The boxes then go empty and the last description stays.
    EXPECT_EQ(w.CurX(), 200);
    EXPECT_EQ(w.CurY(), 40);
    EXPECT_EQ(w.frmLogs()->lblStato()->text(), "");
    EXPECT_EQ(shown(w), ArmyWithMembersC2);
}

TEST(CellPointer, WithoutAReportThePointerOnlyEnablesTheScrollBars) {
    WindowFixture f;
    MainWindow& w = f.start(QString());
    // Disabled first, so that the enabled state checked below can only come from the pointer move.
    w.VScroll1()->setEnabled(false);
    w.HScroll1()->setEnabled(false);
    pointAtCell(w, 2, 2);
    EXPECT_TRUE(w.VScroll1()->isEnabled());
    EXPECT_TRUE(w.HScroll1()->isEnabled());
    // The move pointed at column 2, so 0 shows that no cell was entered.
    EXPECT_EQ(w.CurX(), 0);
    EXPECT_TRUE(shown(w).isEmpty());
}

}  // namespace
}  // namespace vrk::test
