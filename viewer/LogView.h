#pragma once

#include <QPointer>
#include <QTextDocument>

#include "viewer/SelectableTextView.h"

class QTextLayout;

namespace vrk {

class LogLines;

// A read-only view of a rich-text document that it does not own: the coloured game log, shown by the side
// panel and by the log window at once. A log can run to millions of characters, so the view lays out only
// the lines it shows, each time it shows them, and scrolls line by line; the document is never copied and
// never laid out as a whole. A line is the text between two line breaks, a paragraph's end or a line
// separator. The text looks as in a QTextEdit: the same margins, breaks and spacing, every character in its
// own font and colour. The player selects and copies text in it as in a read-only text edit; a change of
// the document clears the selection.
class LogView : public SelectableTextView {
    Q_OBJECT
  public:
    explicit LogView(QWidget* parent = nullptr);

    // Shows the document from its top; null shows nothing. The view follows every later change of it.
    void setDocument(QTextDocument* document);
    QTextDocument* document() const { return document_; }
    QString toPlainText() const;
    // The line at the top of the view, 0-based.
    int topLine() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    int textLength() const override;
    QString plainText(int from, int to) const override;
    int positionAt(QPointF point) const override;

  private:
    // The line's text broken for the view's width, placed from its own top; returns its height.
    double layOut(const LogLines& lines, int line, QTextLayout& layout) const;
    void documentChanged();
    void updateScrollRange();

    QPointer<QTextDocument> document_;
    bool rangeDirty_ = true;
};

// Gives the document a layout that lays out nothing, once: a document shown only by LogViews is never laid
// out as a whole.
void leaveUnlaidOut(QTextDocument& document);

}  // namespace vrk
