#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QTextLayout>
#include <algorithm>

namespace vrk {

// What the mouse has selected in a text, as character positions into the whole text, so that it stays on
// the same characters whatever part of the text is in sight.
class TextSelection {
  public:
    int start() const { return std::min(anchor_, cursor_); }
    int end() const { return std::max(anchor_, cursor_); }
    bool isEmpty() const { return anchor_ == cursor_; }
    void clear() { anchor_ = cursor_ = 0; }
    void selectAll(int length) {
        anchor_ = 0;
        cursor_ = length;
    }
    // A press starts a selection at the position, or with shift moves the end of the one there is.
    void press(int position, bool extend) {
        if (!extend)
            anchor_ = position;
        cursor_ = position;
    }
    void dragTo(int position) { cursor_ = position; }

  private:
    int anchor_ = 0;
    int cursor_ = 0;
};

// A read-only text view that lays out its own lines, in which the player selects text with the mouse
// (a drag, or shift and a click to move its end), selects all with Ctrl+A and copies with Ctrl+C, as in a
// read-only text edit; the arrow, page, Home and End keys scroll it by lines. The view finds the position
// under a point and the text of a range; this class keeps the selection, answers mouse and keys, and gives
// each painted line its highlight.
class SelectableTextView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit SelectableTextView(QWidget* parent = nullptr);

    const TextSelection& selection() const { return selection_; }
    QString selectedText() const;
    void selectAll();
    void copy() const;

  protected:
    // The length of the whole text and the plain text of a range of it, line breaks as "\n".
    virtual int textLength() const = 0;
    virtual QString plainText(int from, int to) const = 0;
    // The text position under a point of the viewport that lies within it.
    virtual int positionAt(QPointF point) const = 0;

    // A new text: nothing of it is selected.
    void clearSelection();
    // The selected part of a line that starts at lineStart and has that many characters, in the
    // highlight colours, for QTextLayout::draw; empty when none of the line is selected.
    QList<QTextLayout::FormatRange> highlightIn(int lineStart, int length) const;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int positionUnder(QPointF point) const;

    TextSelection selection_;
    bool dragging_ = false;
};

}  // namespace vrk
