/*
 * Checks the conversion between gallery and TruppList indices, both from 1 to 66, on known pairs,
 * over the whole range and outside it. The result 0 means the index was refused.
 */
#include <gtest/gtest.h>

#include <set>

#include "mapdraw/PictureList.h"

namespace vrk {
namespace {

// TruppList puts all 48 regular types before the special ones. Gallery 9, the first race's first
// special type, is therefore 49, and gallery 12, the second race's first regular type, is 9.
TEST(PictureOrder, GalleryAndTruppListIndicesMapBothWays) {
    struct Pair {
        int gallery, truppList;
    };
    // Race by race: the eight regular types, then the three special ones.
    const Pair pairs[] = {{1, 1},   {8, 8},   {9, 49},  {11, 51}, {12, 9},  {13, 10}, {19, 16}, {20, 52},
                          {22, 54}, {23, 17}, {45, 33}, {56, 41}, {63, 48}, {64, 64}, {66, 66}};
    for (const Pair& p : pairs) {
        EXPECT_EQ(truppListIndexOfGalleryPicture(p.gallery), p.truppList) << "gallery " << p.gallery;
        EXPECT_EQ(galleryIndexOfTruppListPicture(p.truppList), p.gallery) << "TruppList " << p.truppList;
    }
}

TEST(PictureOrder, TheMappingIsOneToOneAndRefusesIndicesOutsideTheList) {
    std::set<int> seen;
    for (int k = 1; k <= 66; ++k) {
        const int t = truppListIndexOfGalleryPicture(k);
        ASSERT_GE(t, 1);
        ASSERT_LE(t, 66);
        seen.insert(t);
        EXPECT_EQ(galleryIndexOfTruppListPicture(t), k);
    }
    // With 66 different results, all within 1 to 66, no index is left out.
    EXPECT_EQ(seen.size(), 66u);
    for (int bad : {0, -1, 67, 1000}) {
        EXPECT_EQ(truppListIndexOfGalleryPicture(bad), 0);
        EXPECT_EQ(galleryIndexOfTruppListPicture(bad), 0);
    }
}

TEST(PictureOrder, GalleryPictures13And20AreOneImage) {
    const PictureLists lists = PictureLists::loadBuiltIn();
    EXPECT_EQ(lists.TruppList.picture(truppListIndexOfGalleryPicture(13)),
              lists.TruppList.picture(truppListIndexOfGalleryPicture(20)));
}

}  // namespace
}  // namespace vrk
