/*
 * Stacks the lines of a text layout and maps points back to text positions.
 */
#include "viewer/TextLines.h"

#include <QTextLine>

namespace vrk {

double layOutLines(QTextLayout& layout, double width) {
    double height = 0;
    layout.beginLayout();
    // An invalid line means the text is used up.
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, height));
        height += row.height();
    }
    layout.endLayout();
    return height;
}

int positionAt(const QTextLayout& layout, QPointF point) {
    const int rows = layout.lineCount();
    if (rows == 0)
        return 0;
    // A point exactly on a line's bottom edge belongs to the next line; the last line takes
    // everything below.
    int row = 0;
    while (row + 1 < rows && point.y() >= layout.lineAt(row).rect().bottom()) ++row;
    return layout.lineAt(row).xToCursor(point.x());
}

}  // namespace vrk
