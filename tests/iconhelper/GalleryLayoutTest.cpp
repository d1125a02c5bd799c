#include <gtest/gtest.h>

#include "QStringPrinter.h"

#include "iconhelper/GalleryLayout.h"
#include "iconhelper/IconTooltip.h"
#include "iconhelper/TroopTypeTable.h"

namespace vrk {
namespace {

constexpr int Icon = 48;
constexpr int Count = 66;

struct LayoutCase {
    int width, height;
    int iconsPerRow;
    float pictureHeight;
    int barMaximum;
    bool barVisible;
};

TEST(GalleryLayout, RowsPictureHeightAndBarFollowTheClientArea) {
    const LayoutCase cases[] = {
        {558, 324, 11, 336.0f, 0, false},  // start size: 0.25 rounds to 0, 312 is not above 324
        {400, 324, 8, 444.0f, 2, true},    // 8.25 - 6.75 + 1 = 2.5: halves go to the even 2
        {400, 276, 8, 444.0f, 4, true},    // 3.5 goes up to the even 4
        {400, 420, 8, 444.0f, 0, false},   // 0.5 goes to 0; 444 - 24 = 420 is not above 420
        {47, 324, 1, 3216.0f, 60, true},   // narrower than one icon: still one a row
        {0, 324, 1, 3216.0f, 60, true},
        {3168, 324, 66, 48.0f, -5, false},  // all in one row; the maximum may go negative
        {5000, 324, 104, 48.0f, -5, false},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const GalleryLayout layout = galleryLayout(c.width, c.height, Icon, Icon, Count, 0);
        EXPECT_EQ(layout.IconsPerRow, c.iconsPerRow);
        EXPECT_FLOAT_EQ(layout.pictureHeight, c.pictureHeight);
        EXPECT_EQ(layout.barMaximum, c.barMaximum);
        EXPECT_EQ(layout.barVisible, c.barVisible);
    }
}

TEST(GalleryLayout, PictureHeightKeepsTheFractionOfAPartlyFilledRow) {
    // 7 a row: (66 / 7 + 1) x 48 in single precision, about 500.57 pixels.
    const GalleryLayout layout = galleryLayout(7 * Icon, 324, Icon, Icon, Count, 0);
    EXPECT_EQ(layout.pictureHeight, (66.0f / 7.0f + 1.0f) * 48.0f);
    EXPECT_EQ(layout.pictureHeightInPixels(), 501);
    EXPECT_EQ(layout.barMaximum, 4);  // 9.43 - 6.75 + 1 = 3.68
}

TEST(GalleryLayout, BarValueKeepsItsRowWithinTheNewRangeAndOtherwiseDrops) {
    struct ValueCase {
        int width, height, value, expected;
    };
    const ValueCase cases[] = {
        {400, 200, 3, 3},  // maximum 5: the row stays
        {400, 324, 5, 2},  // maximum 2: down to the last row the bar reaches
        {400, 500, 3, 0},  // everything fits: back to the top, bar hidden
        {3168, 324, 2, 0},
        // One row and a client height between half an icon and one and a half: the maximum is 1, but the
        // bar is hidden, so nothing may stay scrolled out of sight.
        {3168, 40, 2, 0},
        {3168, 20, 2, 2},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.value);
        EXPECT_EQ(galleryLayout(c.width, c.height, Icon, Icon, Count, c.value).barValue, c.expected);
    }
}

TEST(GalleryTooltip, NamesTheIconUnderThePointerAndNothingElsewhere) {
    TroopTypeTable table;
    LoadTroopTypes(table);
    struct TooltipCase {
        float x, y;
        int iconsPerRow;
        const char* expected;
    };
    const TooltipCase cases[] = {
        {0, 0, 11, "HUMAN  Crowd Liv=0 BR=30 Mov=3 Costo=2 Vis=1 Special=1x5"},
        {527.9f, 47.9f, 11, "HUMAN  Elite Archer Liv=4 BR=150 Mov=8 Costo=0 Vis=4 Special=L)"},
        {528, 0, 11, ""},  // the strip right of the last full column
        {540, 10, 11, ""},
        {540, 250, 11, ""},
        {10, 48, 11, "DWARVEN  Band Liv=0 BR=40 Mov=5 Costo=3 Vis=1 Special=1x5"},
        {10, 400, 8, "UNDEADS  Lich Liv=3 BR=130 Mov=8 Costo=100 Vis=3 Special=OFU"},
        {60, 400, 8, "UNDEADS  Terror Eye Liv=4 BR=140 Mov=6 Costo=0 Vis=3 Special=F>U"},
        {150, 400, 8, ""},   // after icon 66 in the last row
        {10, 432, 8, ""},    // below the last row
        {-0.5f, 10, 8, ""},  // outside the picture while a button is held
        {10, -0.5f, 8, ""},
        {1e9f, 1e9f, 8, ""},
    };
    for (const TooltipCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") at " << c.iconsPerRow);
        EXPECT_EQ(galleryTooltip(c.x, c.y, c.iconsPerRow, Icon, Icon, Count, table),
                  QString::fromLatin1(c.expected));
    }
}

}  // namespace
}  // namespace vrk
