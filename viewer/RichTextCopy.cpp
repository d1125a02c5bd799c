#include "viewer/RichTextCopy.h"

#include <QColor>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace vrk {

namespace {

// A copy of the text with the format of every run and of every paragraph. It is built run by run rather
// than with QTextDocument::clone, which goes through an intermediate fragment and costs three times as
// much: the side panel makes such a copy on every cell the pointer enters.
QTextDocument* copyOf(const QTextDocument& source, QObject* parent, const QColor* foreground) {
    auto* copy = new QTextDocument(parent);
    copy->setUndoRedoEnabled(false);
    copy->setDefaultFont(source.defaultFont());
    copy->setDocumentMargin(source.documentMargin());
    auto coloured = [foreground](QTextCharFormat format) {
        if (foreground)
            format.setForeground(*foreground);
        return format;
    };
    QTextCursor out(copy);
    out.beginEditBlock();
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        if (block == source.begin()) {
            out.setBlockFormat(block.blockFormat());
            out.setBlockCharFormat(coloured(block.charFormat()));
        } else {
            out.insertBlock(block.blockFormat(), coloured(block.charFormat()));
        }
        for (auto run = block.begin(); !run.atEnd(); ++run)
            if (run.fragment().isValid())
                out.insertText(run.fragment().text(), coloured(run.fragment().charFormat()));
    }
    out.endEditBlock();
    return copy;
}

}  // namespace

namespace {

void showCopy(QTextEdit& view, const QTextDocument& source, const QColor* foreground) {
    // The view frees the document it made itself when it is given another; our own copies are ours to free.
    QPointer<QTextDocument> earlier = view.document();
    QTextDocument* copy = copyOf(source, &view, foreground);
    // A view hands its own font to its document whenever that font changes; giving the view the copy's
    // font keeps the text in the font it was built in, without naming the font on every character.
    view.setFont(source.defaultFont());
    view.setDocument(copy);
    if (earlier && earlier->parent() == &view)
        delete earlier;
}

}  // namespace

void showRichCopy(QTextEdit& view, const QTextDocument& source) {
    showCopy(view, source, nullptr);
}

void showRichCopy(QTextEdit& view, const QTextDocument& source, const QColor& foreground) {
    showCopy(view, source, &foreground);
}

void colourWholeText(QTextDocument& document, const QColor& colour) {
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.mergeCharFormat(format);
}

}  // namespace vrk
