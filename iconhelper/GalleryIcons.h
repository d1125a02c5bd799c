#pragma once

#include <QImage>
#include <vector>

namespace vrk {

class PictureList;

// The gallery's picture list: icons of one size by 1-based index, in race order (each race's eight regular
// troop types, then its three special types).
class GalleryIcons {
  public:
    static constexpr int IconSize = 48;
    static constexpr int IconCount = 66;

    GalleryIcons() = default;
    GalleryIcons(int width, int height, std::vector<QImage> pictures);
    // The viewer's troop pictures, reordered for the gallery.
    static GalleryIcons fromTruppList(const PictureList& truppList);
    // The troop pictures built into the program.
    static GalleryIcons loadBuiltIn();

    int width() const { return width_; }
    int height() const { return height_; }
    int count() const { return static_cast<int>(pictures_.size()); }
    // Picture k with its transparency as an alpha channel; a null image outside 1..count.
    const QImage& picture(int index) const;

  private:
    int width_ = IconSize;
    int height_ = IconSize;
    std::vector<QImage> pictures_;
};

// Clears the picture to the back colour and draws every icon, row after row, iconsPerRow to a row, each at
// its own size with its transparent parts showing the back colour.
void drawGallery(QImage& picture, const GalleryIcons& icons, int iconsPerRow, QRgb backColour);

}  // namespace vrk
