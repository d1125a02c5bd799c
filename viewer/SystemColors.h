#pragma once

#include <QColor>

class QWidget;

namespace vrk {

// The windowing system's colour numbers that our windows use, with the values of the classic scheme, so
// that the panels look the same whatever desktop theme is running.
enum class SystemColor {
    ActiveCaption = 2,
    InactiveCaption = 3,
    Window = 5,
    WindowText = 8,
    HighlightText = 14,
    ButtonText = 18,
    ButtonHighlight = 20,
    InfoBackground = 24,
};
QColor systemColor(SystemColor which);

// Back and text colour of a label-like widget; the back colour is painted by the widget itself.
void setBackColor(QWidget& widget, const QColor& color);
void setForeColor(QWidget& widget, const QColor& color);
QColor backColor(const QWidget& widget);
QColor foreColor(const QWidget& widget);

}  // namespace vrk
