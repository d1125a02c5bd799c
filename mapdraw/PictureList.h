#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace vrk {

class MapSurface;

// A named list of pictures of one size, addressed by a 1-based index, like the image lists the map is
// drawn from. An index of 0 or less, or beyond the count, is no picture: drawing it draws nothing.
class PictureList {
  public:
    // Icons carry their own transparency; in bitmaps the pixels of exactly the mask colour are transparent.
    enum class Transparency { OwnMask, MaskColour };
    static constexpr QRgb MaskColour = 0xffc0c0c0;  // (192, 192, 192)

    PictureList() = default;
    // Pictures 1..count from the files "folder/1.png" ... (resource paths such as ":/terralist" work).
    static PictureList load(const QString& folder, int count, Transparency transparency);
    // Pictures 1..n from images already in memory (their own alpha is their transparency); the list's size
    // is that of the first.
    static PictureList fromImages(std::vector<QImage> images);

    int count() const { return static_cast<int>(pictures_.size()); }
    int width() const { return width_; }
    int height() const { return height_; }
    // Picture i with its transparency as an alpha channel; a null image for an index outside the list.
    const QImage& picture(int index) const;
    // Picture i with its top-left corner at (x, y) in the surface's points, at its own pixel size.
    void draw(MapSurface& surface, double x, double y, int index) const;

  private:
    std::vector<QImage> pictures_;
    int width_ = 0;
    int height_ = 0;
};

// The picture lists of the viewer, loaded once by whoever draws.
struct PictureLists {
    PictureList terralist;     // 8 terrain tiles, 60 x 50, by CellRecord::Terrain
    PictureList cityiconlist;  // 10 city, mine and marker icons, 32 x 32
    PictureList TruppList;     // 66 troop pictures, 48 x 48, by troop type
    PictureList Imagebar;      // 8 arrows and hands, 32 x 32
    PictureList ImgBombe;      // 3 bombs, 32 x 32
    PictureList imgBottoni;    // 3 caption-button faces, 16 x 14

    static PictureLists loadBuiltIn();
};

// The icon helper shows the troop pictures ordered by race, 11 per race (8 regular, then 3 special types);
// the viewer's TruppList orders them as the game numbers the troop types. Both take and give 1..66; any
// other value gives 0.
int truppListIndexOfGalleryPicture(int galleryIndex);
int galleryIndexOfTruppListPicture(int truppListIndex);

}  // namespace vrk
