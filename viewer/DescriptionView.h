#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "viewer/SelectableTextView.h"

class QTextDocument;

namespace vrk {

// A cell's description is plain text in one font and one colour: bold Arial of 8.25 points.
QFont descriptionFont();

// A read-only view of a description, white on the window-text colour (black), its lines wrapped to the
// view's width like a rich-text box's. Showing a text only takes it in; the lines are laid out when they
// are painted, and only those in sight, so that the fullest cell of a report (some 500 lines) shows about
// as fast as an empty one. It scrolls by lines. The player selects and copies text in it as in a read-only
// text edit; a new text clears the selection.
class DescriptionView : public SelectableTextView {
    Q_OBJECT
  public:
    explicit DescriptionView(QWidget* parent = nullptr);

    // The text, character for character, from its first line.
    void setPlainText(const QString& text);
    void clear() { setPlainText(QString()); }
    const QString& toPlainText() const { return text_; }
    int lineCount() const { return static_cast<int>(lineStarts_.size()); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    int textLength() const override { return static_cast<int>(text_.size()); }
    QString plainText(int from, int to) const override { return text_.mid(from, to - from); }
    int positionAt(QPointF point) const override;

  private:
    QStringView line(int index) const;
    double lineHeight(int index, double width) const;
    void updateScrollRange();

    QString text_;
    std::vector<int> lineStarts_;
    bool rangeStale_ = true;
};

// A description view named as the window names it, in the description's font and colours.
DescriptionView* makeDescriptionView(QWidget* parent, const QString& name);

// The hidden rich-text form of a description: the text in the description's font, coloured white.
void fillDescriptionDocument(QTextDocument& document, const QString& text);

}  // namespace vrk
