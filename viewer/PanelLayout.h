#pragma once

#include "mapdraw/Units.h"

namespace vrk {

// A control's place inside the side panel, in twips (the panel's controls are measured in twips).
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const TwipsRect&) const = default;
};

// A widget's place in whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

inline constexpr double PanelHeaderHeightTwips = 255;
inline constexpr double ImgBtnLogWidthTwips = 255;
inline constexpr double ImgBtnLogHeightTwips = 255;
inline constexpr double ImgBtnPreviewWidthTwips = 300;
inline constexpr double ImgBtnPreviewHeightTwips = 255;
inline constexpr double PointsPerPixel = 0.75;
inline constexpr double TwipsPerPoint = 20;

// The relation and battle boxes cover the left and the right 30 % of a header each, so that its caption
// stays readable between them.
struct StatusBoxPlaces {
    TwipsRect lblStato;
    TwipsRect lblBattaglia;
};
StatusBoxPlaces statusBoxesOver(const TwipsRect& header);

// Where every control of the side panel stands for a panel of the given size (twips) in the given mode
// (0 cell information, anything else the game log). The view is the one the mode shows; the other keeps its
// place and only takes the panel's width.
struct PanelArrangement {
    TwipsRect header0;
    TwipsRect header1;
    TwipsRect view;
    TwipsRect lblStato;
    TwipsRect lblBattaglia;
    TwipsRect imgBtnLog;
    TwipsRect imgBtnPreview;
    bool logShown = false;
};
PanelArrangement arrangePanel(double panelWidthTwips, double panelHeightTwips, int showLog);

// A rectangle in some unit turned into pixels. The edges are rounded, not the width, so that neighbours
// that touch in the unit still touch on the screen. A negative extent (a panel shorter than its two headers)
// becomes an empty widget.
PixelRect toPixels(const TwipsRect& rect, double unitsPerPixel);

}  // namespace vrk
