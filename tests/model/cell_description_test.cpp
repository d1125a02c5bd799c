/*
 * Fills GameModel records by hand and compares the text of describeCell character for character,
 * blanks included. The text goes from label and defense to owner, city and soldiers, and a block
 * is left out when the cell has nothing for it. A cell's ArmyIds lead to Armies, and an army leads
 * either to a troop name or to a range of Members, so the tests set up these records together.
 * Calls take 0-based coordinates, while the label counts rows from 1.
 */
#include <gtest/gtest.h>

#include "model/CellDescription.h"

namespace vrk {
namespace {

// Every part gets its CR LF, the last one too, and an empty part becomes a blank line.
std::string lines(std::initializer_list<const char*> parts) {
    std::string text;
    for (const char* p : parts) text += std::string(p) + "\r\n";
    return text;
}

// Type 0 gets no name here, yet the texts below expect "Leader" for it. 67 is the highest type
// that yields a name; 68 is used below as one too far.
GameModel modelWithNames() {
    GameModel model;
    model.TroopNames[5] = "Spearmen";
    model.TroopNames[12] = "Archers";
    model.TroopNames[67] = "Wyrms";
    return model;
}

TEST(CellDescription, ACellWithNothingToTellIsItsLabelAndADefenseFactor) {
    GameModel model;
    EXPECT_EQ(describeCell(model, 0, 0), "[ A,1 ]   ");
    EXPECT_EQ(describeCell(model, 2, 4), "[ C,5 ]   ");
    // 'A' is 65, so column 27 gives 92, the backslash, escaped here in the C++ string.
    EXPECT_EQ(describeCell(model, 27, 31), "[ \\,32 ]   ") << "columns past Z take the characters after it";
    model.cell(2, 4).Defense = -2;
    EXPECT_EQ(describeCell(model, 2, 4), "[ C,5 ]   (-2)   ");
    // Armies are told only for a cell with soldiers.
    model.cell(2, 4).ArmyIds[1] = 3;
    // The army has 50 soldiers, but the cell's own Soldiers is still 0, and that decides whether
    // armies are told.
    model.Armies[3].Soldiers = 50;
    EXPECT_EQ(describeCell(model, 2, 4), "[ C,5 ]   (-2)   ");
}

TEST(CellDescription, AllPiecesInTheirOrder) {
    GameModel model = modelWithNames();
    // The heading shows this name trimmed and in upper case, the army line trimmed only; the
    // double blank inside survives in both.
    model.Players[2] = {
        .Color = 3, .Name = " anna  b ", .Relation = 15, .Territories = 12, .Cities = 2, .Mines = 1};
    model.Players[3].Name = "Bert";
    CellRecord& cell = model.cell(0, 0);
    cell.Defense = 3;
    cell.Owner = 2;
    cell.CityName = "Rocca";
    cell.CityLevel = 3;
    cell.Population = 250;
    cell.Population2 = 40;
    cell.Tax = 10;
    cell.Soldiers = 1350;
    cell.BR = 77;
    cell.ArmyIds[1] = 7;
    cell.ArmyIds[2] = 9;
    ArmyRecord& plain = model.Armies[7];
    plain.Owner = 2;
    plain.Soldiers = 300;
    plain.TroopType = 5;
    plain.MovePoints = ReportValue::ofNumber(12);
    ArmyRecord& listed = model.Armies[9];
    listed.Owner = 3;
    listed.Soldiers = 1050;
    listed.TroopType = 12;  // not told for an army with a member list
    listed.MovePoints = ReportValue::ofText("?");
    // The range includes both ends: members 4, 5 and 6 each give a line.
    listed.FirstMember = 4;
    listed.LastMember = 6;
    model.Members[4] = {.TroopType = 0, .Count = 1};
    model.Members[5] = {.TroopType = 5, .Count = 0};
    model.Members[6] = {.TroopType = 12, .Count = 49};

    EXPECT_EQ(describeCell(model, 0, 0),
              lines({"[ A,1 ]   (3)   ANNA  B", "", "owns about:  12 territories", "2 cities and 1 mines", "",
                     "Rocca", "  population:250 (40)", "  level:3  tax:10%", "", "Total BR 77",
                     "Total soldiers 1350 divided in:", "300 Spearmen of anna  b (12 mp)",
                     "1050 of Bert (? mp)", "     1 Leader", "     ?? Spearmen", "     49 Archers"}));
}

TEST(CellDescription, CityWithoutPopulationAndCellWithoutOwner) {
    GameModel model = modelWithNames();
    CellRecord& cell = model.cell(1, 0);
    cell.CityName = "Vado";
    cell.CityLevel = 1;
    cell.Population = 0;
    // With Population 0 the text shows "?" and drops this second number; level and tax then move
    // up to the same line.
    cell.Population2 = 9;
    cell.Tax = 5;
    EXPECT_EQ(describeCell(model, 1, 0),
              "[ B,1 ]   " + lines({"", "Vado", "  population: ?   level:1  tax:5%"}));

    cell.CityLevel = 0;  // a name without a level is no city
    cell.Soldiers = 20;
    cell.BR = 0;
    cell.ArmyIds[1] = 4;
    // Owner 0 has no name, which leaves two blanks after "of".
    model.Armies[4] = {.Owner = 0, .Soldiers = 20, .TroopType = 0, .MovePoints = ReportValue::ofNumber(2.5)};
    EXPECT_EQ(
        describeCell(model, 1, 0),
        "[ B,1 ]   " + lines({"", "Total BR 0", "Total soldiers 20 divided in:", "20 Leader of  (2.5 mp)"}));
}

TEST(CellDescription, ArmyListEndsAtTheFirstIdBelowOneAndBadIndicesShowNothing) {
    GameModel model = modelWithNames();
    model.Players[1].Name = "Cleo";
    CellRecord& cell = model.cell(0, 0);
    cell.Soldiers = 10;
    cell.Owner = 9;  // beyond the players: an owner without a name or counts
    // 251 gives no line but does not end the list; the 0 does, so army 5 after it is not told.
    const int32_t ids[] = {251, 1, 2, 3, 4, 0, 5};
    // Ids start at slot 1, so ids[0] goes to ArmyIds[1].
    for (size_t i = 0; i < std::size(ids); ++i) cell.ArmyIds[i + 1] = ids[i];
    model.Armies[1] = {.Owner = 12, .Soldiers = 1, .TroopType = -1, .MovePoints = ReportValue::ofText("?")};
    model.Armies[2] = {.Owner = 1, .Soldiers = 2, .TroopType = 68, .MovePoints = ReportValue::ofNumber(1)};
    model.Armies[3] = {.Owner = 1, .Soldiers = 3, .TroopType = 67, .MovePoints = ReportValue::ofNumber(0)};
    // Member 500 is the last one told although the range claims to run to 30000. The default
    // MovePoints show as nothing before "mp".
    model.Armies[4] = {.Owner = -1, .Soldiers = 4, .MovePoints = {}, .FirstMember = 499, .LastMember = 30000};
    model.Armies[5] = {.Owner = 1, .Soldiers = 5, .TroopType = 5, .MovePoints = ReportValue::ofNumber(1)};
    model.Members[499] = {.TroopType = -1, .Count = 7};
    model.Members[500] = {.TroopType = 12, .Count = 8};

    EXPECT_EQ(
        describeCell(model, 0, 0),
        "[ A,1 ]   " + lines({"", "", "owns about:  0 territories", "0 cities and 0 mines", "", "Total BR 0",
                              "Total soldiers 10 divided in:", "1  of  (? mp)", "2  of Cleo (1 mp)",
                              "3 Wyrms of Cleo (0 mp)", "4 of  ( mp)", "     7 ", "     8 Archers"}));

    // All 67 places in use: every one is told, and nothing beyond them is read.
    GameModel full = modelWithNames();
    full.cell(0, 0).Soldiers = 67;
    // The same id in every slot shows that repeated ids are told once per slot, not merged.
    std::fill(full.cell(0, 0).ArmyIds.begin() + 1, full.cell(0, 0).ArmyIds.end(), 5);
    full.Armies[5] = {.Soldiers = 1, .TroopType = 5, .MovePoints = ReportValue::ofNumber(3)};
    const std::string text = describeCell(full, 0, 0);
    const std::string line = "1 Spearmen of  (3 mp)\r\n";
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
    EXPECT_EQ(count, ArmyIdSlots);

    EXPECT_EQ(describeCell(model, -1, 0), "");
    // Row 31 is accepted above, so 32 is the first one refused.
    EXPECT_EQ(describeCell(model, 0, 32), "");
    EXPECT_EQ(describeCell(model, 40, 3), "");
}

TEST(CellDescription, NamesAreTrimmedOfBlanksAndUpperCasedInTheCodePage) {
    struct Case {
        const char* name;
        const char* trimmed;
        const char* upper;
    };
    // Bytes are Windows-1252 characters. Most accented letters drop by 0x20 (E9 to C9), but 9A, 9C
    // and 9E drop by 0x10 and FF becomes 9F, so no single offset fits them all.
    const Case cases[] = {
        {"  Ser Anna ", "Ser Anna", "SER ANNA"},
        {"   ", "", ""},
        {"\tx\t", "\tx\t", "\tX\t"},                                               // only blanks are trimmed
        {"j\xE9r\xF4me", "j\xE9r\xF4me", "J\xC9R\xD4ME"},                          // é ô
        {"\xE0\xFE\xF7\xDF\xB5", "\xE0\xFE\xF7\xDF\xB5", "\xC0\xDE\xF7\xDF\xB5"},  // à þ; ÷ ß µ stay
        {"\x9A\x9C\x9E\xFF", "\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},              // š œ ž ÿ
        {"0-9_{}", "0-9_{}", "0-9_{}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trimBlanks(c.name), c.trimmed) << c.name;
        EXPECT_EQ(upperCaseCp1252(trimBlanks(c.name)), c.upper) << c.name;
    }
}

}  // namespace
}  // namespace vrk
