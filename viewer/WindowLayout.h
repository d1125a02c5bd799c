#pragma once

#include <array>

#include "mapdraw/MapGeometry.h"
#include "mapdraw/Rounding.h"
#include "mapdraw/Units.h"

namespace vrk {

// The main window's geometry as plain numbers. Window sizes are in twips, everything inside the client area
// in points. The conversion factors (20.2, 20.1, 21.6, 21.9) are the ones the layout was tuned with; they
// differ on purpose and must not be unified.

inline constexpr double SidePanelMinWidthPt = 140;
inline constexpr double ScrollBarThicknessPt = 12.75;
inline constexpr double MapMarginRightPt = 15;   // room for the row labels
inline constexpr double MapMarginBottomPt = 12;  // room for the column labels
inline constexpr double WideMapExtraHeightTwips = 550;

// The window's limits for a grid.
struct LayoutLimits {
    double MinFormWidth = 0;
    double MinFormHeight = 0;
    double FullMapFormWidth = 0;
    double FullMapFormHeight = 0;  // without the extra height of a map wider than the screen
};
LayoutLimits layoutLimits(int nCols, int nRows, bool mapLoaded);

// The size the window takes for the whole map, clamped to the screen. A map wider than the screen needs
// room for the horizontal bar: the map picture grows by extraMapHeightPt and the window by 550 twips.
struct FullMapWindow {
    double widthTwips = 0;
    double heightTwips = 0;
    double extraMapHeightPt = 0;
};
FullMapWindow fullMapWindow(const LayoutLimits& limits, double screenWidthTwips, double screenHeightTwips);

// The side panel's width and left edge (points), which the hidden log box carries for everyone.
struct SidePanelPlace {
    double Width = SidePanelMinWidthPt;
    double Left = 0;
};
SidePanelPlace sidePanelPlace(double windowWidthTwips, double mapWidthPt, double fullMapFormWidth);

// The toolbar row, left to right: Command1, Command4, Combo1, Command2, Command5, Command3.
struct ToolbarSlot {
    double left = 0;
    double width = 0;
};
inline constexpr double ToolbarButtonWidthPt = 14.5;
inline constexpr double ToolbarHeightPt = 14.4;
inline constexpr double MovementListWidthPt = 66.6;
std::array<ToolbarSlot, 6> toolbarRow(double sidePanelLeftPt);

// The two map scroll bars and the box in the corner between them.
struct ScrollBarPlace {
    bool visible = false;
    double left = 0;
    double top = 0;
    double length = 0;  // height of the vertical bar, width of the horizontal one
    int max = 0;
};
struct ScrollBarsPlan {
    ScrollBarPlace vertical;
    ScrollBarPlace horizontal;
    bool cornerVisible = false;
    double cornerLeft = 0;
    double cornerTop = 0;
};
struct ScrollBarsInput {
    double clientWidthPt = 0;
    double clientHeightPt = 0;
    double mapWidthPt = 0;
    double mapHeightPt = 0;
    double panelWidthPt = 0;
    double panelLeftPt = 0;
    // How far the map may overflow the client height before the vertical bar appears: the resize handler
    // tolerates 5 points, the map redraw none.
    double verticalSlackPt = 0;
};
ScrollBarsPlan planScrollBars(const ScrollBarsInput& in);

// Twips to whole pixels, rounded up so that a window is never narrower than the layout asked for.
int pixelsForTwips(double twips);

// The width in whole pixels that a load gives the window. From full width on, the side panel takes all
// that the map picture leaves, which puts its left edge (and the Open button) about two points right of
// the picture: a vertical bar there covers either the button or the second digit of the row labels. With
// the vertical bar up, the window therefore opens at the last whole pixel below full width, where the
// panel keeps its 140 points and leaves the bar room between the labels and the button.
int startWidthPixels(double widthTwips, double fullMapFormWidth, bool verticalBarShown);

}  // namespace vrk
