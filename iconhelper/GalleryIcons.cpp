/*
 * Builds the gallery's picture list from the viewer's pictures and paints it as a grid. Both the
 * list and the painting count pictures from 1, while the vector behind them starts at 0.
 */
#include "iconhelper/GalleryIcons.h"

#include <QPainter>
#include <algorithm>

#include "mapdraw/PictureList.h"

namespace vrk {

GalleryIcons::GalleryIcons(int width, int height, std::vector<QImage> pictures)
    : width_(width), height_(height), pictures_(std::move(pictures)) {}

GalleryIcons GalleryIcons::fromTruppList(const PictureList& truppList) {
    std::vector<QImage> pictures;
    pictures.reserve(IconCount);
    // Position k in the new list decides the gallery order; the mapping only says which source
    // picture goes there.
    for (int k = 1; k <= IconCount; ++k)
        pictures.push_back(truppList.picture(truppListIndexOfGalleryPicture(k)));
    return GalleryIcons(IconSize, IconSize, std::move(pictures));
}

GalleryIcons GalleryIcons::loadBuiltIn() {
    return fromTruppList(
        PictureList::load(QStringLiteral(":/TruppList"), IconCount, PictureList::Transparency::OwnMask));
}

const QImage& GalleryIcons::picture(int index) const {
    // Static, so the reference returned for an index out of range stays valid after the call.
    static const QImage none;
    if (index < 1 || index > count())
        return none;
    return pictures_[index - 1];
}

void drawGallery(QImage& picture, const GalleryIcons& icons, int iconsPerRow, QRgb backColour) {
    picture.fill(backColour);
    if (picture.isNull())
        return;
    // Keeps the division and remainder below from dividing by zero.
    iconsPerRow = std::max(iconsPerRow, 1);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int n = 1; n <= icons.count(); ++n) {
        const QImage& icon = icons.picture(n);
        if (icon.isNull())
            continue;
        // With 11 icons to a row, icon 12 gives row 1, column 0.
        const int row = (n - 1) / iconsPerRow, column = (n - 1) % iconsPerRow;
        painter.drawImage(column * icons.width(), row * icons.height(), icon);
    }
}

}  // namespace vrk
