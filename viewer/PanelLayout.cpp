/*
 * Computes where the side panel's controls stand, in twips, and converts such places to pixels. It
 * touches no widgets: arrangePanel derives everything from the panel's size and mode, and toPixels
 * rounds afterwards.
 */
#include "viewer/PanelLayout.h"

#include <algorithm>
#include <cmath>

namespace vrk {

StatusBoxPlaces statusBoxesOver(const TwipsRect& header) {
    const double w = header.width;
    return {{header.left, header.top, 0.3 * w, header.height},
            {w - 0.3 * w, header.top, 0.3 * w, header.height}};
}

// The view's height is what two headers leave, negative when the panel is shorter than both. For a
// height of 3000 the view spans 255 to 2745 in cell mode; in log mode the second header starts at
// 280.5 and the view runs from 535.5 to 3025.5.
PanelArrangement arrangePanel(double panelWidthTwips, double panelHeightTwips, int showLog) {
    const double h0 = PanelHeaderHeightTwips;
    const double h1 = PanelHeaderHeightTwips;
    const double w = panelWidthTwips;
    const double p = panelHeightTwips;

    PanelArrangement a;
    a.logShown = showLog != 0;
    a.header0 = {0, 0, w, h0};
    const StatusBoxPlaces boxes = statusBoxesOver(a.header0);
    a.lblStato = boxes.lblStato;
    a.lblBattaglia = boxes.lblBattaglia;
    if (!a.logShown) {
        a.view = {a.header0.left, h0, w, p - h0 - h1};
        a.header1 = {0, p - h1, w, h1};
    } else {
        // A tenth of a header between the two headers; the view keeps the height of the other mode and so
        // reaches that tenth below the panel's bottom edge.
        a.header1 = {0, 1.1 * h0, w, h1};
        a.view = {a.header0.left, 1.1 * h0 + h1, w, p - h0 - h1};
    }
    a.imgBtnLog = {a.header1.width - ImgBtnLogWidthTwips, a.header1.top, ImgBtnLogWidthTwips,
                   ImgBtnLogHeightTwips};
    a.imgBtnPreview = {a.header1.left, a.header1.top, ImgBtnPreviewWidthTwips, ImgBtnPreviewHeightTwips};
    return a;
}

// At 15 units per pixel, a top of 280.5 and height of 255 give edges 18.7 and 35.7, rounded to 19
// and 36, so 17 pixels high; a neighbour starting at 535.5 also lands on 36.
PixelRect toPixels(const TwipsRect& rect, double unitsPerPixel) {
    const int x = static_cast<int>(std::lround(rect.left / unitsPerPixel));
    const int y = static_cast<int>(std::lround(rect.top / unitsPerPixel));
    const int right = static_cast<int>(std::lround((rect.left + rect.width) / unitsPerPixel));
    const int bottom = static_cast<int>(std::lround((rect.top + rect.height) / unitsPerPixel));
    return {x, y, std::max(0, right - x), std::max(0, bottom - y)};
}

}  // namespace vrk
