/*
 * Checks the log window as a user meets it: its place and look on opening, its layout at other
 * sizes, the document it shows, and its end on closing. A test colours a log into a QTextDocument
 * and hands it to the window by reference, so later changes to that document are expected to reach
 * the screen without another call. Geometry is compared in whole pixels, colours without their
 * alpha.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "ToolWindowChecks.h"
#include "viewer/LogColoring.h"
#include "viewer/LogView.h"
#include "viewer/LogWindow.h"
#include "viewer/SystemColors.h"

namespace vrk {
namespace {

using test::expectToolWindowFlags;

QRect rectOf(const QWidget* widget) {
    return widget->geometry();
}

// Hands back the document it filled, so that colouring can stand inside a constructor or setLog
// call; the caller keeps ownership.
QTextDocument& colouredLog(QTextDocument& rich1, const char* log) {
    ColorBattleLog(log, rich1);
    return rich1;
}

TEST(LogWindow, OpensAsAToolWindowAtTheScreensBottomLeftCorner) {
    QTextDocument rich1;
    LogWindow window(colouredLog(rich1, "VITTORIA (A,1): inflitti 5 morti oggi"));
    EXPECT_EQ(window.objectName(), "frmInfoLog");
    EXPECT_EQ(window.windowTitle(), "Log");
    expectToolWindowFlags(window);

    // At 15 twips to the pixel, 3885 / 15 = 259 and 6105 / 15 = 407.
    EXPECT_EQ(window.size(), QSize(259, 407));  // 3885 x 6105 twips
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window.x(), screen.left());
    // Top plus height gives the edge itself; QRect::bottom() would be one pixel less.
    EXPECT_EQ(window.y() + window.height(), screen.top() + screen.height());

    auto* lblInfo = window.findChild<QLabel*>("lblInfo");
    ASSERT_NE(lblInfo, nullptr);
    EXPECT_EQ(lblInfo->text(), "Game Log Info");
    EXPECT_EQ(lblInfo->alignment(), Qt::AlignCenter);
    EXPECT_EQ(lblInfo->font().family(), "Arial");
    EXPECT_EQ(lblInfo->font().pointSizeF(), 9);
    // QColor::rgb() sets the alpha byte to 0xff, so the mask leaves only red, green and blue to
    // compare.
    EXPECT_EQ(backColor(*lblInfo).rgb() & 0xffffff, 0x000000u);
    EXPECT_EQ(foreColor(*lblInfo).rgb() & 0xffffff, 0xffffffu);
    EXPECT_EQ(window.findChild<LogView*>("rtfInfo"), window.rtfInfo());
    QTest::keyClicks(window.rtfInfo(), "typed");
    EXPECT_EQ(window.rtfInfo()->toPlainText(), "VITTORIA (A,1): inflitti 5 morti oggi") << "read-only";
    EXPECT_EQ(window.rtfInfo()->palette().color(QPalette::Base).rgb() & 0xffffff, 0x000000u);

    // Laid out for the design size: the header 98 % wide, the log below it, 95 % of the height less the
    // header's.
    EXPECT_EQ(rectOf(lblInfo), QRect(0, 0, 254, 17));
    // 98 % of 259 is 253.82, rounded to 254. 95 % of 407 is 386.65; less the header's 17 that is
    // 369.65, rounded to 370.
    EXPECT_EQ(rectOf(window.rtfInfo()), QRect(0, 17, 254, 370));
}

TEST(LogWindow, ResizingKeepsTheProportions) {
    struct Case {
        QSize size;
        QRect label, log;
    };
    // The header's 17 comes off after the 95 % is taken: 600 gives 570 - 17 = 553, 100 gives 95 -
    // 17 = 78. For 15 it is 14.25 - 17, below zero, so the height expected is 0.
    const Case cases[] = {
        {{400, 600}, {0, 0, 392, 17}, {0, 17, 392, 553}},
        {{100, 100}, {0, 0, 98, 17}, {0, 17, 98, 78}},
        {{150, 15}, {0, 0, 147, 17}, {0, 17, 147, 0}},  // lower than the header: an empty log
    };
    QTextDocument rich1;
    LogWindow window(rich1);
    auto* lblInfo = window.findChild<QLabel*>("lblInfo");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << " x " << c.size.height());
        window.resize(c.size);
        window.show();  // a hidden window hears of its new size when shown
        EXPECT_EQ(rectOf(lblInfo), c.label);
        EXPECT_EQ(rectOf(window.rtfInfo()), c.log);
    }
}

TEST(LogWindow, ShowsTheColouredLogWithItsFont) {
    QTextDocument rich1;
    LogStyleSettings style;
    style.FontName = "Courier New";
    style.FontSize = 10;
    style.Bold = false;
    style.BackColor = 0x00ffff;  // shows nowhere
    applyLogStyle(style, rich1);
    LogWindow window(colouredLog(rich1, "Turno 3\r\nVITTORIA (A,1): inflitti 5 morti oggi"));

    // The window shows the coloured log itself, not a copy of it.
    const QTextDocument* shown = window.rtfInfo()->document();
    EXPECT_EQ(shown, &rich1);
    EXPECT_EQ(shown->toPlainText(), "Turno 3\nVITTORIA (A,1): inflitti 5 morti oggi");
    const QTextBlock first = shown->begin();
    const QTextCharFormat white = first.begin().fragment().charFormat();
    EXPECT_EQ(white.foreground().color().rgb() & 0xffffff, 0xffffffu);
    EXPECT_EQ(white.font().family(), "Courier New");
    EXPECT_EQ(white.font().pointSizeF(), 10);
    EXPECT_FALSE(white.font().bold());
    // find() returns a cursor with the match selected, and charFormat() reads the character before
    // its position, here the last letter of the word. A failed search would give a default format,
    // which is not green.
    const QTextCharFormat green = shown->find("VITTORIA").charFormat();
    EXPECT_EQ(green.foreground().color().rgb() & 0xffffff, 0x00ff00u);
    EXPECT_EQ(window.rtfInfo()->palette().color(QPalette::Base).rgb() & 0xffffff, 0x000000u);

    // A new colouring shows at once; another document replaces it.
    ColorBattleLog("Turno 4", rich1);
    EXPECT_EQ(window.rtfInfo()->toPlainText(), "Turno 4");
    QTextDocument other;
    window.setLog(colouredLog(other, "Nessuna battaglia"));
    EXPECT_EQ(window.rtfInfo()->toPlainText(), "Nessuna battaglia");
}

TEST(LogWindow, ClosingDeletesTheWindow) {
    QTextDocument rich1;
    QPointer<LogWindow> window = new LogWindow(rich1);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->close();
    // Deferred deletions wait for an event loop, and none runs here, so they are delivered by
    // hand; the QPointer turns null once the window is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace vrk
