// The inspector as the map's left button opens it in a running window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include "ToolWindowChecks.h"
#include "viewer/DescriptionView.h"

#include "mapdraw/Cp1252.h"
#include "model/CellDescription.h"
#include "tools/reportgen/ReportGenerator.h"
#include "viewer/InfoWindow.h"
#include "viewer/MapView.h"
#include "viewer/SidePanel.h"
#include "viewer/SystemColors.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

// Cells are 45 by 37.5 units apart, and 20 units in from the corner lies inside one; 4/3 turns
// units into pixels. Column 2, row 1 gives (110, 57.5) units, or about (146.7, 76.7) pixels.
// Columns and rows count from 0 here, while captions count rows from 1.
void pointAtCell(MainWindow& w, int col, int row) {
    const QPointF at((45 * col + 20) * 4.0 / 3, (37.5 * row + 20) * 4.0 / 3);
    QMouseEvent move(QEvent::MouseMove, at, w.gamemap()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Delivered synchronously, so what the move changes is in place when the function returns.
    QApplication::sendEvent(w.gamemap(), &move);
}
void click(MainWindow& w, Qt::MouseButton button, int col, int row) {
    // The move has to come first, as with a real mouse: the inspector shows the text that was
    // built for the cell under the pointer. The click position is cut to whole pixels, (146, 76)
    // for column 2, row 1, which stays in the same cell as the move.
    pointAtCell(w, col, row);
    QTest::mouseClick(w.gamemap(), button, {}, QPoint((45 * col + 20) * 4 / 3, (37.5 * row + 20) * 4 / 3));
}
void closeAndDelete(QWidget* window) {
    window->close();
    // Runs the pending deferred deletion now, without returning to an event loop. Afterwards the
    // window is gone, so the caller's raw pointer must not be used again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString shownText(const DescriptionView& view) {
    return view.toPlainText();
}
// The expected text straight from the model. The model's text is in code page 1252 with CR LF line
// ends, while the views report a bare LF, so both are converted before comparing.
QString modelDescription(const MainWindow& w, int col, int row) {
    QString text = fromCp1252(describeCell(w.model(), col, row));
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
QRgb back(const QLabel* label) {
    // Drops the alpha byte, which QColor::rgb() sets to 0xff, so that plain 0xRRGGBB values can be
    // compared.
    return backColor(*label).rgb() & 0xffffff;
}

// Follows one inspector through its life: opened, moved, refilled, left alone by a reload, closed
// and opened again.
TEST(InspectorWindow, LeftClickOpensItRefillsItInPlaceAndOpensItAgainAfterClosing) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    ASSERT_EQ(w.frmInfo(), nullptr);

    click(w, Qt::LeftButton, 2, 1);
    InfoWindow* inspector = w.frmInfo();
    ASSERT_NE(inspector, nullptr);
    EXPECT_TRUE(inspector->isVisible());
    EXPECT_EQ(inspector->windowTitle(), "[ C,2 ]   ");
    EXPECT_EQ(inspector->size(), QSize(183, 405));
    EXPECT_TRUE(atScreenBottomLeft(*inspector));
    EXPECT_EQ(shownText(*inspector->rtfInfo()), modelDescription(w, 2, 1));

    // Moved and resized by the user, then refilled by a click on another cell: the same window, where the
    // user left it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(inspector));
    inspector->setGeometry(320, 140, 260, 300);
    // Reads the geometry back instead of repeating the numbers, as the window system may not grant
    // exactly what was asked.
    const QRect moved = inspector->geometry();
    click(w, Qt::LeftButton, 0, 0);
    EXPECT_EQ(w.frmInfo(), inspector);
    EXPECT_EQ(inspector->geometry(), moved);
    EXPECT_EQ(inspector->windowTitle(), "[ A,1 ]   ");
    EXPECT_EQ(shownText(*inspector->rtfInfo()), modelDescription(w, 0, 0));

    // A reload leaves it alone.
    f.reload(f.write("other.cli", SmallReport));
    EXPECT_EQ(w.frmInfo(), inspector);
    EXPECT_EQ(inspector->windowTitle(), "[ A,1 ]   ");

    closeAndDelete(inspector);
    EXPECT_EQ(w.frmInfo(), nullptr);
    // The new window starts from the design size at the screen's corner; the geometry the user
    // gave the closed one is not remembered.
    click(w, Qt::LeftButton, 1, 1);
    ASSERT_NE(w.frmInfo(), nullptr);
    EXPECT_EQ(w.frmInfo()->size(), QSize(183, 405));
    EXPECT_TRUE(atScreenBottomLeft(*w.frmInfo()));
    EXPECT_EQ(w.frmInfo()->windowTitle(), "[ B,2 ]   ");
    // The closed inspector has really been deleted and is not left hidden among the main window's
    // children.
    EXPECT_EQ(w.findChildren<InfoWindow*>().size(), 1);
}

TEST(InspectorWindow, OtherButtonsAndAClickWithoutAReportOpenNothing) {
    WindowFixture f;
    // An empty path starts the window without a report, so there is no cell to inspect.
    MainWindow& empty = f.start(QString());
    click(empty, Qt::LeftButton, 1, 1);
    EXPECT_EQ(empty.frmInfo(), nullptr);

    MainWindow& w = f.startWith(SmallReport);
    click(w, Qt::MiddleButton, 1, 1);
    EXPECT_EQ(w.frmInfo(), nullptr);
}

TEST(InspectorWindow, BoxesFollowTheClickedCell) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    // The cell with a battle comes first, so the next click has to hide a box that is already
    // visible.
    click(w, Qt::LeftButton, 0, 0);  // a victory of the owner
    InfoWindow* inspector = w.frmInfo();
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(back(inspector->lblStato()), 0xffffffu);
    EXPECT_EQ(inspector->lblStato()->text(), "Owner");
    EXPECT_TRUE(inspector->lblBattaglia()->isVisible());
    EXPECT_EQ(inspector->lblBattaglia()->text(), "Victory");

    click(w, Qt::LeftButton, 0, 1);  // nobody's, without a battle
    EXPECT_EQ(back(inspector->lblStato()), 0x000000u);
    EXPECT_EQ(inspector->lblStato()->text(), "");
    EXPECT_FALSE(inspector->lblBattaglia()->isVisible());
    closeAndDelete(inspector);
}

TEST(InspectorWindow, TheLabelMarginIsNamedInTheCaptionWithTheTextBuiltLast) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    // Builds the text for C2. The click that follows moves the pointer into the margin at column
    // 3, where no cell exists, so the text of C2 remains while the caption is made from the
    // clicked position.
    pointAtCell(w, 2, 1);
    click(w, Qt::LeftButton, 3, 1);  // right of the last column
    ASSERT_NE(w.frmInfo(), nullptr);
    EXPECT_EQ(w.frmInfo()->windowTitle(), "[ D,2 ]   ");
    EXPECT_EQ(shownText(*w.frmInfo()->rtfInfo()), modelDescription(w, 2, 1));
    EXPECT_EQ(w.frmInfo()->lblStato()->text(), "");
    closeAndDelete(w.frmInfo());
}

TEST(InspectorWindow, PointerMovesAfterAClickChangeOnlyTheSidePanel) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    click(w, Qt::LeftButton, 2, 1);
    InfoWindow* inspector = w.frmInfo();
    ASSERT_NE(inspector, nullptr);
    // A copy of the text, to be compared after the pointer has moved on to other cells.
    const QString kept = shownText(*inspector->rtfInfo());

    pointAtCell(w, 0, 0);
    pointAtCell(w, 0, 1);
    // A2 belongs to nobody, so its description is the caption line alone. The side panel has
    // followed the pointer while the inspector still shows C2.
    EXPECT_EQ(shownText(*w.frmLogs()->rtfInfo()), "[ A,2 ]   ");
    EXPECT_EQ(shownText(*inspector->rtfInfo()), kept);
    EXPECT_EQ(inspector->windowTitle(), "[ C,2 ]   ");
    EXPECT_EQ(inspector->lblStato()->text(), "War");
    EXPECT_EQ(inspector->lblBattaglia()->text(), "Defeat");
    closeAndDelete(inspector);
}

TEST(InspectorWindow, TheFullestCellOfALargeReportReadsAsTheModelDescribesIt) {
    WindowFixture f;
    // The default options give the generated report; the test searches it for the longest
    // description and does not rely on a known cell.
    MainWindow& w = f.startWith(generateReport(ReportGenOptions{}).text);
    ASSERT_TRUE(w.MapLoaded());
    int fullestCol = 0, fullestRow = 0;
    std::size_t longest = 0;
    for (int col = 0; col < w.model().NCols; ++col)
        for (int row = 0; row < w.model().NRows; ++row)
            if (const std::size_t length = describeCell(w.model(), col, row).size(); length > longest) {
                // Only a strictly longer text replaces the candidate, so the first of several
                // equally long cells is taken.
                longest = length;
                fullestCol = col;
                fullestRow = row;
            }
    ASSERT_GT(longest, 100u);  // an owner, and armies with their members

    // Puts the pointer on a different cell first, so that the click's own move enters the fullest
    // cell anew. Column 1 is used when the fullest cell is itself in column 0.
    pointAtCell(w, fullestCol == 0 ? 1 : 0, 0);
    click(w, Qt::LeftButton, fullestCol, fullestRow);
    ASSERT_NE(w.frmInfo(), nullptr);
    const QString expected = modelDescription(w, fullestCol, fullestRow);
    EXPECT_EQ(shownText(*w.frmLogs()->rtfInfo()), expected);
    EXPECT_EQ(shownText(*w.frmInfo()->rtfInfo()), expected);
    closeAndDelete(w.frmInfo());
}

// A1 as full as a report can make a cell: a defense factor, an owner, a city and 15 armies of 33 members
// each, their owners' names with a no-break space and accented letters; B1 holds nothing but its owner.
std::string fullestCellReport() {
    std::string r = "\"VrK\",2,1,0,1,0,0,8,0,0,0\r\n\"Fullest\",30,999\r\n";
    // The literal is split after \xa0 and the second \xe9 because a hex escape takes every hex
    // digit that follows: unsplit, the "de" would become part of \xa0.
    for (int p = 1; p <= 8; ++p)
        r += std::to_string(p) +
             ",\"  J\xe9r\xf4me\xa0"
             "de la " +
             std::to_string(p) +
             "e Arm\xe9"
             "e  \"\r\n";
    r += "150,1,1,10,99999,9999,-2\r\n150,1,2,0,0,0,0\r\n\"<<<CITTA>>>\"\r\n";
    r += "\"Fortezza di Varnholt\",1,10,1,1,9999,999,25\r\n";
    for (int id = 1; id <= 15; ++id) {
        // 1 + id % 8 spreads the armies over the eight names above: id 1 gives 2, id 8 gives 1 and
        // id 15 gives 8. The final 33 has to agree with the number of pairs the inner loop
        // appends.
        r += std::to_string(id) + ",5,1,1," + std::to_string(1 + id % 8) + ",3300,12,0,9,0,33";
        // Appends 33 pairs, in which every fifth second number is 0: m = 5 gives "5,0" and m = 7
        // gives "7,107".
        for (int m = 0; m < 33; ++m)
            r += "," + std::to_string(m % 67) + "," + std::to_string(m % 5 ? 100 + m : 0);
        r += "\r\n";
    }
    r += "0,1,2,3\r\n1,2,3,1\r\n";
    return r;
}

TEST(InspectorWindow, TheFullestPossibleCellReadsCharacterForCharacterInBothViews) {
    WindowFixture f;
    MainWindow& w = f.startWith(fullestCellReport());
    ASSERT_TRUE(w.MapLoaded());
    // Starts on B1, so that the click moves the pointer into A1 from another cell.
    pointAtCell(w, 1, 0);
    click(w, Qt::LeftButton, 0, 0);
    ASSERT_NE(w.frmInfo(), nullptr);
    const QString expected = modelDescription(w, 0, 0);
    // The bound lies just above 15 * 33 = 495, the number of members in the report, so a
    // description cut short would not pass.
    ASSERT_GT(expected.count(QLatin1Char('\n')), 500);
    // The no-break space is the character most easily lost: QTextDocument::toPlainText turns it
    // into a blank. This is why the hidden document is read with toRawText below, where paragraph
    // separators stand for the line breaks.
    ASSERT_TRUE(expected.contains(QChar(0xa0)));
    EXPECT_EQ(shownText(*w.frmLogs()->rtfInfo()), expected);
    EXPECT_EQ(shownText(*w.frmInfo()->rtfInfo()), expected);
    // Filling the view with a long text must leave it at the first line.
    EXPECT_EQ(w.frmLogs()->rtfInfo()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(w.frmInfo()->rtfInfo()->verticalScrollBar()->value(), 0);
    // The hidden rich-text form holds the same text, white in the description's font.
    EXPECT_EQ(w.rich2().toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), expected);
    EXPECT_EQ(w.rich2().defaultFont().family(), "Arial");
    EXPECT_TRUE(w.rich2().defaultFont().bold());
    closeAndDelete(w.frmInfo());
}

}  // namespace
}  // namespace vrk::test
