/*
 * Runs DrawBattles over short battle logs and checks where its bomb markers land, by colour, and
 * which hooks it calls, by a string of letters. BattleFixture paints the map first, then run()
 * passes the log, the pictures and the recording hooks to the pass. A keyword in the log followed
 * by a cell reference gives one marker: green for a victory, red for a defeat. All victories are
 * drawn before all defeats, with a pause after each marker and a refresh at the end unless a pause
 * says stop.
 */
#include <gtest/gtest.h>

#include "map_test_support.h"
#include "mapdraw/BattleMarkers.h"

namespace vrk {
namespace {

using namespace maptest;

// The fixture's three bomb pictures have one colour each. Victories use the first and defeats the
// third; the second is there to show that it is not picked by mistake.
const QRgb Green = bombColour(1);
const QRgb Yellow = bombColour(2);
const QRgb Red = bombColour(3);

// What the pass asked of its window, in order.
struct HookRecord {
    std::string calls;     // 'H' hourglass on, 'h' off, 'p' pause, 'r' refresh
    int stopAtPause = -1;  // the pause with this number (from 1) says stop
    // The functions returned hold a pointer to this record, so it must stay in place until the
    // pass has ended. BattleFixture keeps it as a member for that.
    BattleMarkerHooks hooks() {
        return {[this](bool on) { calls += on ? 'H' : 'h'; },
                [this] {
                    // The 'p' goes in before the count, so the first pause is number 1. With
                    // stopAtPause left at -1 no count ever matches, and the pass runs on.
                    calls += 'p';
                    return static_cast<int>(std::count(calls.begin(), calls.end(), 'p')) != stopAtPause;
                },
                [this] { calls += 'r'; }};
    }
    int pauses() const { return static_cast<int>(std::count(calls.begin(), calls.end(), 'p')); }
};

struct BattleFixture : MapFixture {
    HookRecord record;
    explicit BattleFixture(int nCols = 4, int nRows = 13) : MapFixture(nCols, nRows) { draw(); }
    bool run(const std::string& log) {
        return DrawBattles(surface, log, pictures.ImgBombe, geometry, record.hooks());
    }
};

// A victory marker of cell (X, Y) and a defeat marker, in points.
QRect victoryAt(int x, int y) {
    // A cell is 45 by 37.5 points. For B12, column 1 and row 11, this gives x = 45 + 28 = 73 and y
    // = 412.5 + 12.125 = 424.625, rounded to 425.
    return picturePixels(45 * x + 28, std::round(37.5 * y + 12.125));
}
QRect defeatAt(int x, int y) {
    return picturePixels(45 * x + 18, std::round(37.5 * y + 12.125));
}

TEST(BattleMarkers, WorkedExampleGreenBombInTheLowerRightOfB12) {
    BattleFixture f;
    EXPECT_TRUE(f.run("The duke's men won a VICTORY\r\nat Ashford (B 12) with 30 dead\r\n"));
    const ColourSpread green = spreadOf(f.surface.image(), Green);
    EXPECT_EQ(green.box, picturePixels(73, 425));
    EXPECT_EQ(green.count, 32 * 32);
    EXPECT_EQ(spreadOf(f.surface.image(), Red).count, 0);
    EXPECT_EQ(spreadOf(f.surface.image(), Yellow).count, 0);
}

TEST(BattleMarkers, CellReferenceAfterTheKeyword) {
    struct Case {
        const char* text;
        std::optional<BattleCell> cell;
    };
    // The character after "(" gives the column, counted from "A" as 0; the next one is skipped
    // whatever it is, and the number after that, less 1, is the row. So "(F-32)" is row 31, its
    // "-" being the separator, while "(B,-2)" is row -3. No readable number counts as 0 and gives
    // row -1.
    const Case cases[] = {
        {"VICTORY (B,3)", BattleCell{1, 2}},
        {"VICTORY (B 3 and more", BattleCell{1, 2}},
        {"VICTORY (B,12)", BattleCell{1, 11}},
        {"VICTORY (F-32)", BattleCell{5, 31}},
        {"VICTORY (A,1", BattleCell{0, 0}},
        // The six characters after "Z" are columns 26 to 31; lower case lies beyond the grid.
        {"VICTORY ([,1)", BattleCell{26, 0}},
        {"VICTORY (b,1)", BattleCell{33, 0}},
        {"VICTORY (B,)", BattleCell{1, -1}},
        {"VICTORY (B", BattleCell{1, -1}},
        {"VICTORY (B,x9)", BattleCell{1, -1}},
        {"VICTORY (B, 7)", BattleCell{1, 6}},
        // Half a row rounds to the even one: 0.5 - 1 is -0.5, which gives row 0.
        {"VICTORY (B,.5)", BattleCell{1, 0}},
        {"VICTORY (B,-2)", BattleCell{1, -3}},
        // The first "(" after the keyword's first letter, however far on.
        {"VICTORY at Ford, later (C,4)", BattleCell{2, 3}},
        {"VICTORY", std::nullopt},
        {"VICTORY (", std::nullopt},
        {"(A,1) VICTORY", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The search for "(" begins after position 0, not at it: in "(A,1) VICTORY" the bracket
        // stands at 0 and is not found.
        EXPECT_EQ(battleCellAfter(c.text, 0), c.cell);
    }
}

TEST(BattleMarkers, EveryOccurrenceOfEveryKeywordInItsOwnPlace) {
    BattleFixture f(6, 6);
    // "ATTACK DEFEAT!" gives one marker here because no blank follows DEFEAT; with a blank it
    // would be drawn twice and make a seventh pause.
    EXPECT_TRUE(
        f.run("VITTORIA a Dunmoor (A,1)\r\nVICTORY at Hale (B,2)\r\nSCONFITTA a (C,3)\r\n"
              "DEFEAT at (D,4)\r\nATTACK DEFEAT! (E,5)\r\nVICTORY at (F,6)\r\n"));
    const QImage& image = f.surface.image();
    for (const QRect& marker : {victoryAt(0, 0), victoryAt(1, 1), victoryAt(5, 5)})
        EXPECT_EQ(countPixels(image, marker, Green), 32 * 32);
    for (const QRect& marker : {defeatAt(2, 2), defeatAt(3, 3), defeatAt(4, 4)})
        EXPECT_EQ(countPixels(image, marker, Red), 32 * 32);
    // The cells lie on a diagonal, so no markers overlap and the total shows that none was drawn
    // elsewhere.
    EXPECT_EQ(spreadOf(image, Green).count, 3 * 32 * 32);
    EXPECT_EQ(spreadOf(image, Red).count, 3 * 32 * 32);
    EXPECT_EQ(f.record.pauses(), 6);
}

TEST(BattleMarkers, ADefeatCoversTheVictoryOfItsCellTenPointsFurtherLeft) {
    BattleFixture f;
    // The defeat comes first in the log; all victories are drawn before all defeats even so.
    EXPECT_TRUE(f.run("DEFEAT at Brennock (C,3)\r\nVICTORY at Brennock (C,3)\r\n"));
    const QImage& image = f.surface.image();
    EXPECT_EQ(spreadOf(image, Red).box, defeatAt(2, 2));
    EXPECT_EQ(spreadOf(image, Red).count, 32 * 32);
    // The strip of the victory marker right of the defeat marker. QRect::right() is the last pixel
    // inside, hence the + 1. Ten points make a strip about 13 pixels wide.
    const QRect uncovered =
        victoryAt(2, 2).adjusted(defeatAt(2, 2).right() + 1 - victoryAt(2, 2).left(), 0, 0, 0);
    EXPECT_EQ(spreadOf(image, Green).box, uncovered);
    EXPECT_EQ(spreadOf(image, Green).count, uncovered.width() * uncovered.height());
}

TEST(BattleMarkers, AttackDefeatWithABlankIsDrawnTwiceAtOnePlace) {
    BattleFixture f;
    EXPECT_TRUE(f.run("ATTACK DEFEAT at (A,1)\r\n"));
    EXPECT_EQ(f.record.pauses(), 2);
    EXPECT_EQ(spreadOf(f.surface.image(), Red).box, defeatAt(0, 0));
    EXPECT_EQ(spreadOf(f.surface.image(), Red).count, 32 * 32);
}

TEST(BattleMarkers, AVictoryInTheLastColumnReachesIntoTheStrip) {
    BattleFixture f(3, 2);
    EXPECT_TRUE(f.run("VICTORY (C,1)"));
    const QImage& image = f.surface.image();
    const QRect marker = victoryAt(2, 0);
    // Guards the set-up: if the marker ended inside the last column, the checks below would prove
    // nothing about the strip.
    ASSERT_GT(marker.right(), cellPixels(2, 0).right());
    EXPECT_EQ(spreadOf(image, Green).box, marker);
    EXPECT_EQ(image.pixel(marker.right(), marker.top()), Green);
}

TEST(BattleMarkers, WithoutACellReferenceOrAKeywordNothingIsDrawn) {
    for (const char* log : {"", "A quiet turn: the roads are empty (A,1).", "VICTORY at the ford",
                            "(A,1) the VICTORY of the year, then a DEFEAT ", "SCONFITTA a ("}) {
        SCOPED_TRACE(log);
        BattleFixture f;
        const QImage before = f.surface.image().copy();
        EXPECT_TRUE(f.run(log));
        EXPECT_EQ(f.surface.image(), before);
        // Only the refresh, inside the hourglass.
        EXPECT_EQ(f.record.calls, "Hrh");
    }
}

TEST(BattleMarkers, PausesAfterEveryMarkerInsideTheHourglass) {
    BattleFixture f;
    EXPECT_TRUE(f.run("VICTORY (A,1) SCONFITTA (B,2)"));
    EXPECT_EQ(f.record.calls, "Hpprh");
}

TEST(BattleMarkers, APauseThatSaysStopEndsThePassAtOnce) {
    BattleFixture f;
    f.record.stopAtPause = 1;
    EXPECT_FALSE(f.run("VICTORY (A,1) VICTORY (B,2) DEFEAT (C,3)"));
    // No further marker and no refresh; the pointer is the default again.
    EXPECT_EQ(f.record.calls, "Hph");
    EXPECT_EQ(spreadOf(f.surface.image(), Green).box, victoryAt(0, 0));
    EXPECT_EQ(spreadOf(f.surface.image(), Red).count, 0);
}

TEST(BattleMarkers, OccurrencesFarIntoALongLogStillCount) {
    BattleFixture f;
    // Puts the keyword at offset 40000, past what a signed 16-bit position can hold.
    std::string log(40000, '.');
    log += "VICTORY at (A,1)";
    EXPECT_TRUE(f.run(log));
    EXPECT_EQ(spreadOf(f.surface.image(), Green).box, victoryAt(0, 0));
}

TEST(BattleMarkers, MarkersAreDrawnTransparently) {
    BattleFixture f;
    QImage ring = solid(32, 32, Green);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) ring.setPixel(x, y, qRgba(0, 0, 0, 0));
    // Replacing the list after the map was drawn is early enough, since run() hands over the bomb
    // pictures only when it is called.
    f.pictures.ImgBombe = PictureList::fromImages({ring, solid(32, 32, Yellow), solid(32, 32, Red)});
    EXPECT_TRUE(f.run("VICTORY (A,1)"));
    const QRect marker = victoryAt(0, 0);
    EXPECT_EQ(f.surface.image().pixel(marker.center()), tileColour(1));
    EXPECT_EQ(f.surface.image().pixel(marker.topLeft()), Green);
}

}  // namespace
}  // namespace vrk
