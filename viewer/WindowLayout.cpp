#include "viewer/WindowLayout.h"

#include <algorithm>

#include <cmath>
#include <limits>

namespace vrk {

namespace {
constexpr double WidthTwipsPerPoint = 20.2;
constexpr double LeftTwipsPerPoint = 20.1;
constexpr double HeightTwipsPerPoint = 21.6;
constexpr double MinHeightTwipsPerPoint = 3.0 / 10 + 21.6;
constexpr double SidePanelTwips = 2828;  // 20.2 x 140
constexpr double FullMapExtraWidthPt = 25;
constexpr double FullMapExtraHeightPt = 20;
constexpr double LoadedReportExtraHeightPt = 12;
constexpr double BarOverlapPt = 4;  // the bars end this far right of the map's visible width
constexpr double HorizontalSlackPt = 5;
}  // namespace

LayoutLimits layoutLimits(int nCols, int nRows, bool mapLoaded) {
    LayoutLimits l;
    l.MinFormWidth = WidthTwipsPerPoint * (3 * CellWidthPt + SidePanelMinWidthPt);
    l.MinFormHeight = MinHeightTwipsPerPoint * (2 * CellHeightPt + 10);
    l.FullMapFormWidth = SidePanelTwips + WidthTwipsPerPoint * (FullMapExtraWidthPt + CellWidthPt * nCols);
    const double margin = mapLoaded ? LoadedReportExtraHeightPt : 0;
    l.FullMapFormHeight =
        (HeightTwipsPerPoint - (nRows - 5) / 10.0) * (CellHeightPt * nRows + FullMapExtraHeightPt + margin);
    return l;
}

FullMapWindow fullMapWindow(const LayoutLimits& limits, double screenWidthTwips, double screenHeightTwips) {
    FullMapWindow w;
    double height = limits.FullMapFormHeight;
    if (limits.FullMapFormWidth > screenWidthTwips) {
        w.extraMapHeightPt = ScrollBarThicknessPt;
        height += WideMapExtraHeightTwips;
    }
    w.widthTwips = limits.FullMapFormWidth > screenWidthTwips ? screenWidthTwips : limits.FullMapFormWidth;
    w.heightTwips = height > screenHeightTwips ? screenHeightTwips : height;
    return w;
}

SidePanelPlace sidePanelPlace(double windowWidthTwips, double mapWidthPt, double fullMapFormWidth) {
    SidePanelPlace p;
    // At full width the panel takes everything beside the map picture; below it keeps its minimum, so it
    // jumps from 140 to about 150 points as the window reaches that width.
    if (!(windowWidthTwips < fullMapFormWidth))
        p.Width = (windowWidthTwips - WidthTwipsPerPoint * mapWidthPt) / WidthTwipsPerPoint;
    p.Left = windowWidthTwips / LeftTwipsPerPoint - p.Width;
    return p;
}

std::array<ToolbarSlot, 6> toolbarRow(double sidePanelLeftPt) {
    const double widths[6] = {ToolbarButtonWidthPt, ToolbarButtonWidthPt, MovementListWidthPt,
                              ToolbarButtonWidthPt, ToolbarButtonWidthPt, ToolbarButtonWidthPt};
    std::array<ToolbarSlot, 6> row;
    double left = sidePanelLeftPt;
    for (int i = 0; i < 6; ++i) {
        row[i] = {left, widths[i]};
        left += widths[i];
    }
    return row;
}

ScrollBarsPlan planScrollBars(const ScrollBarsInput& in) {
    ScrollBarsPlan plan;
    // The thresholds are compared in single precision, as the layout was designed.
    const float verticalLimit = static_cast<float>(in.clientHeightPt + in.verticalSlackPt);
    const float horizontalLimit = static_cast<float>(in.clientWidthPt - in.panelWidthPt + HorizontalSlackPt);
    ScrollBarPlace& v = plan.vertical;
    ScrollBarPlace& h = plan.horizontal;
    // The bars end a little past the map's visible width, but never under the side panel: our window's
    // size counts no frame, so its left edge lies further left than the layout was tuned for, and a bar
    // reaching past it would cover the Open button and the first letters of the cell information.
    const double barsEnd = std::min(in.clientWidthPt - in.panelWidthPt + BarOverlapPt, in.panelLeftPt);
    if (in.mapHeightPt > verticalLimit) {
        v.visible = true;
        v.top = 0;
        v.left = barsEnd - ScrollBarThicknessPt;
        v.length = in.clientHeightPt;
        v.max = roundHalfEven((in.mapHeightPt - in.clientHeightPt) / CellHeightPt + 1);
    }
    if (in.mapWidthPt > horizontalLimit) {
        h.visible = true;
        h.top = in.clientHeightPt - ScrollBarThicknessPt;
        h.left = 0;
        h.length = barsEnd;
        // Unlike the vertical overflow, which is measured against the whole client height, this one counts
        // from the side panel's left edge.
        h.max = roundHalfEven((in.mapWidthPt - in.panelLeftPt) / CellWidthPt + 1);
    }
    if (v.visible && h.visible) {
        v.length -= ScrollBarThicknessPt;
        h.length -= ScrollBarThicknessPt;
        plan.cornerVisible = true;
        plan.cornerLeft = v.left;
        plan.cornerTop = h.top;
    }
    return plan;
}

int pixelsForTwips(double twips) {
    if (!(twips > 0))
        return 0;
    // A hair below a whole pixel counts as that pixel (7878 twips are 525.2 pixels, 5565 are 371.0).
    return static_cast<int>(std::ceil(twips / TwipsPerPixel - 1e-9));
}

int startWidthPixels(double widthTwips, double fullMapFormWidth, bool verticalBarShown) {
    const int pixels = pixelsForTwips(widthTwips);
    if (!verticalBarShown || pixels * TwipsPerPixel < fullMapFormWidth)
        return pixels;
    return std::max(0, static_cast<int>(std::ceil(fullMapFormWidth / TwipsPerPixel)) - 1);
}

}  // namespace vrk
