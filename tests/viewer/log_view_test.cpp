#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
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

void lookLikeTheLogViews(QAbstractScrollArea& view, QSize size) {
    setBackColor(view, systemColor(SystemColor::WindowText));
    setForeColor(view, Qt::white);
    view.resize(size);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
}

// The view draws the text exactly as a text edit showing a copy of the same document.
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
        showRichCopy(edit, rich1);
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

}  // namespace
}  // namespace vrk
