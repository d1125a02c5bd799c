#pragma once

namespace vrk {

// Where the gallery's picture and scroll bar go for a client area, in pixels. One scroll step is one row.
struct GalleryLayout {
    int IconsPerRow = 1;      // never below 1
    float pictureHeight = 0;  // single precision; not brought to whole rows (8 a row give 444)
    int barMaximum = 0;       // can be 0 or negative when everything fits
    int barValue = 0;         // the bar's value after the layout
    bool barVisible = false;

    // The picture's height as a widget can take it.
    int pictureHeightInPixels() const;
};

// The layout of count icons of iconW x iconH pixels over a client area of clientW x clientH pixels, for a
// scroll bar that stood at currentValue. The value keeps its row where the new range still has it, drops to
// the new maximum otherwise, and goes to 0 when the bar is hidden: a hidden bar must not leave rows out of
// sight with no way to scroll back to them.
GalleryLayout galleryLayout(int clientW, int clientH, int iconW, int iconH, int count, int currentValue);

// The 1-based icon drawn under the position (x, y) in pixels of the picture, or 0 where no icon is drawn:
// left of or above the picture, right of the last full column, after the last icon or below the last row.
int iconAt(float x, float y, int iconsPerRow, int iconW, int iconH, int count);

}  // namespace vrk
