/*
 * Works out the gallery's grid, picture height and scroll bar from the window size, and finds the
 * icon under a point in that same grid.
 */
#include "iconhelper/GalleryLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "mapdraw/Rounding.h"

namespace vrk {

int GalleryLayout::pictureHeightInPixels() const {
    return static_cast<int>(std::lround(pictureHeight));
}

// For 66 icons of 48 pixels in a 558 by 324 window, 11 fit a row, giving 6 rows and a height of
// 336. The bar's maximum is 6 - 6.75 + 1 = 0.25, rounded to 0, and the bar stays hidden since 336
// - 24 is below 324.
GalleryLayout galleryLayout(int clientW, int clientH, int iconW, int iconH, int count, int currentValue) {
    iconW = std::max(iconW, 1);
    iconH = std::max(iconH, 1);
    GalleryLayout layout;
    layout.IconsPerRow = std::clamp(clientW / iconW, 1, int{INT16_MAX});

    // Rows as a single-precision quotient: a last row that is only partly filled still counts by its
    // fraction, and one more row is added on top.
    const float rows = static_cast<float>(count) / static_cast<float>(layout.IconsPerRow);
    layout.pictureHeight =
        layout.IconsPerRow < count ? (rows + 1.0f) * static_cast<float>(iconH) : static_cast<float>(iconH);

    layout.barMaximum = roundHalfEven(static_cast<double>(rows) - static_cast<double>(clientH) / iconH + 1.0);
    layout.barVisible = layout.pictureHeight - static_cast<float>(iconH) / 2.0f > static_cast<float>(clientH);

    layout.barValue = currentValue;
    // A maximum below 1 leaves nothing to scroll, so the value becomes 0 rather than negative.
    if (layout.barValue > layout.barMaximum)
        layout.barValue = layout.barMaximum < 1 ? 0 : layout.barMaximum;
    if (layout.barValue < 0 || !layout.barVisible)
        layout.barValue = 0;
    return layout;
}

int iconAt(float x, float y, int iconsPerRow, int iconW, int iconH, int count) {
    // Written as a negation so that NaN coordinates are refused too.
    if (!(x >= 0 && y >= 0) || iconsPerRow < 1 || iconW < 1 || iconH < 1)
        return 0;
    const double column = std::floor(static_cast<double>(x) / iconW);
    const double row = std::floor(static_cast<double>(y) / iconH);
    if (column >= iconsPerRow)
        return 0;
    const double n = row * iconsPerRow + column + 1;
    // Compared as a double before the cast, so a far-off point cannot overflow the int.
    return n <= count ? static_cast<int>(n) : 0;
}

}  // namespace vrk
