/*
 * Shows a long plain text while laying out only the lines it needs. setPlainText records where
 * each line starts, and painting lays out lines from the scroll bar's value down to the bottom
 * edge. The scroll bar counts text lines, not pixels, so its range depends on how many wrapped
 * lines fit at the end. A new text, size or font only marks that range stale, and the next paint
 * works it out before drawing.
 */
#include "viewer/DescriptionView.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "viewer/RichTextCopy.h"
#include "viewer/SystemColors.h"
#include "viewer/TextLines.h"

namespace vrk {

namespace {

// The room a rich-text box leaves round its text.
constexpr double Margin = 4;

// A word wider than the view is broken inside, since there is no horizontal scroll bar to reach
// its end.
QTextOption wrapping() {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays out one line of the text in the given width; returns the height it takes.
double layOut(QTextLayout& layout, double width) {
    layout.setTextOption(wrapping());
    return layOutLines(layout, width);
}

}  // namespace

QFont descriptionFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

DescriptionView::DescriptionView(QWidget* parent) : SelectableTextView(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    setPlainText(QString());
}

void DescriptionView::setPlainText(const QString& text) {
    text_ = text;
    clearSelection();
    // There is at least one line, even for empty text, and other code here counts on that.
    // "ab\ncd" gives the starts 0 and 3.
    lineStarts_.assign(1, 0);
    for (qsizetype i = text_.indexOf(QLatin1Char('\n')); i >= 0; i = text_.indexOf(QLatin1Char('\n'), i + 1))
        lineStarts_.push_back(static_cast<int>(i + 1));
    // The range waits for the first paint, which lays out the last lines anyway if they come into sight.
    rangeStale_ = true;
    verticalScrollBar()->setRange(0, lineCount() - 1);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

QStringView DescriptionView::line(int index) const {
    const int start = lineStarts_[index];
    const int end = index + 1 < lineCount() ? lineStarts_[index + 1] - 1 : static_cast<int>(text_.size());
    return QStringView(text_).mid(start, end - start);
}

double DescriptionView::lineHeight(int index, double width) const {
    QTextLayout layout(line(index).toString(), font(), viewport());
    return layOut(layout, width);
}

void DescriptionView::updateScrollRange() {
    // The last position shows the last lines at the bottom edge; wrapped lines count for what they take.
    const double width = std::max(1.0, viewport()->width() - 2 * Margin);
    const double room = viewport()->height() - 2 * Margin;
    double used = 0;
    int first = lineCount();
    // Counts upwards from the last line until the room is full. The last line is taken even when
    // it alone is too tall, so at least one line counts as visible. With 20 lines of height 14 and
    // a room of 100, seven fit (98), and the highest scroll value becomes 13.
    while (first > 0) {
        const double h = lineHeight(first - 1, width);
        if (used + h > room && first < lineCount())
            break;
        used += h;
        --first;
    }
    const int visible = std::max(1, lineCount() - first);
    verticalScrollBar()->setRange(0, std::max(0, lineCount() - visible));
    verticalScrollBar()->setPageStep(visible);
    rangeStale_ = false;
}

void DescriptionView::paintEvent(QPaintEvent* /*event*/) {
    // This must come before the scroll value is read below, because a smaller range can pull the
    // value back.
    if (rangeStale_)
        updateScrollRange();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    const double width = std::max(1.0, viewport()->width() - 2 * Margin);
    double y = Margin;
    for (int index = verticalScrollBar()->value(); index < lineCount() && y < viewport()->height(); ++index) {
        QTextLayout layout(line(index).toString(), font(), viewport());
        const double height = layOut(layout, width);
        layout.draw(&painter, QPointF(Margin, y),
                    highlightIn(lineStarts_[index], static_cast<int>(line(index).size())));
        y += height;
    }
}

int DescriptionView::positionAt(QPointF point) const {
    // The lines are found as the paint places them.
    const double width = std::max(1.0, viewport()->width() - 2 * Margin);
    double y = Margin;
    for (int index = verticalScrollBar()->value();; ++index) {
        QTextLayout layout(line(index).toString(), font(), viewport());
        const double height = layOut(layout, width);
        // The last line takes any point below it, which also ends the loop. The layout knows only
        // its own line, so the line's start is added to give a position in the whole text. The
        // vrk:: prefix picks the free function instead of this method.
        if (point.y() < y + height || index + 1 == lineCount())
            return lineStarts_[index] + vrk::positionAt(layout, point - QPointF(Margin, y));
        y += height;
    }
}

void DescriptionView::resizeEvent(QResizeEvent* event) {
    SelectableTextView::resizeEvent(event);
    // The width changes the wrapping and the height changes how many lines fit, so either makes
    // the range stale.
    rangeStale_ = true;
    viewport()->update();
}

void DescriptionView::changeEvent(QEvent* event) {
    SelectableTextView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        rangeStale_ = true;
        viewport()->update();
    }
}

void DescriptionView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    // One scroll step is a whole text line, whose height varies with wrapping, so the view is
    // repainted from the new first line instead of having its pixels shifted.
    viewport()->update();
}

DescriptionView* makeDescriptionView(QWidget* parent, const QString& name) {
    auto* view = new DescriptionView(parent);
    view->setObjectName(name);
    view->setFont(descriptionFont());
    setBackColor(*view, systemColor(SystemColor::WindowText));
    setForeColor(*view, Qt::white);
    return view;
}

void fillDescriptionDocument(QTextDocument& document, const QString& text) {
    document.setDefaultFont(descriptionFont());
    document.setPlainText(text);
    // Colouring comes last because setPlainText replaces the document's contents.
    colourWholeText(document, Qt::white);
}

}  // namespace vrk
