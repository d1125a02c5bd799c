/*
 * Checks the read-only look of the description text by painting the view and measuring which pixel
 * rows hold white text. Each test shows a view of fixed size, sets a text and compares the painted
 * rows, the scroll bar and the line count with what wrapping and line-wise scrolling should give.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>

#include "view_pixels.h"
#include "viewer/DescriptionView.h"

namespace vrk {
namespace {

// Owns the view: it is made without a parent, so the destructor has to delete it.
struct ShownView {
    DescriptionView* view = makeDescriptionView(nullptr, "rtfInfo");
    ShownView() {
        view->resize(187, 240);
        view->show();
        // EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    ~ShownView() { delete view; }
    int lineHeight() const { return QFontMetrics(view->font(), view->viewport()).height(); }
};

TEST(DescriptionView, ALineTooLongForTheViewWrapsAtAWordLikeARichTextBox) {
    ShownView v;
    v.view->setPlainText("[ A,1 ]   (2)   COMMANDER OF THE FIRST HOST OF THE NORTH");
    const test::ViewPixels one = test::viewPixels(*v.view->viewport());
    // One line of glyphs cannot span more rows than the line height, so a larger span proves a
    // second line.
    EXPECT_GT(one.lastWhiteRow - one.firstWhiteRow, v.lineHeight());  // on two lines or more
    v.view->setPlainText("[ A,1 ]   (2)");
    const test::ViewPixels short_ = test::viewPixels(*v.view->viewport());
    EXPECT_LT(short_.lastWhiteRow - short_.firstWhiteRow, v.lineHeight());
}

TEST(DescriptionView, ScrollsByLinesDownToTheLastLineAtTheBottomEdge) {
    ShownView v;
    QString text;
    // 100 lines that each end in a line break, plus the last one, give the 101 lines counted
    // below.
    for (int i = 1; i <= 100; ++i) text += "     " + QString::number(i) + " Pikemen\n";
    text += "the last line";
    v.view->setPlainText(text);
    EXPECT_EQ(v.view->lineCount(), 101);
    test::viewPixels(*v.view->viewport());  // painted once, the view knows how far it scrolls
    QScrollBar* bar = v.view->verticalScrollBar();
    EXPECT_EQ(bar->value(), 0);
    // The bar counts lines, not pixels: its end lies below 101 because the last screenful of lines
    // needs no further scrolling.
    ASSERT_GT(bar->maximum(), 80);
    EXPECT_LT(bar->maximum(), 101);
    bar->setValue(bar->maximum());
    const test::ViewPixels end = test::viewPixels(*v.view->viewport());
    const int height = v.view->viewport()->height();
    EXPECT_GT(end.lastWhiteRow, height - 2 * v.lineHeight());  // the last line stands at the bottom
    EXPECT_LT(end.lastWhiteRow, height);

    // A new text starts at its first line again.
    v.view->setPlainText("[ B,1 ]   ");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(v.view->toPlainText(), "[ B,1 ]   ");
}

TEST(DescriptionView, AnEmptyTextShowsOnlyTheBackground) {
    ShownView v;
    v.view->setPlainText("\n\n");
    const test::ViewPixels empty = test::viewPixels(*v.view->viewport());
    EXPECT_EQ(empty.white, 0);
    EXPECT_EQ(empty.coloured, 0);
    // Two line breaks separate three empty lines.
    EXPECT_EQ(v.view->lineCount(), 3);
}

}  // namespace
}  // namespace vrk
