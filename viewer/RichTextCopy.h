#pragma once

class QColor;
class QTextDocument;
class QTextEdit;

namespace vrk {

// Rich text travels between the hidden boxes and the views as a copy of the whole document, so that every
// character keeps its font and colour. The view's earlier copy is freed.
void showRichCopy(QTextEdit& view, const QTextDocument& source);
// The same, every character of the copy in one colour; the source stays as it is.
void showRichCopy(QTextEdit& view, const QTextDocument& source, const QColor& foreground);

// Every character of the document in one colour; the formats' other properties stay.
void colourWholeText(QTextDocument& document, const QColor& colour);

}  // namespace vrk
