/*
 * Checks the embedded pictures against fixed counts, sizes and palette limits, and against the
 * committed files. lists() gives pictures after PictureList has applied transparency, whereas
 * file() decodes a committed file as it is, with the mask colour still visible. Picture indices
 * start at 1 in both. The tests then cover mask handling, pictures that must be equal or
 * different, the terrain tiles pixel by pixel, and the window pictures embedded as resources.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <functional>
#include <set>

#include "mapdraw/PictureList.h"

namespace vrk {
namespace {

const QString Assets = QStringLiteral(VRK_ASSETS_DIR);
constexpr QRgb Mask = PictureList::MaskColour;

// Loaded at the first call and kept, so the addresses of its lists stay the same between calls;
// the comparison of list pointers further down relies on that.
const PictureLists& lists() {
    static const PictureLists built = PictureLists::loadBuiltIn();
    return built;
}

// The colours of a committed file as it decodes, each transparent pixel counting as one colour.
int colourCount(const QImage& image) {
    std::set<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            // An opaque colour has alpha 255, so even black (0xFF000000) stays distinct from the 0
            // that stands for transparent pixels, whatever colour those carry underneath.
            colours.insert(qAlpha(c) == 0 ? 0 : c);
        }
    return static_cast<int>(colours.size());
}

// Passes x, y and the colour to the test, so one helper can count by place as well as by colour.
// For a palette image, pixel() returns the colour itself, not the palette index.
int countPixels(const QImage& image, const std::function<bool(int, int, QRgb)>& test) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += test(x, y, image.pixel(x, y)) ? 1 : 0;
    return n;
}

// No conversion takes place, because the tests look at the format and alpha channel the file
// decodes to. A missing file gives a null image, which callers must check before reading pixels.
QImage file(const QString& list, int i) {
    return QImage(QStringLiteral("%1/%2/%3.png").arg(Assets, list).arg(i));
}

// Expected properties of one list. The pointer to member names the list without needing a loaded
// PictureLists, so the table can be set up before any picture is read.
struct ListCase {
    const char* name;
    const PictureList PictureLists::*list;
    int count, width, height;
    int colours;  // the palette limit; 0 for 24-bit pictures
    bool icon;    // icons carry an alpha channel, bitmaps have none and use the mask colour
};

const ListCase Lists[] = {
    {"terralist", &PictureLists::terralist, 8, 60, 50, 256, false},
    {"cityiconlist", &PictureLists::cityiconlist, 10, 32, 32, 16, true},
    {"TruppList", &PictureLists::TruppList, 66, 48, 48, 256, true},
    {"Imagebar", &PictureLists::Imagebar, 8, 32, 32, 16, true},
    {"ImgBombe", &PictureLists::ImgBombe, 3, 32, 32, 16, true},
    {"imgBottoni", &PictureLists::imgBottoni, 3, 16, 14, 0, false},
};

TEST(PictureLists, EveryBuiltInListHasItsCountSizeKindAndPalette) {
    for (const ListCase& c : Lists) {
        SCOPED_TRACE(c.name);
        const PictureList& list = lists().*c.list;
        EXPECT_EQ(list.count(), c.count);
        EXPECT_EQ(list.width(), c.width);
        EXPECT_EQ(list.height(), c.height);
        // The index just past the end must give a null image rather than the last picture or a
        // wrapped one.
        EXPECT_TRUE(list.picture(c.count + 1).isNull());
        for (int i = 1; i <= c.count; ++i) {
            SCOPED_TRACE(i);
            ASSERT_FALSE(list.picture(i).isNull()) << "embedded";
            EXPECT_EQ(list.picture(i).size(), QSize(c.width, c.height));
            const QImage stored = file(c.name, i);
            ASSERT_FALSE(stored.isNull()) << "committed";
            // For palette images Qt reports an alpha channel when the palette holds a colour that
            // is not opaque, so this works for the 16-colour icons too.
            EXPECT_EQ(stored.hasAlphaChannel(), c.icon);
            if (c.colours > 0) {
                EXPECT_LE(colourCount(stored), c.colours);
            } else {
                EXPECT_EQ(stored.format(), QImage::Format_RGB32) << "true colour";
            }
            if (c.icon) {  // a figure on a transparent ground, never a filled square
                EXPECT_GT(countPixels(list.picture(i), [](int, int, QRgb p) { return qAlpha(p) == 0; }), 0);
            }
        }
    }
}

// Saves the same pixels once as an icon and once as a bitmap, then loads each folder with its own
// transparency mode. The expected difference is at x = 0: transparent in the bitmap, unchanged in
// the icon.
TEST(PictureLists, BitmapsLoseOnlyTheExactMaskColourAndIconsKeepIt) {
    // One row of pixels: the mask colour, two greys one step away from it, and a pixel the icon masks.
    const QRgb row[] = {Mask, qRgb(192, 192, 193), qRgb(191, 192, 192), qRgba(0, 0, 0, 0)};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage icon(4, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x) icon.setPixel(x, 0, row[x]);
    const QString iconFolder = dir.filePath("icon"), bitmapFolder = dir.filePath("bitmap");
    ASSERT_TRUE(QDir().mkpath(iconFolder) && QDir().mkpath(bitmapFolder));
    ASSERT_TRUE(icon.save(iconFolder + "/1.png"));
    // The fourth pixel is cut off because RGB32 cannot store transparency; the bitmap is therefore
    // 3 pixels wide and the icon 4.
    ASSERT_TRUE(icon.copy(0, 0, 3, 1).convertToFormat(QImage::Format_RGB32).save(bitmapFolder + "/1.png"));

    const QImage bitmap =
        PictureList::load(bitmapFolder, 1, PictureList::Transparency::MaskColour).picture(1);
    ASSERT_EQ(bitmap.size(), QSize(3, 1));
    EXPECT_EQ(qAlpha(bitmap.pixel(0, 0)), 0);
    // Comparing the full value also checks that alpha is still 255, so a near miss of the mask
    // colour is neither removed nor altered.
    EXPECT_EQ(bitmap.pixel(1, 0), row[1]);
    EXPECT_EQ(bitmap.pixel(2, 0), row[2]);

    const QImage own = PictureList::load(iconFolder, 1, PictureList::Transparency::OwnMask).picture(1);
    ASSERT_EQ(own.size(), QSize(4, 1));
    for (int x = 0; x < 3; ++x) EXPECT_EQ(own.pixel(x, 0), row[x]) << x;  // the mask grey is drawn
    EXPECT_EQ(qAlpha(own.pixel(3, 0)), 0);
}

TEST(PictureLists, TheLeaderMarkerIsThePennantAndTroop52IsTroop10AndNoOtherTwoAreAlike) {
    EXPECT_EQ(lists().cityiconlist.picture(9), lists().cityiconlist.picture(8));
    EXPECT_EQ(lists().TruppList.picture(52), lists().TruppList.picture(10));
    // b starts at a + 1, so each pair is compared once and no picture with itself. The two pairs
    // required to be equal above are exempted below; any further duplicate fails.
    for (const auto* list : {&lists().cityiconlist, &lists().TruppList, &lists().Imagebar, &lists().ImgBombe})
        for (int a = 1; a <= list->count(); ++a)
            for (int b = a + 1; b <= list->count(); ++b) {
                const bool twins = (list == &lists().cityiconlist && a == 8 && b == 9) ||
                                   (list == &lists().TruppList && a == 10 && b == 52);
                if (!twins) {
                    EXPECT_NE(list->picture(a), list->picture(b)) << "pictures " << a << " and " << b;
                }
            }
}

TEST(PictureLists, TerrainTilesHoldTheirMaskPixelsWhereTheyBelong) {
    const auto isMask = [](int, int, QRgb p) { return p == Mask; };
    const QImage forest = file("terralist", 2), mountain = file("terralist", 3);
    EXPECT_EQ(countPixels(forest, isMask), 4);
    // Counting 4 here after 4 in the whole tile proves that no mask pixel lies outside this
    // corner. The mountain's two counts of 38 work the same way.
    EXPECT_EQ(countPixels(forest, [](int x, int y, QRgb p) { return p == Mask && x < 20 && y >= 35; }), 4)
        << "among the trunks of the lower left";
    EXPECT_EQ(countPixels(mountain, isMask), 38);
    EXPECT_EQ(countPixels(mountain, [](int, int y, QRgb p) { return p == Mask && y < 25; }), 38)
        << "upper half";
    for (int i : {1, 4, 5, 6, 7, 8}) EXPECT_EQ(countPixels(file("terralist", i), isMask), 0) << "tile " << i;
    // Tile 4 is black throughout: no pixel may differ from it.
    EXPECT_EQ(countPixels(file("terralist", 4), [](int, int, QRgb p) { return p != qRgb(0, 0, 0); }), 0);
    EXPECT_LE(colourCount(file("terralist", 8)), 16);

    // The dark variants are their light tiles at about 30 % brightness, pixel by pixel.
    for (int light = 1; light <= 3; ++light) {
        SCOPED_TRACE(light);
        // Tiles 5, 6 and 7 are the dark forms of 1, 2 and 3, hence the offset of 4.
        const QImage bright = file("terralist", light), dark = file("terralist", light + 4);
        // Sizes must agree first, since the lambda reads the light tile at coordinates taken from
        // the dark one.
        ASSERT_EQ(bright.size(), dark.size());
        EXPECT_EQ(countPixels(dark,
                              [&](int x, int y, QRgb p) {
                                  const QRgb b = bright.pixel(x, y);
                                  // The tolerance of 1 leaves room for rounding to whole channel
                                  // values: 255 * 0.3 is 76.5, so both 76 and 77 pass. One channel
                                  // out of range is enough to count the pixel.
                                  return std::abs(qRed(p) - 0.3 * qRed(b)) > 1.0 ||
                                         std::abs(qGreen(p) - 0.3 * qGreen(b)) > 1.0 ||
                                         std::abs(qBlue(p) - 0.3 * qBlue(b)) > 1.0;
                              }),
                  0);
    }
}

TEST(PictureLists, WindowPicturesAreEmbeddedAtTheirSizes) {
    struct Face {
        const char* path;
        int width, height, colours;  // colours 0: no limit
    };
    const Face faces[] = {
        {"ui/open.png", 16, 15, 256},   {"ui/save.png", 16, 16, 16}, {"ui/redraw.png", 16, 15, 256},
        {"ui/topmost.png", 16, 16, 16}, {"ui/help.png", 16, 16, 16}, {"ui/preview.png", 20, 19, 256},
        {"ui/program.png", 32, 32, 16}, {"ui/hand.png", 32, 32, 16}, {"ui/vrkglyph.png", 32, 32, 16},
        {"ui/splash.jpg", 333, 361, 0},
    };
    for (const Face& f : faces) {
        SCOPED_TRACE(f.path);
        // The prefix ":/" makes Qt read the resource built into the program, not a file on disk.
        const QImage embedded(QStringLiteral(":/") + f.path);
        ASSERT_FALSE(embedded.isNull());
        EXPECT_EQ(embedded.size(), QSize(f.width, f.height));
        if (f.colours > 0) {
            EXPECT_LE(colourCount(embedded), f.colours);
        }
    }
    // A decoded QImage no longer tells how it was stored, so the reader is asked for the encoding.
    EXPECT_EQ(QImageReader(":/ui/splash.jpg").format(), "jpeg");
}

}  // namespace
}  // namespace vrk
