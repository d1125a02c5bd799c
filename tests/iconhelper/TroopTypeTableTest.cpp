/*
 * Checks the troop type table in two ways: filled whole by LoadTroopTypes and compared with the
 * list written out here, and filled a row at a time through SetTroopType. The columns compared are
 * text, so a number is checked in its printed form and a cost after its fraction has gone. The
 * middle test pins down that rounding alone by calling roundHalfEven directly. The tests share no
 * table, and rows are addressed by their number from 1, not by their place in an array.
 */
#include <gtest/gtest.h>

#include "QStringPrinter.h"

#include <cmath>

#include "iconhelper/TroopTypeTable.h"
#include "mapdraw/Rounding.h"

namespace vrk {
namespace {

// Every column but the row number is text because that is how the table holds it: a level of 4 is
// "4", and a type with no special has "-", not an empty string. The special can mix digits,
// letters and signs, as in "1x5" or "F>U".
struct ExpectedRow {
    int row;
    const char* name;
    const char* level;
    const char* br;
    const char* move;
    const char* cost;
    const char* vision;
    const char* special;
};

// The game's troop types as players read them in the gallery, row k for picture k.
constexpr ExpectedRow Expected[] = {
    {1, "HUMAN  Crowd", "0", "30", "3", "2", "1", "1x5"},
    {2, "HUMAN  Light Infantry", "1", "60", "5", "2", "1", "-"},
    {3, "HUMAN  Archers", "1", "55", "6", "3", "2", "L"},
    {4, "HUMAN  Heavy infantry", "2", "100", "4", "3", "1", "-"},
    {5, "HUMAN  Explorer", "2", "70", "8", "30", "3", "SM"},
    {6, "HUMAN  Heavvy Cavalry", "3", "120", "6", "5", "1", "M"},
    {7, "HUMAN  Artillery", "3", "150", "2", "12", "2", "A"},
    {8, "HUMAN  Imperial Guard", "4", "160", "8", "10", "2", "MS"},
    {9, "HUMAN  Engineer", "2", "80", "12", "0", "2", "^"},
    {10, "HUMAN  Teambuilder", "3", "130", "10", "50", "2", "O"},
    {11, "HUMAN  Elite Archer", "4", "150", "8", "0", "4", "L)"},
    {12, "DWARVEN  Band", "0", "40", "5", "3", "1", "1x5"},
    {13, "DWARVEN  Blacksmith", "1", "75", "3", "4", "1", "-"},
    {14, "DWARVEN  Sentry", "1", "60", "6", "20", "3", "S"},
    {15, "DWARVEN  Crossbowman", "2", "100", "4", "7", "2", "L"},
    {16, "DWARVEN  Hammerer", "2", "100", "6", "7", "1", "-"},
    {17, "DWARVEN  Rockhead", "3", "120", "3", "8", "1", "A"},
    {18, "DWARVEN  Snoozer", "3", "100", "8", "25", "3", "MFS"},
    {19, "DWARVEN  Royal thrower", "4", "150", "7", "10", "2", "L"},
    {20, "DWARVEN  Buildmaster", "2", "90", "10", "0", "2", "^S"},
    {21, "DWARVEN  Sergeant", "3", "110", "8", "60", "2", "OSH"},
    {22, "DWARVEN  Armored Inf.", "4", "150", "5", "0", "1", "A]"},
    {23, "ELVES  Clan", "0", "40", "4", "3", "1", "1x6"},
    {24, "ELVES  Launcher", "1", "60", "4", "4", "2", "AL"},
    {25, "ELVES  Runner", "1", "70", "6", "3", "1", "-"},
    {26, "ELVES  Frontguard", "2", "90", "8", "15", "3", "S"},
    {27, "ELVES  Elvenhorse", "2", "90", "8", "10", "1", "ML"},
    {28, "ELVES  Elven archer", "3", "110", "5", "9", "2", "L"},
    {29, "ELVES  Bodyguard", "3", "120", "6", "9", "1", "-"},
    {30, "ELVES  Silver archer", "4", "150", "5", "16", "2", "FL"},
    {31, "ELVES  Trappers", "2", "80", "6", "0", "2", "!"},
    {32, "ELVES  Elven Prince", "3", "140", "10", "100", "3", "MFO"},
    {33, "ELVES  Hunters", "4", "120", "8", "0", "3", "HSL)"},
    {34, "HALF-GIANT  Brute", "0", "50", "4", "3", "1", "1x4"},
    {35, "HALF-GIANT  Knocker", "1", "80", "4", "5", "1", "-"},
    {36, "HALF-GIANT  Berserker", "1", "100", "6", "8", "1", "M"},
    {37, "HALF-GIANT  Gatekepeer", "2", "80", "5", "20", "3", "S"},
    {38, "HALF-GIANT  Pummeler", "2", "110", "5", "12", "2", "L"},
    {39, "HALF-GIANT  Destroyer", "3", "130", "3", "16", "2", "A"},
    {40, "HALF-GIANT  Defender", "3", "150", "4", "12", "1", "-"},
    {41, "HALF-GIANT  Mammuth", "4", "180", "6", "18", "1", "M"},
    {42, "HALF-GIANT  GiantBomb", "2", "100", "3", "0", "1", "K"},
    {43, "HALF-GIANT  Guardian", "3", "160", "8", "60", "2", "O"},
    {44, "HALF-GIANT  Cyclop", "4", "220", "5", "0", "2", "]"},
    {45, "TROLLS  Raider", "0", "40", "5", "3", "1", "1x6"},
    {46, "TROLLS  Slinger", "1", "60", "4", "4", "1", "L"},
    {47, "TROLLS  Rocker", "1", "70", "8", "4", "1", "-"},
    {48, "TROLLS  Jumper", "2", "85", "3", "5", "2", "F"},
    {49, "TROLLS  Roller", "2", "90", "10", "5", "1", "R"},
    {50, "TROLLS  RockMole", "3", "110", "6", "10", "3", "SR"},
    {51, "TROLLS  Faller", "3", "130", "5", "14", "1", "ALR"},
    {52, "TROLLS  Horner", "4", "160", "8", "10", "1", "MR"},
    {53, "TROLLS  Mimer", "2", "80", "6", "0", "2", "HSR"},
    {54, "TROLLS  Chieftain", "3", "100", "7", "70", "2", "OR"},
    {55, "TROLLS  Sulptor", "4", "110", "6", "0", "1", "!*R"},
    {56, "UNDEADS  Shadow", "0", "20", "6", "4", "1", "1x7"},
    {57, "UNDEADS  Skeleton", "1", "70", "5", "3", "1", "-"},
    {58, "UNDEADS  Zombi", "1", "70", "2", "3", "1", "U"},
    {59, "UNDEADS  SentryBat", "2", "70", "6", "20", "3", "FS"},
    {60, "UNDEADS  Horde", "2", "90", "6", "7", "1", "M"},
    {61, "UNDEADS  Phantom", "3", "90", "4", "9", "1", "FU"},
    {62, "UNDEADS  Vampire", "3", "120", "6", "11", "2", "SU"},
    {63, "UNDEADS  NightWalker", "4", "150", "6", "20", "2", "LUF"},
    {64, "UNDEADS  Nemesis", "2", "80", "6", "0", "2", "HTU"},
    {65, "UNDEADS  Lich", "3", "130", "8", "100", "3", "OFU"},
    {66, "UNDEADS  Terror Eye", "4", "140", "6", "0", "3", "F>U"},
};

// The texts must match to the letter, doubled blanks and odd spellings included. Correcting "HUMAN
// Heavvy Cavalry" on one side alone makes this test fail.
TEST(TroopTypeTable, HoldsEveryRowOfTheGame) {
    TroopTypeTable table;
    LoadTroopTypes(table);
    // This has to stop the test and not just report: with a list of another length, the loop would
    // leave rows unchecked or ask for rows past the last one.
    ASSERT_EQ(std::size(Expected), static_cast<size_t>(TroopTypeCount));
    for (const ExpectedRow& e : Expected) {
        SCOPED_TRACE(e.row);
        const TroopTypeInfo& row = table.row(e.row);
        EXPECT_EQ(row.Name, QString::fromLatin1(e.name));
        EXPECT_EQ(row.Level, QString::fromLatin1(e.level));
        EXPECT_EQ(row.BR, QString::fromLatin1(e.br));
        EXPECT_EQ(row.Move, QString::fromLatin1(e.move));
        EXPECT_EQ(row.Cost, QString::fromLatin1(e.cost));
        EXPECT_EQ(row.Vision, QString::fromLatin1(e.vision));
        EXPECT_EQ(row.Special, QString::fromLatin1(e.special));
    }
}

TEST(TroopTypeTable, FractionalCostsRoundToTheNearestWholeNumberWithHalvesToEven) {
    // The game defines some costs as fractions (0.004 to 100.008); the rows above hold what they become.
    for (auto [value, whole] : {std::pair{0.004, 0},
                                {0.012, 0},
                                {20.01, 20},
                                {50.01, 50},
                                {100.008, 100},
                                {0.5, 0},
                                {1.5, 2},
                                {2.5, 2},
                                {3.5, 4},
                                {-2.5, -2},
                                {2.51, 3}})
        EXPECT_EQ(roundHalfEven(value), whole) << value;
}

// The special is the fourth argument, ahead of level, BR, move, cost and vision, though it is the
// last column of a row. The five numbers passed all differ (4, 140, 6, 0, 3), so any two of them
// swapped would show.
TEST(TroopTypeTable, SetTroopTypeTakesTheSpecialBeforeTheNumbersAndChecksTheIndex) {
    TroopTypeTable table;
    SetTroopType(table, 66, "X  Y", "F>U", 4, 140, 6, 0, 3);
    const TroopTypeInfo& row = table.row(66);
    EXPECT_EQ(row.Name, "X  Y");
    EXPECT_EQ(row.Level, "4");
    EXPECT_EQ(row.BR, "140");
    EXPECT_EQ(row.Move, "6");
    EXPECT_EQ(row.Cost, "0");
    EXPECT_EQ(row.Vision, "3");
    EXPECT_EQ(row.Special, "F>U");

    // An index outside 1 to 66 must leave the table untouched; 0 and 67 lie directly beyond the
    // two ends.
    for (std::int16_t outside : {std::int16_t{0}, std::int16_t{67}, std::int16_t{-1}})
        SetTroopType(table, outside, "bad", "bad", 1, 1, 1, 1, 1);
    // Looks for a stray "bad" in rows 1 to 65. Row 66 is left out because it was filled above.
    for (int k = 1; k < TroopTypeCount; ++k) EXPECT_TRUE(table.row(k).Name.isEmpty()) << k;
    // Reading a row outside the range is allowed too and gives one with an empty name.
    EXPECT_TRUE(table.row(0).Name.isEmpty());
    EXPECT_TRUE(table.row(67).Name.isEmpty());
}

}  // namespace
}  // namespace vrk
