/*
 * Runs MarkBattles on short logs and compares the complete set of marked cells, so a stray mark
 * fails just as a missing one does. Each log gets a fresh GameModel, which keeps marks from
 * carrying over. The log writes a column letter and a row counted from 1, the sets hold 0-based
 * indices: "(D 12)" becomes {3, 11}. A victory is 1 and a defeat -1.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "model/BattleResults.h"

using namespace vrk;

namespace {

// The marked cells as (column, row, result), 0-based.
std::set<std::tuple<int, int, int>> marked(const std::string& log) {
    GameModel m;
    MarkBattles(log, m);
    std::set<std::tuple<int, int, int>> cells;
    for (int c = 0; c < MaxCols; ++c)
        for (int r = 0; r < MaxRows; ++r)
            if (m.Cells[c][r].Battle != 0)
                cells.insert({c, r, m.Cells[c][r].Battle});
    return cells;
}

}  // namespace

TEST(BattleResults, MarksTheCellOfEachBattleLine) {
    using Cells = std::set<std::tuple<int, int, int>>;
    // Columns count on from 'A' (65) by character code: '`' is 96 and gives 31, the last column,
    // while 'a' gives 32 and '@' gives -1, both outside the model. Rows 0 and 33 are the nearest
    // ones outside.
    struct Case {
        const char* what;
        std::string log;
        Cells cells;
    } cases[] = {
        {"two-digit row", "VITTORIA a Valforte (D 12): danni inflitti 40", {{3, 11, 1}}},
        {"one-digit row before a parenthesis", "VICTORY at Brenmoor (C 5)", {{2, 4, 1}}},
        {"defeats",
         "SCONFITTA (A 1)\r\nDEFEAT at (B 2)\r\nATTACK DEFEAT(C 3)",
         {{0, 0, -1}, {1, 1, -1}, {2, 2, -1}}},
        {"lower-case keywords mark nothing", "vittoria (A 1) victory (B 1) defeat (C 1)", {}},
        {"a defeat wins over a victory of the same cell", "SCONFITTA (E 3)\r\nVITTORIA (E 3)", {{4, 2, -1}}},
        {"the cell comes from a later line when the line has none",
         "VICTORY at dawn\r\nTurn 3 (F 6)",
         {{5, 5, 1}}},
        {"a VICTORY before the last VITTORIA is not seen",
         "VICTORY (A 1)\r\nVITTORIA (B 2)\r\nVITTORIA (C 3)",
         {{1, 1, 1}, {2, 2, 1}}},
        {"a DEFEAT before the last SCONFITTA is not seen", "DEFEAT (A 1)\r\nSCONFITTA (B 2)", {{1, 1, -1}}},
        {"DEFEAT without a blank is only found as ATTACK DEFEAT",
         "DEFEAT(A 1) ATTACK DEFEAT(B 2)",
         {{1, 1, -1}}},
        {"columns after Z", "VICTORY (` 32)", {{31, 31, 1}}},
        {"a cell outside the model marks nothing",
         "VICTORY (a 1) VICTORY (A 33) VICTORY (A 0) VICTORY (@ 1)",
         {}},
        {"no parenthesis after the keyword", "(A 1) VICTORY at Brenmoor", {}},
        {"a parenthesis as the last character", "VICTORY (", {}},
        {"a row that is not a number", "VICTORY (A xx)", {}},
        {"blanks inside the row are skipped", "VICTORY (B  7)", {{1, 6, 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(marked(c.log), c.cells) << c.what;
}

TEST(BattleResults, ScansBeyondSixteenBitPositions) {
    // The first keyword starts at 40000, past 32767, the largest signed 16-bit number, so a
    // position kept in such a type would fail here.
    const std::string log = std::string(40000, '.') + "VITTORIA (H 8) SCONFITTA (G 2)";
    EXPECT_EQ(marked(log), (std::set<std::tuple<int, int, int>>{{7, 7, 1}, {6, 1, -1}}));
}
