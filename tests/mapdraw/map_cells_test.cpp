/*
 * Draws small maps and reads pixels back to settle what a cell shows, where its pictures stand and
 * which step covers which. A cell is 60 by 50 pixels, and tiles, icons and troops have colours of
 * their own, so the colour of a pixel tells which picture was drawn there last. A test first fills
 * cells, players and armies in the model and then calls draw(); a later change shows only in the
 * next draw. The last tests cover the search for a leader among armies and their members, and
 * values outside their tables.
 */
#include <gtest/gtest.h>

#include <functional>

#include "map_test_support.h"

namespace vrk {
namespace {

using namespace maptest;

// The outline of a cell without an owner. Its red of 7 is easily mistaken for palette entry 7,
// which is (192, 192, 192).
constexpr QRgb Nobody = qRgb(7, 0, 0);
constexpr QRgb Background = qRgb(240, 240, 240);

// Cell (0, 0) in pixels: mine at (30, 23), city at (12, 4), troop at (10, 1), leader marker at (10, 4).
constexpr QPoint MarkerSpot(25, 20);

TEST(MapCells, EachCellGetsItsTileAndWhatReachesOutIsCoveredByTheNeighbour) {
    MapFixture f(3, 2);
    const int16_t terrains[3][2] = {{1, 5}, {2, 6}, {3, 7}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) f.model.cell(c, r).Terrain = terrains[c][r];
    // Mines reach 2 pixels into the next column and 5 into the next row.
    f.model.cell(0, 0).Mine = 5;
    // This mine has no neighbour to cover it. Its cell starts at (120, 50), so the picture runs
    // from (150, 73) to (181, 104), and (181, 100) lies beyond both the last column and the last
    // row.
    f.model.cell(2, 1).Mine = 6;
    drawGridLabels(f.surface, 3, 2, f.geometry);
    // Taken after the labels but before the cells, so that the comparison below shows only what
    // drawing the cells changed.
    const QImage before = f.surface.image().copy();

    const QImage& image = f.draw();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
            EXPECT_EQ(image.pixel(cellPixels(c, r).topLeft() + QPoint(20, 10)), tileColour(terrains[c][r]));
        }
    EXPECT_EQ(image.pixel(61, 30), tileColour(2)) << "the right neighbour covers the mine";
    EXPECT_EQ(image.pixel(40, 53), tileColour(5)) << "the neighbour below covers the mine";
    EXPECT_EQ(image.pixel(181, 100), iconColour(6))
        << "out of the last column and row it stays in the margin";

    // The labels in the margins are kept: drawing the cells never clears the picture.
    int changed = 0;
    // Only pixels from column 182 or row 106 on are compared, because the last mine and the
    // outlines may rightly change the margin up to there.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x >= 182 || y >= 106) && image.pixel(x, y) != before.pixel(x, y))
                ++changed;
    EXPECT_EQ(changed, 0);
    EXPECT_GT(countPixels(image, QRect(0, 100, 200, 16), qRgb(64, 64, 64)), 0) << "the column labels";
}

TEST(MapCells, OwnerBordersInThePlayersPaletteColourAndOutlinesForNobody) {
    struct Case {
        int colour;
        QRgb expected;
    };
    for (const Case& c : {Case{9, qRgb(0, 0, 255)}, Case{12, qRgb(255, 0, 0)}, Case{15, qRgb(255, 255, 255)},
                          Case{7, qRgb(192, 192, 192)}}) {
        SCOPED_TRACE(c.colour);
        MapFixture f(1, 1);
        // The relation is the same in all four cases, so the different borders can come only from
        // the player's palette index.
        f.addPlayer(3, c.colour, RelationWar);
        f.model.cell(0, 0).Owner = 3;
        const QImage& image = f.draw();
        // Bars about two pixels thick along each edge, inside the cell.
        for (QPoint p : {QPoint(30, 0), QPoint(30, 1), QPoint(0, 25), QPoint(1, 25), QPoint(59, 25),
                         QPoint(58, 25), QPoint(30, 49), QPoint(30, 48)})
            EXPECT_EQ(image.pixel(p), c.expected) << p.x() << "," << p.y();
        EXPECT_EQ(image.pixel(30, 4), tileColour(1));
        EXPECT_EQ(image.pixel(4, 25), tileColour(1));
        EXPECT_EQ(image.pixel(55, 25), tileColour(1));
        EXPECT_EQ(image.pixel(30, 45), tileColour(1));
        EXPECT_EQ(countPixels(image, image.rect(), Nobody), 0);
    }

    // With no player added, the cell belongs to nobody and gets the thin outline in place of the
    // bars.
    MapFixture f(1, 1);
    const QImage& image = f.draw();
    // A one-pixel outline in (7, 0, 0), not palette entry 7; its right and bottom lines fall on the margin.
    for (QPoint p :
         {QPoint(30, 0), QPoint(0, 25), QPoint(60, 25), QPoint(30, 50), QPoint(0, 0), QPoint(60, 50)})
        EXPECT_EQ(image.pixel(p), Nobody) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(30, 1), tileColour(1));
    EXPECT_EQ(image.pixel(1, 25), tileColour(1));
}

TEST(MapCells, OwnerBarsCoverWholePixelRowsAndColumnsFromTheTilesFirstPixel) {
    MapFixture f(1, 1);
    f.addPlayer(3, 12, RelationWar);
    f.model.cell(0, 0).Owner = 3;
    const QImage& image = f.draw();
    // Top and bottom bars are 1.25 points (0 to 1.67 pixels), left and right 1.5 points (2 pixels), each box
    // with both its edges; the far edges of the cell (column 60, row 50) belong to the right and bottom bars.
    auto onBar = [](int x, int y) { return y <= 2 || y >= 48 || x <= 2 || x >= 58; };
    // Checks all 61 by 51 pixels, including the far edges at column 60 and row 50. The bars are
    // three pixels thick, 0 to 2 and 48 to 50 or 58 to 60, since 1.67 pixels rounds to 2 and both
    // edges count.
    int wrong = 0;
    for (int x = 0; x <= 60; ++x) {
        for (int y = 0; y <= 50; ++y) {
            const QRgb expected = onBar(x, y) ? qRgb(255, 0, 0) : tileColour(1);
            // Every wrong pixel is counted, but only the first five are printed, so a shifted bar
            // does not flood the output.
            if (image.pixel(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << image.pixel(x, y);
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(image.pixel(61, 25), Background);
    EXPECT_EQ(image.pixel(30, 51), Background);
}

TEST(MapCells, UnknownAndMissingTerrainShowOnlyTheTile) {
    for (int16_t terrain : {TerrainUnknown, TerrainNone}) {
        SCOPED_TRACE(terrain);
        MapFixture f(1, 1);
        // The cell gets an owner, mine, soldiers, city, troop and army, so that each later step
        // would have something to draw if the terrain did not hold it back.
        f.addPlayer(1, 12, RelationOwner).Name = "Ann";
        CellRecord& cell = f.model.cell(0, 0);
        cell.Terrain = terrain;
        cell.Owner = 1;
        cell.Mine = 6;
        cell.Soldiers = 500;
        cell.BR = 40;
        cell.CityName = "Oss";
        cell.CityLevel = 2;
        cell.Population = 100;
        cell.TopSoldiers = 500;
        cell.TopTroopType = 5;
        cell.TopOwner = 1;
        cell.ArmyIds[1] = 1;  // a leader
        const QImage& image = f.draw();
        // All 3000 pixels show the tile, so there is not even a border, although the cell has an
        // owner.
        EXPECT_EQ(countPixels(image, cellPixels(0, 0), tileColour(terrain)), 60 * 50);
        EXPECT_EQ(countPixels(image, image.rect(), Background), image.width() * image.height() - 60 * 50)
            << "nothing reaches into the margins either";
    }
}

TEST(MapCells, PicturesStandAtTheirPlacesInTheCell) {
    struct Case {
        const char* what;
        std::function<void(CellRecord&)> setUp;
        QRgb colour;
        QPoint topLeft;  // in pixels
    };
    const Case cases[] = {
        {"mine", [](CellRecord& c) { c.Mine = 7; }, iconColour(7), {30, 23}},
        {"city", [](CellRecord& c) { c.CityLevel = 3; }, iconColour(3), {12, 4}},
        {"troop", [](CellRecord& c) { c.TopTroopType = 40; }, troopColour(40), {10, 1}},
        {"leader", [](CellRecord& c) { c.ArmyIds[1] = 1; }, iconColour(9), {10, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapFixture f(1, 1);
        // Troop type 0 makes army 1 a leader. It matters only in the last case, where the cell
        // lists that army.
        f.model.Armies[1].TroopType = 0;
        c.setUp(f.model.cell(0, 0));
        const QImage& image = f.draw();
        const QPoint p = c.topLeft;
        // One pixel inside the corner must have the colour, and the pixels just left of and just
        // above the picture must not. This fixes the place to within a pixel.
        EXPECT_EQ(image.pixel(p + QPoint(1, 1)), c.colour);
        EXPECT_NE(image.pixel(p + QPoint(-1, 1)), c.colour);
        EXPECT_NE(image.pixel(p + QPoint(1, -1)), c.colour);
    }
}

TEST(MapCells, LaterStepsDrawOverEarlierOnes) {
    MapFixture f(1, 1);
    CellRecord& cell = f.model.cell(0, 0);
    cell.Mine = 5;
    cell.CityLevel = 1;
    cell.TopTroopType = 20;
    cell.Soldiers = 9999;
    f.model.Armies[4].TroopType = 0;
    cell.ArmyIds[1] = 4;
    const QImage& image = f.draw();
    // The troop covers (10, 1) to (57, 48) and the mine (30, 23) to (61, 54). They share (50, 40),
    // where the later troop wins, while (40, 52) lies below the troop and still shows the mine.
    EXPECT_EQ(image.pixel(MarkerSpot), iconColour(9)) << "the leader marker over the troop";
    EXPECT_EQ(image.pixel(50, 40), troopColour(20)) << "the troop over the mine";
    EXPECT_EQ(image.pixel(40, 52), iconColour(5)) << "the mine where the troop does not reach";
    EXPECT_EQ(countPixels(image, image.rect(), iconColour(1)), 0) << "the troop covers the whole city";
    // Both labels are white: the city's population label set the pen.
    EXPECT_GT(countPixels(image, QRect(10, 1, 48, 48), qRgb(255, 255, 255)), 0)
        << "the labels over all pictures";
}

TEST(MapCells, OneLeaderMarkerWhenAnArmyOfTheCellIsOrHasALeader) {
    // The values are army ids, used as indices into Armies. They start at 1 because an id below 1
    // ends a cell's list.
    enum Army {
        Plain = 1,
        Leader,
        Kind4WithLeader,
        Kind5WithLeader,
        Kind3WithLeaderMember,
        Kind4NoLeader,
        Kind4RunningPastTheMembers
    };
    struct Case {
        const char* what;
        std::vector<int32_t> ids;
        bool marker;
    };
    // An id below 1 and an id beyond the table are treated differently: the first ends the search,
    // so a leader after it is missed, while the second is skipped and the search goes on.
    const Case cases[] = {
        {"no armies", {}, false},
        {"a plain army", {Plain}, false},
        {"a leader", {Leader}, true},
        {"a leader after others", {Plain, Kind4NoLeader, Leader}, true},
        {"a leader member of kind 4", {Kind4WithLeader}, true},
        {"a leader member of kind 5", {Plain, Kind5WithLeader}, true},
        {"kinds other than 4 and 5 keep their members to themselves", {Kind3WithLeaderMember}, false},
        {"kind 4 without a leader member", {Kind4NoLeader}, false},
        {"the first id below 1 ends the list", {Plain, 0, Leader}, false},
        {"a negative id ends it too", {-1, Leader}, false},
        {"an id beyond the table names no army", {251, 30000, Leader}, true},
        {"a member list running past the table", {Kind4RunningPastTheMembers}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapFixture f(1, 1);
        GameModel& m = f.model;
        // Every army starts as an ordinary type 3, so a marker can come only from the leader army
        // or from a leader among the members set below.
        for (int id = Plain; id <= Kind4RunningPastTheMembers; ++id) m.Armies[id].TroopType = 3;
        m.Armies[Leader].TroopType = 0;
        auto withMembers = [&](int id, int16_t kind, int16_t first, int16_t last) {
            m.Armies[id].Kind = kind;
            m.Armies[id].FirstMember = first;
            m.Armies[id].LastMember = last;
        };
        // These three armies share the members 1 to 3, among them the leader 2, so only the kind
        // decides whether the marker appears.
        withMembers(Kind4WithLeader, 4, 1, 3);
        withMembers(Kind5WithLeader, 5, 1, 3);
        withMembers(Kind3WithLeaderMember, 3, 1, 3);
        withMembers(Kind4NoLeader, 4, 4, 5);
        // The range 499 to 30000 reaches far past the table but includes member 500, a leader. The
        // search must find it without reading beyond the members there are.
        withMembers(Kind4RunningPastTheMembers, 4, 499, 30000);
        for (int i = 1; i <= MaxMembers; ++i) m.Members[i].TroopType = 7;
        m.Members[2].TroopType = 0;
        m.Members[500].TroopType = 0;
        // A cell's list begins at index 1, so the first id goes to place 1.
        for (size_t i = 0; i < c.ids.size(); ++i) m.cell(0, 0).ArmyIds[i + 1] = c.ids[i];

        const QImage& image = f.draw();
        EXPECT_EQ(image.pixel(MarkerSpot), c.marker ? iconColour(9) : tileColour(1));
    }

    // Every one of the 67 places in use: the search stops at the last.
    for (bool leaderLast : {false, true}) {
        SCOPED_TRACE(leaderLast);
        MapFixture f(1, 1);
        f.model.Armies[1].TroopType = 3;
        f.model.Armies[2].TroopType = 0;
        // With all places filled by army 1 there is no id below 1 to end the list, so the search
        // has to stop by itself. A leader in the last place, ArmyIdSlots, must still be found.
        auto& ids = f.model.cell(0, 0).ArmyIds;
        std::fill(ids.begin() + 1, ids.end(), 1);
        if (leaderLast)
            ids[ArmyIdSlots] = 2;
        EXPECT_EQ(f.draw().pixel(MarkerSpot), leaderLast ? iconColour(9) : tileColour(1));
    }
}

TEST(MapCells, ValuesBeyondTheirTablesDrawNothingForTheirStep) {
    MapFixture f(1, 1);
    f.model.NCols = 40;  // beyond the model: the 32 columns it has are drawn
    f.model.NRows = -3;
    MapFixture g(1, 1);
    // Each value lies outside its table, for example troop type 67 where the last is 66. Such a
    // value must cost the cell only the step that uses it.
    for (GameModel* m : {&f.model, &g.model}) {
        m->PlayerCount = 8;
        CellRecord& cell = m->cell(0, 0);
        cell.Terrain = 9;
        cell.Owner = 9;
        cell.Mine = 11;
        cell.Soldiers = 10;
        cell.CityLevel = 11;
        cell.TopTroopType = 67;
        cell.TopOwner = -2;
    }
    f.draw();  // nothing to draw with no rows, but nothing may be read outside the cells either
    g.model.NCols = 1;
    g.model.NRows = 1;
    // Owner 1 is a valid player, but the palette ends at 15, so this cell gets neither bars nor
    // the outline for nobody.
    g.model.Players[1].Color = 16;
    g.model.cell(0, 0).Owner = 1;
    const QImage& image = g.draw();
    EXPECT_EQ(image.pixel(30, 10), Background) << "no tile";
    EXPECT_EQ(countPixels(image, image.rect(), Nobody), 0)
        << "no border for an owner or colour off the table";
    EXPECT_EQ(countPixels(image, image.rect(), qRgb(0, 0, 0)), 0);
    // City level 11 has no picture, yet the population label is still printed; leaving out a
    // picture does not end the work on the cell.
    EXPECT_GT(countPixels(image, QRect(0, 0, 30, 14), qRgb(255, 255, 255)), 0) << "the population label";
    EXPECT_GT(countPixels(image, QRect(0, 37, 30, 14), qRgb(255, 255, 255)), 0) << "the soldiers' label";

    // A negative owner is not the same as nobody: it gets no outline either.
    g.model.cell(0, 0).Owner = -1;
    EXPECT_EQ(countPixels(g.draw(), g.surface.image().rect(), Nobody), 0);
}

}  // namespace
}  // namespace vrk
