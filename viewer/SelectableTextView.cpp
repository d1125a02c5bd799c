/*
 * Turns mouse and key input into a range of character positions, and that range into copied text
 * and painted highlight. Press and drag send a viewport point through positionUnder to the derived
 * view's lookup and store the result in selection_, whose anchor stays while the cursor moves.
 * Selecting requests a repaint of the viewport; clearSelection leaves that to its caller.
 */
#include "viewer/SelectableTextView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace vrk {

namespace {

bool isSelectionKey(const QKeyEvent& event) {
    return event.matches(QKeySequence::Copy) || event.matches(QKeySequence::SelectAll);
}

}  // namespace

SelectableTextView::SelectableTextView(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setCursor(Qt::IBeamCursor);
}

// Both ends are cut to the present length, so a selection left from a longer text asks only for
// characters that exist.
QString SelectableTextView::selectedText() const {
    const int length = textLength();
    return plainText(std::min(selection_.start(), length), std::min(selection_.end(), length));
}

void SelectableTextView::selectAll() {
    selection_.selectAll(textLength());
    viewport()->update();
}

void SelectableTextView::copy() const {
    if (!selection_.isEmpty())
        QGuiApplication::clipboard()->setText(selectedText());
}

void SelectableTextView::clearSelection() {
    selection_.clear();
    // A drag under way ends here too; otherwise its next move would select in the new text from
    // position 0.
    dragging_ = false;
}

// Cuts the selection to the line and counts it from the line's start. With 5 to 12 selected, a
// line of 8 characters at 10 gets from 0 and to 2, its first two characters; at 20, to is -8 and
// nothing is returned.
QList<QTextLayout::FormatRange> SelectableTextView::highlightIn(int lineStart, int length) const {
    const int from = std::max(selection_.start(), lineStart) - lineStart;
    const int to = std::min(selection_.end(), lineStart + length) - lineStart;
    if (to <= from)
        return {};
    QTextLayout::FormatRange range;
    range.start = from;
    range.length = to - from;
    range.format.setBackground(palette().brush(QPalette::Highlight));
    range.format.setForeground(palette().brush(QPalette::HighlightedText));
    return {range};
}

bool SelectableTextView::event(QEvent* event) {
    // A shortcut of the window on Ctrl+C or Ctrl+A must not take the key from the view that has the focus.
    if (event->type() == QEvent::ShortcutOverride && isSelectionKey(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary press, which
        // keyPressEvent handles.
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void SelectableTextView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = verticalScrollBar();
    if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->key() == Qt::Key_Up)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (event->key() == Qt::Key_Down)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else if (event->key() == Qt::Key_PageUp)
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    else if (event->key() == Qt::Key_PageDown)
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else if (event->key() == Qt::Key_Home)
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    else if (event->key() == Qt::Key_End)
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    else {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

// A drag can leave the viewport, but positionAt expects a point within it. In a viewport 200 wide,
// an x of 250 becomes 199.
int SelectableTextView::positionUnder(QPointF point) const {
    const QRectF inside = QRectF(viewport()->rect()).adjusted(0, 0, -1, -1);
    point.setX(std::clamp(point.x(), inside.left(), inside.right()));
    point.setY(std::clamp(point.y(), inside.top(), inside.bottom()));
    return std::min(positionAt(point), textLength());
}

void SelectableTextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    // A plain press puts anchor and cursor together, which empties the selection. After a drag
    // from 4 to 9, shift and a click at 2 select 2 to 4.
    selection_.press(positionUnder(event->position()), event->modifiers() & Qt::ShiftModifier);
    viewport()->update();
    event->accept();
}

void SelectableTextView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    // Dragged beyond the top or the bottom edge, the text scrolls a line for every move.
    QScrollBar* bar = verticalScrollBar();
    if (event->position().y() < 0)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (event->position().y() >= viewport()->height())
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Looked up after the scroll, so that the selection reaches the text now at the edge.
    selection_.dragTo(positionUnder(event->position()));
    viewport()->update();
    event->accept();
}

void SelectableTextView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    event->accept();
}

}  // namespace vrk
