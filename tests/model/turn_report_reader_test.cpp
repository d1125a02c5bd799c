/*
 * Checks value by value what readWholeReport makes of small reports, and which line and message it
 * gives when it refuses one. ReportText supplies a report with defaults, a test overwrites the
 * sections it is about, and str() joins them into the text to read. Texts that must load go
 * through load(), which hands back the model, and those that must fail go through refusal(), which
 * hands back the error. The tests follow the order of a report: header, cells, cities, armies,
 * relations. The refusals come last and depend on the exact line layout of the defaults.
 */
#include <gtest/gtest.h>

#include "ReportText.h"
#include "model/TurnReportReader.h"

using namespace vrk;

namespace {

GameModel load(const std::string& text) {
    GameModel m;
    auto error = readWholeReport(text, m);
    // EXPECT is used because ASSERT cannot leave a function that returns a value. The message is
    // built only on failure, so error is not dereferenced when it is empty.
    EXPECT_FALSE(error) << error->toString() << "\n" << text;
    return m;
}

ReportError refusal(const std::string& text) {
    GameModel m;
    auto error = readWholeReport(text, m);
    EXPECT_TRUE(error) << text;
    // If the report loaded after all, a default error is returned, so the caller's comparisons can
    // run without reading an empty optional.
    return error.value_or(ReportError{});
}

}  // namespace

TEST(TurnReportHeader, ReadsGridTitleAndPlayersWithTheirFixedColours) {
    ReportText r;
    r.cols = 2;
    r.rows = 3;
    r.cells.clear();
    // The default cells are cleared first, as the grid needs exactly 2 x 3 = 6 of them.
    for (int i = 0; i < 6; ++i) r.cells += "150,1,0,0,0,0,0\r\n";
    r.players = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};
    // Eight players need eight codes: four on the first line, then one each for players 5 to 8.
    r.relations = "0,1,2,3\r\n1\r\n2\r\n3\r\n1\r\n";
    GameModel m = load(r.str());
    EXPECT_EQ(m.NCols, 2);
    EXPECT_EQ(m.NRows, 3);
    EXPECT_EQ(m.GameTitle, "Valli del Nord");
    EXPECT_EQ(m.Turn, 7);
    EXPECT_EQ(m.GameNumber, 42);
    EXPECT_EQ(m.PlayerCount, 8);
    // Indexed by player number; entry 0 is the colour of nobody, which exists beside the eight
    // players.
    const int colors[] = {0, 1, 3, 5, 7, 9, 12, 13, 15};
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(m.Players[i].Color, colors[i]) << "player " << i;
    EXPECT_EQ(m.Players[5].Name, "P5");
}

TEST(TurnReportCells, XxxCellConsumesTwoValuesAndCountsForNobody) {
    ReportText r;
    r.rows = 3;
    // An XXX cell ends after its second value, whatever that is: 3 and -1 both lead to terrain 4.
    // Were seven values taken as for other cells, the first cell would swallow the next ones. The
    // marker counts with or without quotes.
    r.cells = "XXX,3\r\n\"XXX\",-1\r\n150,2,0,0,0,0,0\r\n";
    GameModel m = load(r.str());
    EXPECT_EQ(m.Cells[0][0].Terrain, 4);
    EXPECT_EQ(m.Cells[0][1].Terrain, 4);
    EXPECT_EQ(m.Cells[0][2].Terrain, 2);
    EXPECT_EQ(m.Players[0].Territories, 1);  // only the third cell
}

TEST(TurnReportCells, FillsTheGridColumnByColumn) {
    ReportText r;
    r.cols = 2;
    r.rows = 2;
    // A cell lists its first value, terrain, owner, mine value, soldiers, BR and defense. Rows run
    // fastest, so the second entry lands in Cells[0][1] and the third in Cells[1][0].
    r.cells = "150,1,1,0,10,1,1\r\n150,2,1,0,20,2,2\r\n150,3,2,0,30,3,3\r\n150,-1,2,0,40,4,4\r\n";
    GameModel m = load(r.str());
    EXPECT_EQ(m.Cells[0][1].Soldiers, 20);
    EXPECT_EQ(m.Cells[1][0].Soldiers, 30);
    EXPECT_EQ(m.Cells[1][0].BR, 3);
    EXPECT_EQ(m.Cells[1][0].Defense, 3);
    EXPECT_EQ(m.Cells[1][1].Terrain, 8);
    EXPECT_EQ(m.Players[1].Territories, 2);
    EXPECT_EQ(m.Players[2].Territories, 2);
}

TEST(TurnReportCells, TerrainIsRoundedAndDarkenedByTheFirstValue) {
    // A half rounds down, so 2.5 gives 2 and 2.51 gives 3. A first value below 100, or an empty
    // one, adds 4: "50" with 3 gives 7, while "100" adds nothing. Terrain -1 becomes 8 and stays 8
    // when darkened; -0.5 rounds to -1 and so gives 8 as well, but -0.4 rounds to 0.
    struct Case {
        const char* first;
        const char* terrain;
        int expected;
    } cases[] = {
        {"150", "2.5", 2}, {"150", "2.51", 3}, {"150", "3", 3},    {"50", "3", 7},      {"50", "-1", 8},
        {"150", "-1", 8},  {"150", "-0.5", 8}, {"150", "-0.4", 0}, {"99", "1", 5},      {"100", "2", 2},
        {"150", "2.6", 3}, {"20", "2.5", 6},   {"150", "40", 40},  {"150", "1e2", 100}, {"", "3", 7},
    };
    for (const Case& c : cases) {
        ReportText r;
        r.cells = std::string(c.first) + "," + c.terrain + ",1,0,0,0,0\r\n";
        EXPECT_EQ(load(r.str()).Cells[0][0].Terrain, c.expected) << c.first << ", " << c.terrain;
    }
}

TEST(TurnReportCells, MineValuesAboveNineGiveAPictureAndCountForTheOwner) {
    struct Case {
        // From 10 on the picture is the value less 6, so 10 gives 4 and 13 gives 7, and the cell
        // counts as one mine. Up to 9 there is neither picture nor count.
        int mineValue, picture, mines;
    } cases[] = {{0, 0, 0}, {9, 0, 0}, {10, 4, 1}, {13, 7, 1}};
    for (const Case& c : cases) {
        ReportText r;
        r.cells = "150,1,2," + std::to_string(c.mineValue) + ",0,0,0\r\n";
        GameModel m = load(r.str());
        EXPECT_EQ(m.Cells[0][0].Mine, c.picture) << c.mineValue;
        EXPECT_EQ(m.Players[2].Mines, c.mines) << c.mineValue;
    }
}

TEST(TurnReportCities, CityOwnerReplacesTheCellOwnerAndCountsCities) {
    ReportText r;
    r.cols = 2;
    r.cityCount = 5;  // announces five, lists two
    r.players = {"A", "B", "C"};
    r.cells = "150,1,2,0,0,0,0\r\n150,1,2,0,0,0,0\r\n";
    // A city lists its name, owner, level, column, row, two population figures and tax. Column and
    // row count from 1, so 2,1 is Cells[1][0].
    r.cities = "\"Valforte\",3,2,2,1,1200,900,12\r\nBrenmoor,3,1,1,1,0,0,5\r\n";
    r.relations = "0,1,2,3\r\n";
    GameModel m = load(r.str());
    const CellRecord& v = m.Cells[1][0];
    EXPECT_EQ(v.CityName, "Valforte");
    EXPECT_EQ(v.Owner, 3);
    EXPECT_EQ(v.CityLevel, 2);
    EXPECT_EQ(v.Population, 1200);
    EXPECT_EQ(v.Population2, 900);
    EXPECT_EQ(v.Tax, 12);
    EXPECT_EQ(m.Cells[0][0].CityName, "Brenmoor");
    EXPECT_EQ(m.Cells[0][0].Population, 0);
    // Both cities lie in cells that the cell section gave to player 2, yet they count for player
    // 3, the owner named in the city list.
    EXPECT_EQ(m.Players[3].Cities, 2);
    EXPECT_EQ(m.Players[2].Territories, 2);           // counted in the cell section, kept
    EXPECT_EQ(m.Players[1].Relation, RelationOwner);  // the value after the last city began the relations
}

TEST(TurnReportArmies, KindsGiveTheirFieldsAndMemberListsLieBackToBack) {
    ReportText r;
    r.cols = 2;
    r.cityCount = 0;
    r.cells = "150,1,1,0,0,0,0\r\n150,1,1,0,0,0,0\r\n";
    // Each entry opens with id, kind, column and row; for kinds 1 to 5 owner, soldiers and troop
    // type follow. After the movement points, kind 5 has one more value, then the member count and
    // pairs of type and count. Kind 4 goes straight to the member count and lists types alone.
    r.armies =
        "3,1,1,1,1,50,7\r\n"                              // kind 1: owner, soldiers, troop type
        "4,2,1,1,2,60,8,99\r\n"                           // kind 2: one more value, not kept
        "5,3,2,1,1,70,9,0,12\r\n"                         // kind 3: movement points
        "6,5,2,1,1,300,0,0,8,0,3,0,100,12,150,13,50\r\n"  // kind 5, three members
        "9,4,2,1,2,40,14,0,\"6\",2,20,21\r\n"             // kind 4, two members
        "10,4,1,1,1,10,3,0,4,1,22\r\n"                    // kind 4 with one member: dropped
        "11,7,1,1\r\n";                                   // unknown kind: nothing follows the head
    r.relations = "0,1,2,3\r\n";
    GameModel m = load(r.str());

    const ArmyRecord& a3 = m.Armies[3];
    EXPECT_EQ(a3.Kind, 1);
    EXPECT_EQ(a3.Soldiers, 50);
    EXPECT_EQ(a3.TroopType, 7);
    // Kinds 1 and 2 carry no movement points, so a question mark stands in for them.
    EXPECT_EQ(a3.MovePoints, ReportValue::ofText("?"));
    EXPECT_FALSE(a3.hasMembers());
    EXPECT_EQ(m.Armies[4].Owner, 2);
    EXPECT_EQ(m.Armies[4].MovePoints, ReportValue::ofText("?"));
    EXPECT_EQ(m.Armies[5].MovePoints, ReportValue::ofNumber(12));
    // A quoted number stays text: "6" is not turned into the number 6.
    EXPECT_EQ(m.Armies[9].MovePoints, ReportValue::ofText("6"));

    EXPECT_EQ(m.Armies[6].FirstMember, 1);
    EXPECT_EQ(m.Armies[6].LastMember, 3);
    EXPECT_EQ(m.Members[1].TroopType, 0);
    EXPECT_EQ(m.Members[1].Count, 100);
    EXPECT_EQ(m.Members[3].TroopType, 13);
    EXPECT_EQ(m.Members[3].Count, 50);
    // The member table is shared by the armies and filled from 1. Army 6 takes entries 1 to 3, so
    // army 9 goes on at 4.
    EXPECT_EQ(m.Armies[9].FirstMember, 4);
    EXPECT_EQ(m.Armies[9].LastMember, 5);
    EXPECT_EQ(m.Members[4].TroopType, 20);
    // Kind 4 gives no count per member, so it stays 0.
    EXPECT_EQ(m.Members[4].Count, 0);
    EXPECT_EQ(m.Members[5].TroopType, 21);
    EXPECT_EQ(m.Armies[10].FirstMember, 0);
    // A last entry below the first marks an empty list.
    EXPECT_EQ(m.Armies[10].LastMember, -1);
    EXPECT_EQ(m.Members[6].TroopType, 0);  // the dropped entry takes no room

    const ArmyRecord& a11 = m.Armies[11];
    EXPECT_EQ(a11.Kind, 7);
    // No troop type was read for this kind, and -1 keeps that apart from type 0, which is a valid
    // one.
    EXPECT_EQ(a11.TroopType, -1);
    EXPECT_EQ(a11.Soldiers, 0);

    const CellRecord& first = m.Cells[0][0];
    // Slots start at 1 and follow the order of the report, with 0 after the last one. Army 11 is
    // listed although its kind is unknown, because its head already gives the cell.
    const int listed[] = {3, 4, 10, 11, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(first.ArmyIds[i + 1], listed[i]);
    EXPECT_EQ(m.Cells[1][0].TopSoldiers, 300);
    EXPECT_EQ(m.Cells[1][0].TopTroopType, 0);
    // Armies 3, 4 and 10 bring 50, 60 and 10 soldiers here, so army 4 of player 2 is on top.
    EXPECT_EQ(m.Cells[0][0].TopSoldiers, 60);
    EXPECT_EQ(m.Cells[0][0].TopOwner, 2);
}

TEST(TurnReportArmies, FirstOfEqualArmiesStaysLargestAndOnlyFifteenAreListed) {
    ReportText r;
    // Sixteen armies share cell A1. The first belongs to player 1 and the others to player 2, and
    // the troop type equals the id, so the cell shows which army it took its values from.
    for (int id = 1; id <= 16; ++id)
        r.armies += std::to_string(id) + ",1,1,1," + std::to_string(id == 1 ? 1 : 2) + "," +
                    (id == 16 ? "500" : "100") + "," + std::to_string(id) + "\r\n";
    GameModel m = load(r.str());
    const CellRecord& cell = m.Cells[0][0];
    for (int slot = 1; slot <= 15; ++slot) EXPECT_EQ(cell.ArmyIds[slot], slot);
    // The sixteenth army finds no slot, but it must still take part in the comparison for the
    // largest.
    EXPECT_EQ(cell.ArmyIds[16], 0);
    EXPECT_EQ(m.Armies[16].Soldiers, 500);  // still an army, and still the largest
    EXPECT_EQ(cell.TopSoldiers, 500);
    EXPECT_EQ(cell.TopTroopType, 16);

    // With 100 soldiers each, a later army must be strictly larger to replace the one on top, so
    // army 1 stays.
    ReportText equal;
    equal.armies = "1,1,1,1,1,100,5\r\n2,1,1,1,2,100,6\r\n";
    m = load(equal.str());
    EXPECT_EQ(m.Cells[0][0].TopOwner, 1);
    EXPECT_EQ(m.Cells[0][0].TopTroopType, 5);
}

TEST(TurnReportRelations, FourCodesFromTheLastHeadThenOnePerFurtherPlayer) {
    ReportText three;
    three.players = {"A", "B", "C"};
    // Code 0 is the owner, 1 war, 2 neutral and 3 ally; an unknown code such as 7 is kept as it
    // is. With three players nothing is read after the first four codes, so the text behind them
    // does no harm.
    three.relations = "0,3,7,2\r\nnot read\r\n";
    GameModel m = load(three.str());
    EXPECT_EQ(m.Players[1].Relation, RelationOwner);
    EXPECT_EQ(m.Players[2].Relation, RelationAlly);
    EXPECT_EQ(m.Players[3].Relation, 7);
    EXPECT_EQ(m.Players[4].Relation, 2);  // beyond the players: kept untranslated
    EXPECT_EQ(m.Players[0].Relation, 0);

    ReportText six;
    six.players = {"A", "B", "C", "D", "E", "F"};
    six.armies = "4,1,1,1,1,10,3\r\n";
    // The first line serves players 1 to 4, and the two single codes go to players 5 and 6.
    six.relations = "2,0,1,3\r\n1\r\n2\r\n";
    m = load(six.str());
    const int32_t expected[] = {0,           RelationNeutral, RelationOwner, RelationWar, RelationAlly,
                                RelationWar, RelationNeutral};
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(m.Players[i].Relation, expected[i]) << "player " << i;

    // Four codes from 1 on after an army look like the next army's head, and still are the relations.
    three.armies = "4,1,1,1,1,10,3\r\n";
    // Taken as a head, this would be army 1 of kind 3 in column 2, row 1. The players are still
    // the three set above.
    three.relations = "1,3,2,1\r\n";
    m = load(three.str());
    EXPECT_EQ(m.Armies[4].Kind, 1);
    EXPECT_EQ(m.Players[1].Relation, RelationWar);
    EXPECT_EQ(m.Players[2].Relation, RelationAlly);
    EXPECT_EQ(m.Players[3].Relation, RelationNeutral);
    EXPECT_EQ(m.Players[4].Relation, 1);
}

TEST(TurnReportRelations, WithoutArmiesAPositiveFirstCodeIsTakenForAnArmy) {
    ReportText r;
    // No army has the id 0, so a leading 0 starts the relations at once.
    r.relations = "0,1,2,3\r\n";
    EXPECT_EQ(load(r.str()).Armies[1].Kind, 0);
    // Read as army 1 of kind 2 in A1, whose owner, soldiers, troop type and fourth value are the next four
    // codes; the file then ends where the next head should follow.
    r.relations = "1,2,1,1\r\n0,0,0,0\r\n";
    EXPECT_EQ(refusal(r.str()).toString(),
              "line 9: the file ends where the first value after army 1 should follow");
}

TEST(TurnReportRefusal, NamesTheLineAndTheFault) {
    struct Case {
        const char* what;
        ReportText report;
        int line;
        const char* message;
    };
    auto with = [](auto change) {
        ReportText r;
        change(r);
        return r;
    };
    // With two players the cells begin on line 5 and the log on line 5 + cells.
    const Case cases[] = {
        {"map too wide", with([](ReportText& r) { r.cols = 33; }), 1,
         "the map's column count, 33, is outside 1 to 32"},
        {"no rows", with([](ReportText& r) { r.rows = 0; }), 1, "the map's row count, 0, is outside 1 to 32"},
        {"nine players", with([](ReportText& r) { r.players.assign(9, "P"); }), 1,
         "the player count, 9, is outside 0 to 8"},
        {"owner beyond the players", with([](ReportText& r) { r.cells = "150,1,9,0,0,0,0\r\n"; }), 5,
         "the owner of cell A1, 9, is not a player (0 to 8)"},
        {"text for soldiers", with([](ReportText& r) { r.cells = "150,1,1,0,many,0,0\r\n"; }), 5,
         "the soldier count of cell A1 is \"many\", not a number"},
        {"BR beyond 16 bits", with([](ReportText& r) { r.cells = "150,1,1,0,0,40000,0\r\n"; }), 5,
         "the BR of cell A1, 40000, is beyond the 16-bit range"},
        {"fraction for an owner", with([](ReportText& r) { r.cells = "150,1,1.5,0,0,0,0\r\n"; }), 5,
         "the owner of cell A1 is 1.5, not a whole number"},
        {"cell neither number nor XXX", with([](ReportText& r) { r.cells = "xxx,1,1,0,0,0,0\r\n"; }), 5,
         "the first value of cell A1 is \"xxx\", neither a number nor XXX"},
        {"army id beyond 250", with([](ReportText& r) { r.armies = "7,1,1,1,1,5,1\r\n300,1,1,1,1,5,1\r\n"; }),
         9, "army id 300 is beyond the limit of 250"},
        {"member entries beyond 500", with([](ReportText& r) { r.armies = "2,4,1,1,1,10,1,0,5,501\r\n"; }), 8,
         "army 2 lists 501 members, which brings the member entries to 501, beyond the limit of 500"},
        {"army owner beyond the players", with([](ReportText& r) { r.armies = "2,2,1,1,9,10,1,0\r\n"; }), 8,
         "the owner of army 2, 9, is not a player (0 to 8)"},
        {"army's fourth value beyond 16 bits",
         with([](ReportText& r) { r.armies = "2,2,1,1,1,10,1,40000\r\n"; }), 8,
         "the fourth value of army 2, 40000, is beyond the 16-bit range"},
        // Whole numbers where a report value must be one, on both sides of 2^52.
        {"fraction for an army's kind", with([](ReportText& r) { r.armies = "2,1.5,1,1\r\n"; }), 8,
         "the kind of army 2 is 1.5, not a whole number"},
        {"text for an army's kind", with([](ReportText& r) { r.armies = "2,x,1,1\r\n"; }), 8,
         "the kind of army 2 is \"x\", not a number"},
        {"fraction just below 2^52 for a column",
         with([](ReportText& r) { r.armies = "2,1,4503599627370495.5,1\r\n"; }), 8,
         "the column of army 2 is 4503599627370495.5, not a whole number"},
        {"column far beyond 2^52", with([](ReportText& r) { r.armies = "2,1,1e300,1\r\n"; }), 8,
         "the column of army 2, 1e+300, lies outside the map's columns 1 to 1"},
        {"army outside the grid", with([](ReportText& r) { r.armies = "2,1,1,2,1,10,1\r\n"; }), 8,
         "the row of army 2, 2, lies outside the map's rows 1 to 1"},
        {"city outside the grid", with([](ReportText& r) {
             r.cityCount = 1;
             r.cities = "\"Valforte\",1,1\r\n3,1,0,0,0\r\n";
         }),
         9, "the column of city \"Valforte\", 3, lies outside the map's columns 1 to 1"},
        {"more cities than announced", with([](ReportText& r) {
             // The announced count is an upper limit: fewer cities are accepted, as tested above,
             // but one more is refused.
             r.cityCount = 1;
             r.cities = "\"Valforte\",1,1,1,1,0,0,0\r\n\"Brenmoor\",1,1,1,1,0,0,0\r\n";
         }),
         9, "city \"Brenmoor\" is one more than the header's city count of 1"},
        {"relation code is a text", with([](ReportText& r) { r.relations = "0,\"war\",2,3\r\n"; }), 8,
         "the relation code of player 2 is \"war\", not a number"},
    };
    for (const Case& c : cases) {
        ReportError e = refusal(c.report.str());
        EXPECT_EQ(e.line, c.line) << c.what << ": " << e.toString();
        // The whole wording is compared, so rephrasing a message in the reader means changing it
        // here too.
        EXPECT_EQ(e.message, c.message) << c.what;
    }
}

TEST(TurnReportRefusal, EndOfFileBeforeTheRelationsOrTheLogMarker) {
    ReportText r;
    std::string text = r.headerText() + r.cells + "\"Turno 3\"\r\nVITTORIA\r\n";
    ReportError noMarker = refusal(text);
    EXPECT_EQ(noMarker.line, 7);
    EXPECT_EQ(noMarker.message,
              "the file ends inside the game log: its end marker \"<<<CITTA>>>\" is missing");

    r.players = {"A", "B", "C", "D", "E"};
    ReportError noFifth = refusal(r.str());  // player 5's code is missing
    EXPECT_EQ(noFifth.toString(), "line 11: the file ends where the relation code of player 5 should follow");

    // Blanks after the last comma are no value: the report is one code short either way.
    ReportText threeCodes;
    threeCodes.relations = "0,1,2,";
    const ReportError short3 = refusal(threeCodes.str());
    threeCodes.relations = "0,1,2,   ";
    EXPECT_EQ(refusal(threeCodes.str()).toString(), short3.toString());
    // The missing value is named by its place after the city list, not as a relation code, since
    // the four values found there can also be the head of an army.
    EXPECT_EQ(short3.toString(),
              "line 8: the file ends where the fourth value after the city list should follow");

    ReportError unclosed = refusal(r.headerText() + "\"150,1,1,0,0,0,0\r\n");
    EXPECT_EQ(unclosed.line, 8);
    EXPECT_NE(unclosed.message.find("never closed"), std::string::npos) << unclosed.message;
}
