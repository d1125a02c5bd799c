/*
 * Loads numbered pictures into lists, brings them all to 32-bit ARGB so that transparency is in
 * the alpha channel, and draws them by 1-based index through MapSurface::drawPicture. Lookups
 * outside a list end in a null image, which draw skips. Two functions at the end convert between
 * the gallery's and TruppList's picture orders.
 */
#include "mapdraw/PictureList.h"

#include "mapdraw/MapSurface.h"

namespace vrk {

PictureList PictureList::load(const QString& folder, int count, Transparency transparency) {
    PictureList list;
    for (int i = 1; i <= count; ++i) {
        QImage picture(QStringLiteral("%1/%2.png").arg(folder).arg(i));
        // Must come before the mask pass, which reads each row as QRgb values and compares all
        // four channels, alpha included.
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        if (transparency == Transparency::MaskColour) {
            for (int y = 0; y < picture.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < picture.width(); ++x)
                    if (line[x] == MaskColour)
                        line[x] = qRgba(0, 0, 0, 0);
            }
        }
        // The list's size is its pictures' size; a missing file (a null picture) does not set it.
        if (list.width_ == 0 && !picture.isNull()) {
            list.width_ = picture.width();
            list.height_ = picture.height();
        }
        // A picture that failed to load still takes its place, so the ones after it keep their
        // file numbers as indexes.
        list.pictures_.push_back(std::move(picture));
    }
    return list;
}

PictureList PictureList::fromImages(std::vector<QImage> images) {
    PictureList list;
    for (QImage& image : images) list.pictures_.push_back(image.convertToFormat(QImage::Format_ARGB32));
    if (!list.pictures_.empty()) {
        list.width_ = list.pictures_.front().width();
        list.height_ = list.pictures_.front().height();
    }
    return list;
}

const QImage& PictureList::picture(int index) const {
    static const QImage none;
    if (index < 1 || index > count())
        return none;
    return pictures_[index - 1];
}

void PictureList::draw(MapSurface& surface, double x, double y, int index) const {
    const QImage& p = picture(index);
    if (!p.isNull())
        surface.drawPicture(p, x, y);
}

PictureLists PictureLists::loadBuiltIn() {
    using T = PictureList::Transparency;
    PictureLists lists;
    lists.terralist = PictureList::load(":/terralist", 8, T::MaskColour);
    lists.cityiconlist = PictureList::load(":/cityiconlist", 10, T::OwnMask);
    lists.TruppList = PictureList::load(":/TruppList", 66, T::OwnMask);
    lists.Imagebar = PictureList::load(":/Imagebar", 8, T::OwnMask);
    lists.ImgBombe = PictureList::load(":/ImgBombe", 3, T::OwnMask);
    lists.imgBottoni = PictureList::load(":/imgBottoni", 3, T::MaskColour);
    return lists;
}

int truppListIndexOfGalleryPicture(int k) {
    if (k < 1 || k > 66)
        return 0;
    // TruppList holds 8 regular pictures per race in 1..48, then 3 special ones per race in
    // 49..66. Gallery 20 is race 1, j 8, so it becomes 48 + 3 + 0 + 1 = 52.
    const int race = (k - 1) / 11, j = (k - 1) % 11;
    return j < 8 ? 8 * race + j + 1 : 48 + 3 * race + (j - 8) + 1;
}

int galleryIndexOfTruppListPicture(int t) {
    if (t < 1 || t > 66)
        return 0;
    // The exact inverse: 52 gives 11 * 1 + 9 + 0 = 20. A change to either formula needs the other
    // changed too.
    return t <= 48 ? 11 * ((t - 1) / 8) + (t - 1) % 8 + 1 : 11 * ((t - 49) / 3) + 9 + (t - 49) % 3;
}

}  // namespace vrk
