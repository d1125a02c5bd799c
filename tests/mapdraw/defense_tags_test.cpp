#include <gtest/gtest.h>

#include "map_test_support.h"
#include "mapdraw/DefenseTags.h"

namespace vrk {
namespace {

using namespace maptest;

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Magenta = qRgb(255, 0, 255);

double boldWidth(const QString& text) {
    MapSurface s;
    s.setBold(true);
    return s.textWidth(text);
}

// The tag's box of cell (c, r) for a factor of that many digits' width, in pixels: from its left and top
// corner to the cell's last pixels.
QRect tagBox(int c, int r, double digitsWidth) {
    const QRect cell = cellPixels(c, r);
    const int left = MapSurface::toPixel(45.0 * c + 45 - digitsWidth - 2);
    const int top = MapSurface::toPixel(37.5 * r + 0.75 * 37.5);
    return QRect(QPoint(left, top), cell.bottomRight());
}

// The pixels of " factor" printed in bold from (x, y) points, on a surface of the fixture's size.
std::vector<QPoint> printedDigits(const MapFixture& f, double x, double y, int factor, QRgb colour) {
    MapSurface reference(qRgb(1, 2, 3));
    reference.resize(f.surface.widthPt(), f.surface.heightPt());
    reference.setBold(true);
    reference.setPenColor(colour);
    reference.setTextPosition(x, y);
    reference.print(mapNumber(factor));
    return pixelsOf(reference.image(), colour);
}

TEST(DefenseTags, CellsWithoutAFactorOrWithOnlyTheirTerrainGetNoTag) {
    struct Case {
        int16_t terrain;
        int16_t defense;
    };
    for (const Case& c : {Case{TerrainUnknown, 5}, Case{TerrainNone, 5}, Case{1, 0}, Case{2, -3}}) {
        SCOPED_TRACE(testing::Message() << c.terrain << " " << c.defense);
        MapFixture f(2, 2);
        f.addPlayer(1, 1, RelationNeutral);
        CellRecord& cell = f.model.cell(1, 1);
        cell.Terrain = c.terrain;
        cell.Defense = c.defense;
        cell.Owner = 1;
        const QImage before = f.draw().copy();
        DrawDefenseFactor(f.surface, f.model, f.geometry);
        EXPECT_EQ(f.surface.image(), before);
    }
}

TEST(DefenseTags, NeutralCellWithFactorSevenShowsAYellowSevenOnABlackBox) {
    MapFixture f(3, 3);
    f.addPlayer(2, 3, RelationNeutral);
    CellRecord& cell = f.model.cell(1, 2);
    cell.Owner = 2;
    cell.Defense = 7;
    // The largest army's owner does not count, only the cell's.
    f.addPlayer(1, 1, RelationWar);
    cell.TopOwner = 1;
    f.draw();
    DrawDefenseFactor(f.surface, f.model, f.geometry);
    const QImage& image = f.surface.image();

    const double tw = boldWidth("7");
    const QRect box = tagBox(1, 2, tw);
    // A quarter of the cell high and the digit plus 2 points wide, give or take the rounding to pixels.
    EXPECT_NEAR(box.height(), 37.5 / 4 * MapSurface::PixelsPerPoint, 1);
    EXPECT_NEAR(box.width(), (tw + 2) * MapSurface::PixelsPerPoint, 1);
    // The corner pixel, then " 7" from the corner: the digit one blank right of the box's left edge.
    std::vector<QPoint> yellow = printedDigits(f, 45 + 45 - tw - 2, 75 + 0.75 * 37.5, 7, Yellow);
    ASSERT_FALSE(yellow.empty());
    const int digitLeft =
        std::min_element(yellow.begin(), yellow.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); })->x();
    EXPECT_GE(digitLeft, box.left() + MapSurface::toPixel(boldWidth(" ")) - 1);
    yellow.push_back(box.topLeft());
    std::sort(yellow.begin(), yellow.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    EXPECT_EQ(pixelsOf(image, Yellow), yellow);
    // The rest of the box is black, and nothing else is: the box stays inside the cell.
    const ColourSpread black = spreadOf(image, Black);
    EXPECT_EQ(black.box, box);
    EXPECT_EQ(black.count, box.width() * box.height() - countPixels(image, box, Yellow));
    // What the tag leaves behind: the last tag's colour, bold off.
    EXPECT_EQ(f.surface.penColor(), Yellow);
    EXPECT_FALSE(f.surface.bold());
}

TEST(DefenseTags, ACellOfNobodyTakesThePenOfTheTagBefore) {
    MapFixture f(2, 2);
    f.addPlayer(1, 1, RelationWar);
    // Column by column: (0, 0) of nobody first, then (0, 1) at war, then (1, 0) of nobody.
    f.model.cell(0, 0).Defense = 3;
    f.model.cell(0, 1).Defense = 4;
    f.model.cell(0, 1).Owner = 1;
    f.model.cell(1, 0).Defense = 5;
    f.draw();
    f.surface.setPenColor(Magenta);
    DrawDefenseFactor(f.surface, f.model, f.geometry);
    const QImage first = f.surface.image().copy();
    // The digits start a blank right of the box, which is only 2 points wider than they are: they reach
    // into the next column, so each tag's colour is read in its own box.
    auto digitsIn = [](const QImage& image, int c, int r, int16_t factor, QRgb colour) {
        return countPixels(image, tagBox(c, r, boldWidth(QString::number(factor))), colour);
    };
    EXPECT_GT(digitsIn(first, 0, 0, 3, Magenta), 0);
    EXPECT_GT(digitsIn(first, 0, 1, 4, Red), 0);
    EXPECT_GT(digitsIn(first, 1, 0, 5, Red), 0);
    EXPECT_EQ(digitsIn(first, 1, 0, 5, Magenta), 0);

    // A second call draws the same tags again; the first cell now takes the colour the last tag left.
    DrawDefenseFactor(f.surface, f.model, f.geometry);
    const QImage& second = f.surface.image();
    EXPECT_EQ(digitsIn(second, 0, 0, 3, Magenta), 0);
    EXPECT_EQ(digitsIn(second, 0, 0, 3, Red), digitsIn(first, 0, 0, 3, Magenta));
    for (const auto& [c, r, factor] : {std::tuple(0, 1, 4), std::tuple(1, 0, 5)}) {
        const QRect box = tagBox(c, r, boldWidth(QString::number(factor)));
        EXPECT_EQ(second.copy(box), first.copy(box));
    }
}

TEST(DefenseTags, TagsOnAMapOfRelationsComeOutTheSameOnASecondCall) {
    MapFixture f(3, 2);
    f.addPlayer(1, 1, RelationOwner);
    f.addPlayer(2, 3, RelationAlly);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            f.model.cell(c, r).Owner = static_cast<int16_t>(1 + (c + r) % 2);
            f.model.cell(c, r).Defense = static_cast<int16_t>(9 * (c + 1) * (r + 3));
        }
    f.draw();
    DrawDefenseFactor(f.surface, f.model, f.geometry);
    const QImage once = f.surface.image().copy();
    DrawDefenseFactor(f.surface, f.model, f.geometry);
    EXPECT_EQ(f.surface.image(), once);
    EXPECT_GT(spreadOf(once, qRgb(0, 255, 255)).count, 0);
}

}  // namespace
}  // namespace vrk
