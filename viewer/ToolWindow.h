#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

#include "viewer/PanelLayout.h"

class QLabel;
class QString;
class QWidget;

namespace vrk {

// The two small tool windows, the inspector and the log window, share their frame, their header, their
// first place on the screen and their proportional layout.

// A sizable tool window with a caption bar and a close button, but no minimise or maximise button.
inline constexpr Qt::WindowFlags ToolWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The header label at the top of a tool window: centred Arial 9, white on the button-text colour.
QLabel* makeToolHeader(QWidget& window, const QString& caption);

// Where the header and the text box go for the window's outer size, in twips. The header keeps its left,
// top and height and takes 98 % of the width; the text box keeps its left, starts below the header, is as
// wide and takes 95 % of the height less the header's. A window too low for that gets a text box of no
// height rather than a negative one.
struct ToolWindowArrangement {
    TwipsRect header;
    TwipsRect text;
};
ToolWindowArrangement arrangeToolWindow(double outerWidthTwips, double outerHeightTwips,
                                        const TwipsRect& header, double textLeftTwips);

// The window's top-left corner that puts a window of that outer height (frame included) at the screen's
// bottom-left corner.
QPoint bottomLeftCorner(const QRect& screen, int outerHeight);

// Puts the window at the bottom-left corner of its screen. Until the window manager has framed the window
// only its client size is known, so it is placed by that now, and once more, frame included, when the
// frame arrives; from then on the window stays wherever the user puts it.
void openAtScreenBottomLeft(QWidget& window);

// A widget placed at a rectangle given in twips.
void placeTwips(QWidget& widget, const TwipsRect& rect);

}  // namespace vrk
