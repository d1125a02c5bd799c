#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "iconhelper/GalleryIcons.h"
#include "mapdraw/PictureList.h"

namespace vrk {
namespace {

constexpr QRgb DarkGreen = 0xff008000;

// Icon n is a solid colour that encodes n, with a transparent 4 x 4 corner at its top left.
QImage numberedIcon(int n) {
    QImage icon(48, 48, QImage::Format_ARGB32);
    icon.fill(qRgb(n, 255 - n, 7));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) icon.setPixel(x, y, qRgba(0, 0, 0, 0));
    return icon;
}

GalleryIcons numberedIcons() {
    std::vector<QImage> pictures;
    for (int n = 1; n <= 66; ++n) pictures.push_back(numberedIcon(n));
    return GalleryIcons(48, 48, std::move(pictures));
}

TEST(GalleryDrawing, PutsIconNAtItsRowAndColumnOverTheBackColour) {
    const GalleryIcons icons = numberedIcons();
    for (int perRow : {8, 11, 1}) {
        SCOPED_TRACE(perRow);
        QImage picture(perRow * 48 + 20, (66 / perRow + 2) * 48, QImage::Format_ARGB32);
        picture.fill(Qt::white);  // what was drawn before must not survive
        drawGallery(picture, icons, perRow, DarkGreen);
        for (int n = 1; n <= 66; ++n) {
            const int left = (n - 1) % perRow * 48, top = (n - 1) / perRow * 48;
            ASSERT_EQ(picture.pixel(left + 20, top + 20), qRgb(n, 255 - n, 7)) << n;
            ASSERT_EQ(picture.pixel(left + 47, top + 47), qRgb(n, 255 - n, 7)) << n;
            ASSERT_EQ(picture.pixel(left + 1, top + 1), DarkGreen) << n;  // its transparent corner
        }
        EXPECT_EQ(picture.pixel(perRow * 48 + 5, 5), DarkGreen);  // the strip right of the last column
        const int lastRowTop = 65 / perRow * 48;
        const int afterLast = 66 % perRow;
        if (afterLast != 0) {
            EXPECT_EQ(picture.pixel(afterLast * 48 + 20, lastRowTop + 20), DarkGreen);
        }
        EXPECT_EQ(picture.pixel(20, lastRowTop + 48 + 20), DarkGreen);
    }
}

TEST(GalleryIcons, TakesTheViewersTroopPicturesInRaceOrder) {
    // Troop picture t is a solid colour that encodes t.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    for (int t = 1; t <= 66; ++t) {
        QImage picture(48, 48, QImage::Format_ARGB32);
        picture.fill(qRgb(t, 0, 0));
        ASSERT_TRUE(picture.save(QStringLiteral("%1/%2.png").arg(folder).arg(t)));
    }
    const GalleryIcons icons =
        GalleryIcons::fromTruppList(PictureList::load(folder, 66, PictureList::Transparency::OwnMask));

    ASSERT_EQ(icons.count(), 66);
    EXPECT_EQ(icons.width(), 48);
    EXPECT_EQ(icons.height(), 48);
    // gallery picture -> troop picture: each race's 8 regular types, then its 3 special types
    for (auto [k, t] : {std::pair{1, 1},
                        {8, 8},
                        {9, 49},
                        {11, 51},
                        {12, 9},
                        {13, 10},
                        {20, 52},
                        {22, 54},
                        {34, 25},
                        {44, 60},
                        {56, 41},
                        {63, 48},
                        {64, 64},
                        {66, 66}})
        EXPECT_EQ(qRed(icons.picture(k).pixel(10, 10)), t) << k;
    EXPECT_TRUE(icons.picture(0).isNull());
    EXPECT_TRUE(icons.picture(67).isNull());
}

TEST(GalleryIcons, BuiltInPicturesAreTheTroopPictures) {
    if (!QFile::exists(QStringLiteral(":/TruppList/1.png")))
        GTEST_SKIP() << "troop pictures not built in";
    const GalleryIcons icons = GalleryIcons::loadBuiltIn();
    ASSERT_EQ(icons.count(), 66);
    for (int k = 1; k <= 66; ++k) {
        ASSERT_EQ(icons.picture(k).size(), QSize(48, 48)) << k;
        // a figure on a transparent background
        EXPECT_EQ(qAlpha(icons.picture(k).pixel(0, 0)), 0) << k;
    }
    EXPECT_EQ(icons.picture(13), icons.picture(20));  // the game draws these two types alike
    EXPECT_NE(icons.picture(12), icons.picture(13));
}

}  // namespace
}  // namespace vrk
