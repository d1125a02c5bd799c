#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <string>

#include "model/LogStyleSettings.h"
#include "viewer/DescriptionView.h"
#include "viewer/LogColoring.h"
#include "viewer/LogView.h"
#include "viewer/SystemColors.h"

namespace vrk {
namespace {

// A highlight no text of the views is painted in.
const QColor HighlightBack(0x20, 0x40, 0xc0);
const QColor HighlightFore(0xff, 0xff, 0x00);

// Lines short enough not to wrap in the views below.
QStringList shortLines(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i) lines << QStringLiteral("Morti: %1 Soldati %2").arg(i).arg(100 + i);
    return lines;
}

// A shown view of either kind with its text, and where its characters are painted.
struct Shown {
    std::unique_ptr<QTextDocument> rich1;  // the log's document, for a log view
    std::unique_ptr<SelectableTextView> view;
    QFont font;
    double margin = 4;
    bool marginScrollsAway = false;  // the log's top margin is above its first line only

    QScrollBar& bar() const { return *view->verticalScrollBar(); }
    // The middle of the line's character boundary before column, the line counted from the text's top.
    QPoint at(const QStringList& lines, int line, int column) const {
        const QFontMetricsF metrics(font, view->viewport());
        const int top = bar().value();
        const double y0 = marginScrollsAway && top > 0 ? 0 : margin;
        return QPoint(qRound(margin + metrics.horizontalAdvance(lines[line].left(column))),
                      qRound(y0 + (line - top + 0.5) * metrics.height()));
    }
    QWidget* viewport() const { return view->viewport(); }
};

Shown showLog(const std::string& log) {
    Shown s;
    s.rich1 = std::make_unique<QTextDocument>();
    applyLogStyle(LogStyleSettings{}, *s.rich1);
    ColorBattleLog(log, *s.rich1);
    auto view = std::make_unique<LogView>();
    view->setDocument(s.rich1.get());
    s.font = s.rich1->defaultFont();
    s.margin = s.rich1->documentMargin();
    s.marginScrollsAway = true;
    s.view = std::move(view);
    return s;
}

Shown showDescription(const QString& text) {
    Shown s;
    auto* view = makeDescriptionView(nullptr, QStringLiteral("rtfInfo"));
    view->setPlainText(text);
    s.font = view->font();
    s.view.reset(view);
    return s;
}

std::string asLog(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toStdString();
}

void show(Shown& s) {
    QPalette palette = s.view->palette();
    palette.setColor(QPalette::Highlight, HighlightBack);
    palette.setColor(QPalette::HighlightedText, HighlightFore);
    s.view->setPalette(palette);
    setBackColor(*s.view, systemColor(SystemColor::WindowText));
    setForeColor(*s.view, Qt::white);
    s.view->resize(260, 200);
    s.view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.view.get()));
}

// Both views, each showing the lines.
struct Kind {
    const char* name;
    std::function<Shown(const QStringList&)> make;
};
const Kind Kinds[] = {
    {"log", [](const QStringList& lines) { return showLog(asLog(lines)); }},
    {"description", [](const QStringList& lines) { return showDescription(lines.join('\n')); }},
};

void drag(QWidget* viewport, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mousePress(viewport, Qt::LeftButton, modifiers, from);
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, to);
}

QString copied(QWidget* view) {
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
    QTest::keySequence(view, QKeySequence::Copy);
    return QGuiApplication::clipboard()->text();
}

int highlightPixels(QWidget* viewport, int* firstRow = nullptr, int* lastRow = nullptr) {
    const QImage image = viewport->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (HighlightBack.rgb() & 0xffffff)) {
                if (firstRow && count == 0)
                    *firstRow = y;
                if (lastRow)
                    *lastRow = y;
                ++count;
            }
    return count;
}

TEST(TextSelection, ADragOverPartOfTwoLinesCopiesExactlyThatText) {
    const QStringList lines = shortLines(6);
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        Shown s = kind.make(lines);
        show(s);
        const QString expected = lines[1].mid(3) + "\n" + lines[2].left(5);

        drag(s.viewport(), s.at(lines, 1, 3), s.at(lines, 2, 5));
        EXPECT_EQ(copied(s.view.get()), expected);

        // A shift click moves the end of the selection there is.
        QTest::mouseClick(s.viewport(), Qt::LeftButton, Qt::ShiftModifier, s.at(lines, 3, 2));
        EXPECT_EQ(copied(s.view.get()), lines[1].mid(3) + "\n" + lines[2] + "\n" + lines[3].left(2));

        // Dragged upwards, the same characters.
        drag(s.viewport(), s.at(lines, 2, 5), s.at(lines, 1, 3));
        EXPECT_EQ(copied(s.view.get()), expected);

        // A click without a drag clears it: Ctrl+C copies nothing.
        QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.at(lines, 2, 4));
        EXPECT_TRUE(s.view->selectedText().isEmpty());
        EXPECT_EQ(copied(s.view.get()), "nothing copied");
    }
}

// Select all copies the whole text as its plain text gives it; for the log, also across the pieces a very
// long line is shown in, and in the languages' battle colours.
TEST(TextSelection, SelectAllCopiesTheWholeText) {
    std::string endless;
    while (endless.size() < 12'000) endless += "una nota senza fine ";
    const std::string log =
        "VITTORIA a Valforte (C 3): danni inflitti 4 BR\r\n\r\nATTACK DEFEAT at Brenmoor (D 4)\r\n" +
        endless + "\r\nMorti: 5\r\n";
    Shown shownLog = showLog(log);
    Shown shownDescription = showDescription("[ A,1 ]   (2)\n\n     12 Pikemen\nthe last line");
    for (Shown* s : {&shownLog, &shownDescription}) {
        show(*s);
        QTest::keySequence(s->view.get(), QKeySequence::SelectAll);
        const QString whole =
            s->rich1 ? s->rich1->toPlainText() : static_cast<DescriptionView*>(s->view.get())->toPlainText();
        EXPECT_EQ(copied(s->view.get()), whole);
    }
}

// The selected characters are painted on the highlight colour, on their own line only; with nothing
// selected the view paints as before it was selected.
TEST(TextSelection, TheSelectionIsPaintedInTheHighlightColours) {
    const QStringList lines = shortLines(6);
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        Shown s = kind.make(lines);
        show(s);
        const QImage unselected = s.viewport()->grab().toImage();
        EXPECT_EQ(highlightPixels(s.viewport()), 0);

        drag(s.viewport(), s.at(lines, 2, 0), s.at(lines, 2, 6));
        int first = -1, last = -1;
        EXPECT_GT(highlightPixels(s.viewport(), &first, &last), 50);
        const QPoint middle = s.at(lines, 2, 3);
        EXPECT_LE(first, middle.y());
        EXPECT_GE(last, middle.y());
        const double lineHeight = QFontMetricsF(s.font, s.viewport()).height();
        EXPECT_LE(last - first, lineHeight + 1) << "one line only";

        QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.at(lines, 4, 2));
        EXPECT_EQ(s.viewport()->grab().toImage(), unselected);
    }
}

TEST(TextSelection, ANewTextClearsTheSelection) {
    const QStringList lines = shortLines(4);
    Shown log = showLog(asLog(lines));
    Shown description = showDescription(lines.join('\n'));
    for (Shown* s : {&log, &description}) {
        show(*s);
        QTest::keySequence(s->view.get(), QKeySequence::SelectAll);
        ASSERT_GT(highlightPixels(s->viewport()), 0);
        if (s->rich1) {
            ColorBattleLog("Nessuna battaglia\r\nin questo turno", *s->rich1);
            static_cast<LogView*>(s->view.get())->setDocument(s->rich1.get());
        } else {
            static_cast<DescriptionView*>(s->view.get())->setPlainText("[ B,1 ]   \nNessuno");
        }
        EXPECT_TRUE(s->view->selectedText().isEmpty());
        EXPECT_EQ(copied(s->view.get()), "nothing copied");
        EXPECT_EQ(highlightPixels(s->viewport()), 0);
    }
}

// A selection is held on its characters: scrolled, the view copies the same text and paints it where the
// lines now are; a drag in a scrolled view selects the lines shown under the pointer.
TEST(TextSelection, WorksInAScrolledView) {
    const QStringList lines = shortLines(60);
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        Shown s = kind.make(lines);
        show(s);
        ASSERT_GT(s.bar().maximum(), 20);

        drag(s.viewport(), s.at(lines, 0, 2), s.at(lines, 1, 4));
        const QString first = lines[0].mid(2) + "\n" + lines[1].left(4);
        s.bar().setValue(1);
        EXPECT_EQ(copied(s.view.get()), first);
        int top = -1;
        EXPECT_GT(highlightPixels(s.viewport(), &top), 0) << "line 1 is now at the top";
        EXPECT_LT(top, s.at(lines, 1, 0).y());
        s.bar().setValue(20);
        EXPECT_EQ(highlightPixels(s.viewport()), 0) << "both lines are out of sight";
        EXPECT_EQ(copied(s.view.get()), first);

        drag(s.viewport(), s.at(lines, 21, 1), s.at(lines, 23, 3));
        EXPECT_EQ(copied(s.view.get()), lines[21].mid(1) + "\n" + lines[22] + "\n" + lines[23].left(3));
    }
}

// Dragged below the bottom edge, the view scrolls and the selection follows it.
TEST(TextSelection, ADragBelowTheBottomEdgeScrolls) {
    const QStringList lines = shortLines(60);
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        Shown s = kind.make(lines);
        show(s);
        const QPoint below(20, s.viewport()->height() + 10);
        QTest::mousePress(s.viewport(), Qt::LeftButton, {}, s.at(lines, 0, 0));
        for (int i = 0; i < 5; ++i) QTest::mouseMove(s.viewport(), below - QPoint(0, i % 2));
        QTest::mouseRelease(s.viewport(), Qt::LeftButton, {}, below);
        EXPECT_EQ(s.bar().value(), 5);
        const QString selected = s.view->selectedText();
        EXPECT_TRUE(selected.startsWith(lines.mid(0, 10).join('\n'))) << selected.toStdString();
    }
}

// The views stay read-only: typing changes nothing, and the keys still scroll.
TEST(TextSelection, TypingChangesNothingAndTheKeysScroll) {
    const QStringList lines = shortLines(60);
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        Shown s = kind.make(lines);
        show(s);
        QTest::keySequence(s.view.get(), QKeySequence::SelectAll);
        const QString before = s.view->selectedText();
        QTest::keyClicks(s.view.get(), "xy");
        QTest::keyClick(s.view.get(), Qt::Key_Delete);
        QTest::keyClick(s.view.get(), Qt::Key_Backspace);
        EXPECT_EQ(s.view->selectedText(), before);
        QTest::keyClick(s.view.get(), Qt::Key_PageDown);
        EXPECT_GT(s.bar().value(), 5);
        QTest::keyClick(s.view.get(), Qt::Key_Up);
        QTest::keyClick(s.view.get(), Qt::Key_Home);
        EXPECT_EQ(s.bar().value(), 0);
    }
}

}  // namespace
}  // namespace vrk
