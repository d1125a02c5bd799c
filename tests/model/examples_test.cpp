/*
 * Reads two complete example reports, one Italian and one English, and compares the resulting
 * models with the values expected of each. Both go through one loader that fills troop names,
 * reads the report and then marks battles from the log text, so a test sees the model after all
 * three steps. The last test pools both models and demands that together they cover a fixed list
 * of record kinds, which means that replacing an example can fail it even when the reader is
 * unchanged.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "TestFiles.h"
#include "model/BattleResults.h"
#include "model/TroopNamesFile.h"
#include "model/TurnReportReader.h"

using namespace vrk;

namespace {

// Loads an example as the viewer does: names file first, then the report, then the battle marks.
GameModel loadExample(const std::string& name) {
    GameModel m;
    // A missing names file is passed over here; it shows up later, in a test that looks up a
    // troop's name.
    if (auto names = readWholeFile(VRK_DATA_DIR "/Tipi_truppe.vrk"))
        insicone(*names, m.TroopNames);
    auto text = readWholeFile(std::string(VRK_EXAMPLES_DIR) + "/" + name);
    // EXPECT is used because the ASSERT macros return without a value, which a function returning
    // a model can't do. Loading therefore goes on after a failure, with an empty text standing in
    // for a report that can't be opened.
    EXPECT_TRUE(text) << name;
    auto error = readWholeReport(text.value_or(""), m);
    EXPECT_FALSE(error) << name << ": " << error->toString();
    // The marks are taken from LogText, which is filled by reading the report, so this step has to
    // come last.
    MarkBattles(m.LogText, m);
    return m;
}

using Battles = std::set<std::tuple<int, int, int>>;

// Walks the full MaxCols by MaxRows table instead of the report's own map, so a mark set outside
// the map would also appear in the set and fail the comparison.
Battles battlesOf(const GameModel& m) {
    Battles b;
    for (int c = 0; c < MaxCols; ++c)
        for (int r = 0; r < MaxRows; ++r)
            if (m.Cells[c][r].Battle != 0)
                b.insert({c, r, m.Cells[c][r].Battle});
    return b;
}

}  // namespace

TEST(Examples, ItalianReportGivesItsMovementsAndBattles) {
    GameModel m = loadExample("terre_di_varnholt_203_turn14.cli");
    EXPECT_EQ(m.GameTitle, "Le Terre di Varnholt");
    EXPECT_EQ(m.PlayerCount, 8);
    EXPECT_EQ(m.MoveCount, 4);
    EXPECT_EQ(m.MovementItems, (std::vector<std::string>{"Guardia di Ferro", "Lupi Grigi", "??? 3",
                                                         "Arcieri di Valforte", "All Troops"}));
    EXPECT_EQ(m.Movements[1].Path, "EESE");
    EXPECT_EQ(m.Movements[3].Row, 9);  // "E 10"
    // Columns and rows count from 0 here: {5, 2} is cell F3 and {7, 6} is H7.
    EXPECT_EQ(battlesOf(m), (Battles{{5, 2, -1}, {7, 6, 1}}));
    EXPECT_EQ(m.Cells[4][5].CityName, "Valforte");
    // Follows the tables by index: army 3 gives the first of its member entries, the next entry
    // gives a troop type, and the type picks the name loaded from the names file.
    EXPECT_EQ(m.TroopNames[m.Members[m.Armies[3].FirstMember + 1].TroopType], "Heavy infantry");
    EXPECT_NE(m.LogText.find("\r\n    Morti: 85 "), std::string::npos);
    EXPECT_EQ(m.LogText.find("#---"), std::string::npos);
}

TEST(Examples, EnglishReportGivesItsMovementsAndBattles) {
    GameModel m = loadExample("grey_march_117_turn9.cli");
    EXPECT_EQ(m.GameTitle, "The Grey March");
    EXPECT_EQ(m.PlayerCount, 6);
    EXPECT_EQ(m.MoveCount, 4);
    EXPECT_EQ(m.MovementItems, (std::vector<std::string>{"Silver Bows", "Night Riders", "Stone Fists",
                                                         "??? 4", "All Troops"}));
    EXPECT_EQ(m.Movements[1].Row, 11);  // "D 12"
    // {3, 11} is D12, so its row is the one that the second movement above leads to.
    EXPECT_EQ(battlesOf(m), (Battles{{9, 3, 1}, {3, 11, 1}, {11, 7, -1}, {6, 1, -1}}));
    EXPECT_NE(m.LogText.find("\r\n    FA Tot: 4300 "), std::string::npos);
}

TEST(Examples, TogetherTheyHoldEveryKindOfRecord) {
    std::set<std::string> found;
    for (const char* name : {"terre_di_varnholt_203_turn14.cli", "grey_march_117_turn9.cli"}) {
        GameModel m = loadExample(name);
        for (int c = 0; c < m.NCols; ++c) {
            for (int r = 0; r < m.NRows; ++r) {
                const CellRecord& cell = m.Cells[c][r];
                if (cell.Terrain == TerrainUnknown)
                    found.insert("XXX");
                if (cell.Terrain == TerrainNone)
                    found.insert("terrain -1");
                if (cell.Terrain >= 1 && cell.Terrain <= 3)
                    found.insert("light");
                // A dark cell is stored as its terrain value plus 4, so 1 to 3 become 5 to 7.
                if (cell.Terrain >= 5 && cell.Terrain <= 7)
                    found.insert("dark");
                if (cell.Mine > 0)
                    found.insert("mine");
                if (cell.Defense > 0)
                    found.insert("defense");
                if (cell.CityLevel > 0)
                    found.insert(cell.Population >= 1 ? "city with population" : "city without");
                // Army ids in a cell are listed from entry 1, so a filled entry 2 means at least
                // two armies.
                if (cell.ArmyIds[2] >= 1)
                    found.insert("several armies in a cell");
            }
        }
        for (const ArmyRecord& a : m.Armies) {
            if (a.Kind >= 1)
                found.insert("kind " + std::to_string(a.Kind));
            if (!a.hasMembers())
                continue;
            found.insert("member list of kind " + std::to_string(a.Kind));
            for (int i = a.FirstMember; i <= a.LastMember; ++i)
                if (m.Members[i].TroopType == 0)
                    found.insert("leader");
        }
        for (int i = 1; i <= m.PlayerCount; ++i)
            found.insert("relation " + std::to_string(m.Players[i].Relation));
    }
    const char* expected[] = {"XXX",
                              "terrain -1",
                              "light",
                              "dark",
                              "mine",
                              "defense",
                              "city with population",
                              "city without",
                              "several armies in a cell",
                              "kind 1",
                              "kind 2",
                              "kind 3",
                              "kind 4",
                              "kind 5",
                              "member list of kind 4",
                              "member list of kind 5",
                              "leader",
                              "relation 15",
                              "relation 11",
                              "relation 14",
                              "relation 12"};
    // Checks in one direction only: kinds found beyond the expected list are ignored.
    for (const char* kind : expected) EXPECT_TRUE(found.count(kind)) << kind;
}
