#include "viewer/RichTextCopy.h"

#include <QColor>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace vrk {


void showRichCopy(QTextEdit& view, const QTextDocument& source) {
    // The view frees the document it made itself when it is given another; our own copies are ours to free.
    QPointer<QTextDocument> earlier = view.document();
    QTextDocument* copy = source.clone(&view);
    // A view hands its own font to its document whenever that font changes; giving the view the copy's
    // font keeps the text in the font it was built in, without naming the font on every character.
    view.setFont(source.defaultFont());
    view.setDocument(copy);
    if (earlier && earlier->parent() == &view)
        delete earlier;
}

void colourWholeText(QTextDocument& document, const QColor& colour) {
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.mergeCharFormat(format);
}

}  // namespace vrk
