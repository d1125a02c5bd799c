#pragma once

#include <QPointF>
#include <QTextLayout>

namespace vrk {

// Breaks the layout's text, its options and font already set, into lines of the given width placed one
// under the other from its top, as a text edit breaks a paragraph; returns the height they take.
double layOutLines(QTextLayout& layout, double width);

// The position in the laid-out text nearest to a point given from the layout's top left: on the line at
// the point's height, or on the first line above it or the last below.
int positionAt(const QTextLayout& layout, QPointF point);

}  // namespace vrk
