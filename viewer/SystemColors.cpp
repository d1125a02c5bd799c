/*
 * Supplies fixed colours for the scheme's entries and applies colours to widgets through their
 * palettes. The getters read back the window roles that the setters write.
 */
#include "viewer/SystemColors.h"

#include <QWidget>

namespace vrk {

namespace {

struct SchemeEntry {
    SystemColor which;
    QRgb rgb;
};

// Searched by the enumerator, not indexed by its number, so the order is free. An enumerator
// without a row here comes out black.
constexpr SchemeEntry ClassicScheme[] = {
    {SystemColor::ActiveCaption, 0x000080},   {SystemColor::InactiveCaption, 0x808080},
    {SystemColor::Window, 0xffffff},          {SystemColor::WindowText, 0x000000},
    {SystemColor::HighlightText, 0xffffff},   {SystemColor::ButtonText, 0x000000},
    {SystemColor::ButtonHighlight, 0xffffff}, {SystemColor::InfoBackground, 0xffffe1},
};

}  // namespace

QColor systemColor(SystemColor which) {
    for (const SchemeEntry& entry : ClassicScheme)
        if (entry.which == which)
            return QColor::fromRgb(entry.rgb);
    return QColor(Qt::black);
}

void setBackColor(QWidget& widget, const QColor& color) {
    // Changing a copy of the current palette keeps the other roles, so back and text colour can be
    // set in either order.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget.setPalette(palette);
    // Without this a plain child widget would let its parent's background show through.
    widget.setAutoFillBackground(true);
}

void setForeColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

QColor backColor(const QWidget& widget) {
    return widget.palette().color(QPalette::Window);
}

QColor foreColor(const QWidget& widget) {
    return widget.palette().color(QPalette::WindowText);
}

}  // namespace vrk
