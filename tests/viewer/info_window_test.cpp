/*
 * Checks the inspector window by itself, without a map or main window. The first tests cover its
 * designed look and the rule that lays its parts out in twips and rounds them to pixels. The
 * others call ShowInspector with a cell's position, relation, battle result and text, and read
 * back the caption, the boxes and the description. The caller's QPointer decides between refilling
 * and opening: while it holds a window that one is reused, and once the window has deleted itself
 * the next call makes a new one.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include "viewer/DescriptionView.h"

#include "ToolWindowChecks.h"
#include "view_pixels.h"
#include "viewer/InfoWindow.h"
#include "viewer/SystemColors.h"
#include "viewer/ToolWindow.h"

namespace vrk {
namespace {

using test::atScreenBottomLeft;
using test::expectToolWindowFlags;

// Drops the alpha byte, so colours compare with plain 0xRRGGBB values.
QRgb rgbOf(const QColor& colour) {
    return colour.rgb() & 0xffffff;
}
QRgb back(const QWidget* widget) {
    return rgbOf(backColor(*widget));
}

// Closes the window and lets it delete itself.
void closeAndDelete(QWidget* window) {
    window->close();
    // Handles the deferred deletion at once, which also clears any QPointer to the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads the design values before show(), since showing the window lays its parts out anew by
// proportion.
TEST(InfoWindow, IsBuiltAsDesignedAndOpensAtTheScreensBottomLeftCorner) {
    InfoWindow window;
    EXPECT_EQ(window.objectName(), "frmInfo");
    EXPECT_EQ(window.windowTitle(), "VRK - Inspector");
    expectToolWindowFlags(window);
    // 15 twips make a pixel here: 2745 / 15 = 183 and 6075 / 15 = 405.
    EXPECT_EQ(window.size(), QSize(183, 405));  // 2745 x 6075 twips
    EXPECT_TRUE(atScreenBottomLeft(window));

    // Before the first show: the design's places.
    EXPECT_EQ(window.lblInfo()->geometry(), QRect(0, 0, 177, 17));
    EXPECT_EQ(window.lblStato()->geometry(), QRect(0, 0, 41, 17));
    EXPECT_EQ(window.lblBattaglia()->geometry(), QRect(136, 0, 41, 17));
    EXPECT_EQ(window.rtfInfo()->geometry(), QRect(0, 16, 181, 241));

    EXPECT_EQ(window.lblInfo()->text(), "GameCell Info");
    EXPECT_EQ(window.lblInfo()->alignment(), Qt::AlignCenter);
    EXPECT_EQ(window.lblInfo()->font().family(), "Arial");
    EXPECT_EQ(window.lblInfo()->font().pointSizeF(), 9);
    EXPECT_EQ(back(window.lblInfo()), 0x000000u);
    EXPECT_EQ(rgbOf(foreColor(*window.lblInfo())), 0xffffffu);
    for (const QLabel* box : {window.lblStato(), window.lblBattaglia()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(box->frameShape(), QFrame::Box);
        EXPECT_EQ(box->alignment(), Qt::AlignCenter);
        EXPECT_EQ(box->font().family(), "Arial");
        EXPECT_EQ(box->font().pointSizeF(), 9);
        EXPECT_EQ(back(box), 0xffffffu);
        EXPECT_EQ(rgbOf(foreColor(*box)), 0x000000u);
        // isHidden and not isVisible: before the window is shown no child is visible, but a child
        // that was not hidden explicitly reports false here.
        EXPECT_FALSE(box->isHidden());
    }
    const DescriptionView* text = window.rtfInfo();
    EXPECT_EQ(text->objectName(), "rtfInfo");
    EXPECT_EQ(rgbOf(text->palette().color(QPalette::Base)), 0x000000u);
    EXPECT_EQ(text->font().family(), "Arial");
    EXPECT_EQ(text->font().pointSizeF(), 8.25);
    EXPECT_TRUE(text->font().bold());

    // The boxes lie in front of the header: its two ends show them.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // childAt returns the frontmost child at a point, and row 8 is inside the 17 pixel high
    // header. With a header 179 wide, x = 5 falls in the left box, 174 in the right one, and 89 in
    // the gap between 54 and 126.
    EXPECT_EQ(window.childAt(5, 8), window.lblStato());
    EXPECT_EQ(window.childAt(window.lblInfo()->width() - 5, 8), window.lblBattaglia());
    EXPECT_EQ(window.childAt(window.lblInfo()->width() / 2, 8), window.lblInfo());
}

TEST(InfoWindow, ResizingKeepsTheProportionsOfTheOuterSize) {
    struct Case {
        QSize size;
        QRect header, text, relation, battle;
    };
    // Edges are rounded to pixels, not widths. At 183 pixels the header is 0.98 * 2745 = 2690.1
    // twips and each box 807.03. The left box ends at 53.8, so 54; the right one runs from 125.5
    // to 179.3, so from 126 to 179, and is only 53 wide.
    const Case cases[] = {
        // The design size: 98 % of 2745 twips, 95 % of 6075 less the header's 255, 30 % of the header each.
        {{183, 405}, {0, 0, 179, 17}, {0, 17, 179, 368}, {0, 0, 54, 17}, {126, 0, 53, 17}},
        {{400, 600}, {0, 0, 392, 17}, {0, 17, 392, 553}, {0, 0, 118, 17}, {274, 0, 118, 17}},
        // Lower than the header: the text box keeps no height at all.
        {{200, 15}, {0, 0, 196, 17}, {0, 17, 196, 0}, {0, 0, 59, 17}, {137, 0, 59, 17}},
    };
    InfoWindow window;
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << " x " << c.size.height());
        // The window is already visible, so the resize event arrives during this call and the
        // parts can be read right after it.
        window.resize(c.size);
        EXPECT_EQ(window.lblInfo()->geometry(), c.header);
        EXPECT_EQ(window.rtfInfo()->geometry(), c.text);
        EXPECT_EQ(window.lblStato()->geometry(), c.relation);
        EXPECT_EQ(window.lblBattaglia()->geometry(), c.battle);
    }
}

TEST(ToolWindowArrangement, ATextBoxThatWouldBeNegativeHasNoHeight) {
    const TwipsRect header{0, 0, 2655, 255};
    // 0.95 * 200 - 255 is -65, which has to become 0; the width is 0.98 * 3000 = 2940.
    EXPECT_EQ(arrangeToolWindow(3000, 200, header, 0).text, (TwipsRect{0, 255, 2940, 0}));
    // The first height with room left: 285 - 255 = 30. The expected value is written as the same
    // expression so that the floating-point results can be compared exactly.
    EXPECT_EQ(arrangeToolWindow(3000, 300, header, 0).text.height, 0.95 * 300 - 255);
}

TEST(ShowInspector, FillsTheWindowWithTheCellInTheWindowsOrder) {
    QString longText = "[ C,4 ]   ALDRIC\n\nowns about:  1 territories\n1 cities and 1 mines\n";
    // Enough lines to need scrolling, which the last part of the test depends on.
    for (int i = 0; i < 120; ++i) longText += "     " + QString::number(i) + " Pikemen\n";
    QPointer<InfoWindow> frmInfo;
    // Column 2 and row 3 count from 0 and give "C,4"; relation 11 reads as War and battle 1 as
    // Victory.
    InfoWindow& window = ShowInspector(frmInfo, nullptr, {2, 3, 11, 1}, longText);
    ASSERT_EQ(frmInfo.data(), &window);

    EXPECT_EQ(window.windowTitle(), "[ C,4 ]   ");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_TRUE(atScreenBottomLeft(window));

    // The text as given, from its first line, white on black.
    DescriptionView* text = window.rtfInfo();
    EXPECT_EQ(text->toPlainText(), longText);
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const test::ViewPixels shown = test::viewPixels(*text->viewport());
    EXPECT_EQ(shown.coloured, 0);
    EXPECT_GT(shown.white, 50);
    // The first text row starts near the top edge, so the view is not scrolled.
    EXPECT_LT(shown.firstWhiteRow, 16);

    EXPECT_EQ(back(window.lblStato()), 0xff0000u);
    EXPECT_EQ(window.lblStato()->text(), "War");
    EXPECT_FALSE(window.lblBattaglia()->isHidden());
    EXPECT_EQ(back(window.lblBattaglia()), 0x00ff00u);
    EXPECT_EQ(window.lblBattaglia()->text(), "Victory");

    // Scrolled down by the user, refilled by the next click: at the start again.
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    // Makes sure that the view really has been scrolled; otherwise the check after the refill
    // would prove nothing.
    ASSERT_GT(text->verticalScrollBar()->value(), 0);
    // The same cell and text again: the scroll position is reset even when nothing in the text
    // differs.
    ShowInspector(frmInfo, nullptr, {2, 3, 11, 1}, longText);
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);
    closeAndDelete(&window);
}

TEST(ShowInspector, RelationAndBattleBoxesFollowEachCell) {
    struct Case {
        int32_t relation;
        int16_t battle;
        QRgb relationBack;
        QString relationCaption;
        bool battleShown;
        QRgb battleBack;
        QString battleCaption;
    };
    // The rows depend on their order, because one window serves them all. A battle value other
    // than 1 or -1 only hides the box, so its colour and caption are those of the last row that
    // had a result: "Defeat" through the third row, "Victory" in the last.
    const Case cases[] = {
        {15, -1, 0xffffff, "Owner", true, 0xff0000, "Defeat"},
        // No result: the box disappears with its last look kept for the next battle.
        {12, 0, 0x00ffff, "Ally", false, 0xff0000, "Defeat"},
        {14, 2, 0xffff00, "Neutral", false, 0xff0000, "Defeat"},
        {0, 1, 0x000000, "", true, 0x00ff00, "Victory"},  // a cell of nobody
        {13, -2, 0x000000, "", false, 0x00ff00, "Victory"},
    };
    // Declared outside the loop, so every row after the first refills the same window.
    QPointer<InfoWindow> frmInfo;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "relation " << c.relation << ", battle " << c.battle);
        InfoWindow& window = ShowInspector(frmInfo, nullptr, {0, 0, c.relation, c.battle}, "[ A,1 ]   ");
        EXPECT_EQ(back(window.lblStato()), c.relationBack);
        EXPECT_EQ(window.lblStato()->text(), c.relationCaption);
        EXPECT_EQ(window.lblBattaglia()->isVisible(), c.battleShown);
        EXPECT_EQ(back(window.lblBattaglia()), c.battleBack);
        EXPECT_EQ(window.lblBattaglia()->text(), c.battleCaption);
    }
    closeAndDelete(frmInfo);
}

TEST(ShowInspector, RefillsTheOpenWindowInPlaceAndOpensANewOneAfterItWasClosed) {
    const QString first = "[ A,1 ]   (2)   a long first text\nwith a second line\nand a third\n";
    const QString second = "[ B,2 ]   ";
    QPointer<InfoWindow> frmInfo;
    InfoWindow* window = &ShowInspector(frmInfo, nullptr, {0, 0, 0, 0}, first);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->setGeometry(300, 200, 250, 300);
    // Taken after the move, so the refill is compared with where the window actually ended up.
    const QRect moved = window->geometry();

    // Compares addresses: a refill returns the very window that is already open.
    EXPECT_EQ(&ShowInspector(frmInfo, nullptr, {1, 1, 0, 0}, second), window);
    EXPECT_EQ(window->geometry(), moved);
    EXPECT_EQ(window->windowTitle(), "[ B,2 ]   ");
    EXPECT_EQ(window->rtfInfo()->toPlainText(), "[ B,2 ]   ");

    closeAndDelete(window);
    // Precondition for the next step: only with a cleared pointer does the call open a new window.
    ASSERT_TRUE(frmInfo.isNull());
    InfoWindow& again = ShowInspector(frmInfo, nullptr, {0, 0, 0, 0}, first);
    EXPECT_EQ(again.size(), QSize(183, 405));
    EXPECT_TRUE(atScreenBottomLeft(again));
    closeAndDelete(&again);
}

TEST(ShowInspector, CaptionNamesColumnsBeyondZByTheCharactersThatFollow) {
    EXPECT_EQ(inspectorCaption(0, 0), "[ A,1 ]   ");
    EXPECT_EQ(inspectorCaption(25, 31), "[ Z,32 ]   ");
    // The letter is 'A' plus the column with no wrap-around: 65 + 26 is '[' and 65 + 32 is 'a'.
    // The row is shown plus 1.
    EXPECT_EQ(inspectorCaption(26, 9), "[ [,10 ]   ");
    EXPECT_EQ(inspectorCaption(32, 32), "[ a,33 ]   ");  // the label margin right of a 32-column map
}

}  // namespace
}  // namespace vrk
