#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <string>

#include "model/LogStyleSettings.h"
#include "viewer/LogColoring.h"
#include "viewer/LogView.h"
#include "viewer/RichTextCopy.h"
#include "viewer/SystemColors.h"

namespace vrk {
namespace {

// A log of many short lines, some blank, some long enough to wrap, with battles in both languages.
std::string longLog(int lines) {
    std::string log;
    for (int i = 1; i <= lines; ++i) {
        switch (i % 5) {
            case 0:
                log += "VITTORIA a Valforte (C 3): danni inflitti " + std::to_string(i) + " BR e molto altro";
                break;
            case 1:
                log += "ATTACK DEFEAT at Brenmoor (D 4): damage inflicted " + std::to_string(i) + " BR";
                break;
            case 2:
                break;  // a blank line
            case 3:
                log += "Una riga lunga che va a capo nella vista stretta del pannello, con parole e numeri " +
                       std::to_string(i) + " Soldati: 120";
                break;
            default:
                log += "Morti: " + std::to_string(i);
        }
        log += "\r\n";
    }
    return log;
}

// The coloured log as the views showed it before they shared it: a paragraph per line, each line break in
// the format of the text around it.
void copyAsParagraphs(const QTextDocument& log, QTextDocument& copy) {
    copy.setDefaultFont(log.defaultFont());
    QTextCursor out(&copy);
    for (QTextBlock block = log.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QStringList lines = fragment.text().split(QChar::LineSeparator);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    out.insertBlock(QTextBlockFormat(), fragment.charFormat());
                out.insertText(lines[i], fragment.charFormat());
            }
        }
}

void lookLikeTheLogViews(QAbstractScrollArea& view, QSize size) {
    setBackColor(view, systemColor(SystemColor::WindowText));
    setForeColor(view, Qt::white);
    view.resize(size);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
}

// The view draws the text exactly as a text edit drew a copy of it.
TEST(LogView, LooksLikeATextEditShowingTheSameLog) {
    struct Case {
        const char* name;
        std::string log;
        QSize size;
        bool bold;
    };
    const Case cases[] = {
        {"a few lines that fit", longLog(6), {260, 300}, true},
        {"a long log, with its scroll bar", longLog(400), {200, 360}, true},
        {"another font", longLog(40), {300, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument rich1;
        LogStyleSettings style;
        style.Bold = c.bold;
        if (!c.bold) {
            style.FontName = "Courier New";
            style.FontSize = 10;
        }
        applyLogStyle(style, rich1);
        ColorBattleLog(c.log, rich1);

        QTextEdit edit;
        edit.setReadOnly(true);
        QTextDocument paragraphs;
        copyAsParagraphs(rich1, paragraphs);
        showRichCopy(edit, paragraphs);
        lookLikeTheLogViews(edit, c.size);
        LogView view;
        view.setDocument(&rich1);
        lookLikeTheLogViews(view, c.size);

        EXPECT_EQ(view.verticalScrollBar()->isVisible(), edit.verticalScrollBar()->isVisible());
        ASSERT_EQ(view.viewport()->size(), edit.viewport()->size());
        const QImage expected = edit.viewport()->grab().toImage();
        const QImage shown = view.viewport()->grab().toImage();
        ASSERT_EQ(shown.size(), expected.size());
        int differing = 0, green = 0, orange = 0, white = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y) & 0xffffff;
                differing += pixel != (expected.pixel(x, y) & 0xffffff);
                green += pixel == 0x00ff00;
                orange += pixel == 0xff8000;
                white += pixel == 0xffffff;
            }
        EXPECT_EQ(differing, 0);
        // The text is there, in its three colours.
        EXPECT_GT(green, 20);
        EXPECT_GT(orange, 20);
        EXPECT_GT(white, 100);
    }
}

// Scrolled to a line, the view shows the log from that line on, as a view of a log that starts there shows
// it below its top margin.
TEST(LogView, ScrollsLineByLine) {
    const std::string log = longLog(300);
    QTextDocument rich1;
    ColorBattleLog(log, rich1);
    LogView view;
    view.setDocument(&rich1);
    lookLikeTheLogViews(view, {220, 300});
    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 250);

    for (int top : {1, 7, 123}) {
        SCOPED_TRACE(top);
        bar->setValue(top);
        EXPECT_EQ(view.topLine(), top);
        std::string tail = log;
        for (int i = 0; i < top; ++i) tail.erase(0, tail.find("\r\n") + 2);
        QTextDocument rest;
        ColorBattleLog(tail, rest);
        LogView restView;
        restView.setDocument(&rest);
        lookLikeTheLogViews(restView, {220, 300});
        const QImage scrolled = view.viewport()->grab().toImage();
        const QImage fromTop = restView.viewport()->grab().toImage();
        const int margin = static_cast<int>(rich1.documentMargin());
        ASSERT_EQ(scrolled.size(), fromTop.size());
        int differing = 0;
        for (int y = 0; y + margin < scrolled.height(); ++y)
            for (int x = 0; x < scrolled.width(); ++x)
                differing += scrolled.pixel(x, y) != fromTop.pixel(x, y + margin);
        EXPECT_EQ(differing, 0);
    }

    // The keys move it by a line, by a page, to the end and back to the start.
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.topLine(), 0);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.topLine(), 1);
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_GT(view.topLine(), 10);
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.topLine(), bar->maximum());
}

// A log that is one line of a million characters is shown as lines of a few thousand, so that no paint lays
// out the whole of it; it scrolls through them.
TEST(LogView, ShowsAnEndlessLineInPieces) {
    std::string log;
    while (log.size() < 1'000'000) log += "una nota senza fine ";
    QTextDocument rich1;
    ColorBattleLog(log, rich1);
    LogView view;
    view.setDocument(&rich1);
    lookLikeTheLogViews(view, {220, 300});
    QScrollBar* bar = view.verticalScrollBar();
    EXPECT_GT(bar->maximum(), 200);
    EXPECT_LT(bar->maximum(), 300);
    QTest::keyClick(&view, Qt::Key_End);
    const QImage shown = view.viewport()->grab().toImage();
    int white = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) white += (shown.pixel(x, y) & 0xffffff) == 0xffffff;
    EXPECT_GT(white, 1000);
}

// A new log in the document shows at once; a view that was scrolled down is brought back to the top by the
// next setDocument, as a new log is shown.
TEST(LogView, FollowsTheDocument) {
    QTextDocument rich1;
    ColorBattleLog(longLog(200), rich1);
    LogView view;
    view.setDocument(&rich1);
    lookLikeTheLogViews(view, {220, 300});
    view.verticalScrollBar()->setValue(50);
    ColorBattleLog("Nessuna battaglia\r\nin questo turno", rich1);
    view.setDocument(&rich1);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.topLine(), 0);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0) << "two lines fit: no scrolling";
    EXPECT_EQ(view.toPlainText(), "Nessuna battaglia\nin questo turno");
    const QImage shown = view.viewport()->grab().toImage();
    int white = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) white += (shown.pixel(x, y) & 0xffffff) == 0xffffff;
    EXPECT_GT(white, 50);
}

}  // namespace
}  // namespace vrk
