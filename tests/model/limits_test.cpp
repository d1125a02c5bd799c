// Every limit of the model, at its largest accepted value and at the first value beyond it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "ReportText.h"
#include "model/BattleResults.h"
#include "model/TurnReportReader.h"

using namespace vrk;

namespace {

std::string repeated(const std::string& line, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += line;
    return s;
}

// What a case expects of its report: refused with a message that holds `refusal`, or read, after which
// `check` says what is wrong with the model ("" when nothing is).
struct Expectation {
    // This pointer decides how the case is judged: null means the report must be read, anything
    // else that it must be refused.
    const char* refusal = nullptr;
    // Left empty for a refused report. Calling an empty std::function throws, so the loop at the
    // end looks at `refusal` before it uses this.
    std::function<std::string(GameModel&)> check;
};

// Only the pointer is kept, so the message has to outlive the case; string literals do.
Expectation refusedWith(const char* message) {
    return {message, {}};
}
Expectation readAnd(std::function<std::string(GameModel&)> check) {
    return {nullptr, std::move(check)};
}

// Gives "" on a match, so several checks can be joined with + and the sum is still "" when all of
// them hold. On a mismatch the text names the value, what was read and what was expected.
std::string expectEqual(long got, long expected, const char* what) {
    return got == expected
               ? ""
               : std::string(what) + " is " + std::to_string(got) + ", not " + std::to_string(expected);
}

// Marks the battles of the model's log and says whether exactly the cell (col, row) was marked, with
// every other table as it was: a mark beyond a table would land in the next one.
std::string marksOnly(GameModel& m, int col, int row) {
    // The copy is taken before marking and then given the one mark that is wanted, so comparing
    // whole tables finds both a missing mark and a stray one. A negative col means that no cell
    // may be marked, and row is then not used. The expected mark is 1, the value a VICTORY line
    // gives.
    GameModel expected = m;
    if (col >= 0)
        expected.Cells[col][row].Battle = 1;
    // Marks the caller's model itself, which is why the checks take the model by non-const
    // reference.
    MarkBattles(m.LogText, m);
    if (m.Cells != expected.Cells)
        return "the cells marked are not the cells named";
    if (m.Armies != expected.Armies || m.Members != expected.Members || m.Players != expected.Players ||
        m.Movements != expected.Movements)
        return "marking the battles changed a table other than the cells";
    return "";
}

// The cell is written as the log has it, a column letter, a blank and a row counted from 1, such
// as "B 32".
std::string battleLog(const std::string& cell) {
    return "\"VICTORY at Valforte (" + cell + "): damage 40\"\r\n";
}

std::string movementLine(const std::string& destination) {
    return "\"Your troop Grey Wolves moved along the path: NE up to: " + destination + "\"\r\n";
}

// Starts from the default report, a map of a single cell, and applies one change to it. Since the
// rest of the report stays acceptable, a refusal can be put down to that change. The change runs
// before this returns, so a lambda may capture locals by reference.
ReportText with(std::function<void(ReportText&)> change) {
    ReportText r;
    change(r);
    return r;
}

}  // namespace

// Each case pairs a report with its expectation, and most limits come as two neighbouring cases:
// the last value accepted and the first one refused. A refusal must name the field, the offending
// value and the limit, so changing the wording of a reader's message also means changing it here.
TEST(Limits, LargestAcceptedAndFirstRefusedValueOfEachLimit) {
    struct Case {
        const char* what;
        ReportText report;
        Expectation expect;
    };
    // In a cell line the second value is the terrain, the third the owner, the fifth the soldiers
    // and the sixth the BR. With 150 in front the terrain is stored as given; with 50 it is stored
    // 4 higher, which is why dark terrain already reaches the 16-bit limit at 32763.
    const std::string cell = "150,1,1,0,0,0,0\r\n";
    const Case cases[] = {
        // Map size.
        {"32 columns and 32 rows", with([&](ReportText& r) {
             // The number of cell lines must match the map size. All 32 * 32 = 1024 cells belong
             // to player 1, so the territory count shows that every line was read and counted.
             r.cols = r.rows = 32;
             r.cells = repeated(cell, 32 * 32);
         }),
         readAnd(
             [](GameModel& m) { return expectEqual(m.Players[1].Territories, 1024, "player 1's cells"); })},
        {"33 columns", with([](ReportText& r) { r.cols = 33; }),
         refusedWith("column count, 33, is outside 1 to 32")},
        {"33 rows", with([](ReportText& r) { r.rows = 33; }),
         refusedWith("row count, 33, is outside 1 to 32")},
        {"no columns", with([](ReportText& r) { r.cols = 0; }),
         refusedWith("column count, 0, is outside 1 to 32")},

        // Players and owners.
        {"8 players", with([](ReportText& r) {
             r.players.assign(8, "P");
             // Commas and line ends both separate values, so this gives eight codes, one per
             // player: 0, 1, 2, 3, 1, 2, 3, 1. The eighth is 1, which the reader turns into
             // RelationWar.
             r.relations = "0,1,2,3\r\n1\r\n2\r\n3\r\n1\r\n";
         }),
         readAnd([](GameModel& m) {
             return expectEqual(m.Players[8].Relation, RelationWar, "player 8's relation");
         })},
        {"9 players", with([](ReportText& r) { r.players.assign(9, "P"); }),
         refusedWith("player count, 9, is outside 0 to 8")},
        {"cell owner 8", with([](ReportText& r) { r.cells = "150,1,8,0,0,0,0\r\n"; }),
         readAnd([](GameModel& m) { return expectEqual(m.Players[8].Territories, 1, "player 8's cells"); })},
        {"cell owner 9", with([](ReportText& r) { r.cells = "150,1,9,0,0,0,0\r\n"; }),
         refusedWith("owner of cell A1, 9, is not a player (0 to 8)")},
        {"cell owner -1", with([](ReportText& r) { r.cells = "150,1,-1,0,0,0,0\r\n"; }),
         refusedWith("owner of cell A1, -1, is not a player (0 to 8)")},
        {"army owner 8", with([](ReportText& r) { r.armies = "1,1,1,1,8,10,1\r\n"; }),
         readAnd([](GameModel& m) { return expectEqual(m.Cells[0][0].TopOwner, 8, "the top owner"); })},
        {"army owner 9", with([](ReportText& r) { r.armies = "1,1,1,1,9,10,1\r\n"; }),
         refusedWith("owner of army 1, 9, is not a player (0 to 8)")},

        // Army ids.
        {"army id 250", with([](ReportText& r) { r.armies = "250,1,1,1,1,10,1\r\n"; }),
         readAnd(
             [](GameModel& m) { return expectEqual(m.Armies[250].Soldiers, 10, "army 250's soldiers"); })},
        {"army id 251", with([](ReportText& r) { r.armies = "251,1,1,1,1,10,1\r\n"; }),
         refusedWith("army id 251 is beyond the limit of 250")},

        // Member entries, 500 in all.
        {"500 members",
         with([](ReportText& r) { r.armies = "1,4,1,1,1,10,1,0,5,500" + repeated(",7", 500) + "\r\n"; }),
         readAnd([](GameModel& m) {
             // Member entries count from 1, so 500 members in a single army end at index 500.
             // Looking at the troop type there shows that the last entry was really filled, not
             // just counted.
             return expectEqual(m.Armies[1].LastMember, 500, "the last member") +
                    expectEqual(m.Members[500].TroopType, 7, "member 500's troop type");
         })},
        {"501 members over two armies", with([](ReportText& r) {
             // Neither army is over the limit alone; 300 + 201 = 501 is, so the limit applies to
             // the running total over all armies. The army of kind 4 lists one value per member
             // and the army of kind 5 lists two, hence ",7" and ",7,1".
             r.armies = "1,4,1,1,1,10,1,0,5,300" + repeated(",7", 300) + "\r\n2,5,1,1,1,10,1,0,5,0,201" +
                        repeated(",7,1", 201) + "\r\n";
         }),
         refusedWith("brings the member entries to 501, beyond the limit of 500")},

        // Movements: the table holds 201; a further movement line stays in the log and adds no entry.
        {"201 movements", with([](ReportText& r) { r.log = repeated(movementLine("B 1"), 201); }),
         readAnd([](GameModel& m) {
             // The list has one item more than the table has movements, because "All Troops" is
             // added after them: 201 + 1 = 202.
             return expectEqual(m.MoveCount, 201, "the movement count") +
                    expectEqual(static_cast<long>(m.MovementItems.size()), 202, "the list items");
         })},
        {"202 movements", with([](ReportText& r) { r.log = repeated(movementLine("B 1"), 202); }),
         readAnd([](GameModel& m) {
             // The same figures as for 201 lines: a full table drops the extra movement without
             // refusing the report, and "All Troops" still closes the list.
             return expectEqual(m.MoveCount, 201, "the movement count") +
                    expectEqual(static_cast<long>(m.MovementItems.size()), 202, "the list items");
         })},

        // 16-bit fields.
        {"BR 32767", with([](ReportText& r) { r.cells = "150,1,1,0,0,32767,0\r\n"; }),
         readAnd([](GameModel& m) { return expectEqual(m.Cells[0][0].BR, 32767, "the BR"); })},
        {"BR 32768", with([](ReportText& r) { r.cells = "150,1,1,0,0,32768,0\r\n"; }),
         refusedWith("BR of cell A1, 32768, is beyond the 16-bit range")},
        {"BR -32768", with([](ReportText& r) { r.cells = "150,1,1,0,0,-32768,0\r\n"; }),
         readAnd([](GameModel& m) { return expectEqual(m.Cells[0][0].BR, -32768, "the BR"); })},
        {"BR -32769", with([](ReportText& r) { r.cells = "150,1,1,0,0,-32769,0\r\n"; }),
         refusedWith("BR of cell A1, -32769, is beyond the 16-bit range")},
        {"terrain 32767", with([](ReportText& r) { r.cells = "150,32767,1,0,0,0,0\r\n"; }),
         readAnd([](GameModel& m) { return expectEqual(m.Cells[0][0].Terrain, 32767, "the terrain"); })},
        {"terrain 32768", with([](ReportText& r) { r.cells = "150,32768,1,0,0,0,0\r\n"; }),
         refusedWith("terrain value of cell A1, 32768, gives a picture beyond the 16-bit range")},
        {"dark terrain 32763", with([](ReportText& r) { r.cells = "50,32763,1,0,0,0,0\r\n"; }),
         readAnd([](GameModel& m) { return expectEqual(m.Cells[0][0].Terrain, 32767, "the terrain"); })},
        {"dark terrain 32764", with([](ReportText& r) { r.cells = "50,32764,1,0,0,0,0\r\n"; }),
         refusedWith("terrain value of cell A1, 32764, gives a picture beyond the 16-bit range")},
        {"terrain -32768", with([](ReportText& r) { r.cells = "150,-32768,1,0,0,0,0\r\n"; }),
         readAnd([](GameModel& m) { return expectEqual(m.Cells[0][0].Terrain, -32768, "the terrain"); })},
        {"terrain -32769", with([](ReportText& r) { r.cells = "150,-32769,1,0,0,0,0\r\n"; }),
         refusedWith("terrain value of cell A1, -32769, gives a picture beyond the 16-bit range")},
        {"army kind 32767", with([](ReportText& r) { r.armies = "1,32767,1,1\r\n"; }),
         readAnd([](GameModel& m) { return expectEqual(m.Armies[1].Kind, 32767, "the kind"); })},
        {"army kind 32768", with([](ReportText& r) { r.armies = "1,32768,1,1\r\n"; }),
         refusedWith("kind of army 1, 32768, is beyond the 16-bit range")},

        // 32-bit fields, read plainly and through the general path.
        {"soldiers 2147483647", with([](ReportText& r) { r.cells = "150,1,1,0,2147483647,0,0\r\n"; }),
         readAnd(
             [](GameModel& m) { return expectEqual(m.Cells[0][0].Soldiers, 2147483647, "the soldiers"); })},
        {"soldiers 2147483648", with([](ReportText& r) { r.cells = "150,1,1,0,2147483648,0,0\r\n"; }),
         refusedWith("soldier count of cell A1, 2147483648, is beyond the 32-bit range")},
        {"soldiers -2147483648", with([](ReportText& r) { r.cells = "150,1,1,0,-2147483648,0,0\r\n"; }),
         readAnd(
             [](GameModel& m) { return expectEqual(m.Cells[0][0].Soldiers, -2147483648L, "the soldiers"); })},
        {"soldiers -2147483649", with([](ReportText& r) { r.cells = "150,1,1,0,-2147483649,0,0\r\n"; }),
         refusedWith("soldier count of cell A1, -2147483649, is beyond the 32-bit range")},
        {"soldiers of 19 digits",
         with([](ReportText& r) { r.cells = "150,1,1,0,9999999999999999999,0,0\r\n"; }),
         refusedWith("soldier count of cell A1, 9999999999999999999, is beyond the 32-bit range")},
        {"soldiers 2147483647 with blanks",
         with([](ReportText& r) { r.cells = "150,1,1,0, 2147483647 ,0,0\r\n"; }), readAnd([](GameModel& m) {
             // Blanks around the number lead it through the general path, which has to arrive at
             // the same limit as the plain one. In the two refusals that follow, the message
             // quotes the number without its blanks.
             return expectEqual(m.Cells[0][0].Soldiers, 2147483647, "the soldiers");
         })},
        {"soldiers 2147483648 with blanks",
         with([](ReportText& r) { r.cells = "150,1,1,0, 2147483648 ,0,0\r\n"; }),
         refusedWith("soldier count of cell A1, 2147483648, is beyond the 32-bit range")},
        {"soldiers of 19 digits with blanks",
         with([](ReportText& r) { r.cells = "150,1,1,0, 9999999999999999999 ,0,0\r\n"; }),
         refusedWith("soldier count of cell A1, 9999999999999999999, is beyond the 32-bit range")},
        {"relation code 2147483647", with([](ReportText& r) { r.relations = "0,2147483647,2,3\r\n"; }),
         readAnd([](GameModel& m) {
             // A code this large is stored unchanged, unlike code 1 above, which becomes
             // RelationWar.
             return expectEqual(m.Players[2].Relation, 2147483647, "player 2's relation");
         })},
        {"relation code 2147483648", with([](ReportText& r) { r.relations = "0,2147483648,2,3\r\n"; }),
         refusedWith("relation code of player 2, 2147483648, is beyond the 32-bit range")},

        // Single precision: the terrain value of an "XXX" cell is read and not kept.
        {"terrain 3.4028234e38", with([](ReportText& r) { r.cells = "XXX,3.4028234e38\r\n"; }),
         readAnd(
             [](GameModel& m) { return expectEqual(m.Cells[0][0].Terrain, TerrainUnknown, "the terrain"); })},
        {"terrain 3.5e38", with([](ReportText& r) { r.cells = "XXX,3.5e38\r\n"; }),
         refusedWith("terrain value of cell A1, 3.5e38, is beyond the single-precision range")},

        // Cells that cities and armies name: 1 to NCols, 1 to NRows.
        {"city in the last column", with([&](ReportText& r) {
             // Two columns by one row need two cell lines, so the cells grow together with the
             // column count.
             r.cols = 2;
             r.cells = cell + cell;
             r.cityCount = 1;
             // The fourth value is the column and the fifth the row, both counted from 1, while
             // the table counts from 0: column 2, row 1 is Cells[1][0], or B1.
             r.cities = "\"Valforte\",1,1,2,1,0,0,0\r\n";
         }),
         readAnd([](GameModel& m) { return m.Cells[1][0].CityName == "Valforte" ? "" : "no city in B1"; })},
        {"city beyond the last column", with([&](ReportText& r) {
             r.cols = 2;
             r.cells = cell + cell;
             r.cityCount = 1;
             // Column 3 would fit the 32-column table, yet it is refused: the limit is the size of
             // this report's map, not that of the table.
             r.cities = "\"Valforte\",1,1,3,1,0,0,0\r\n";
         }),
         refusedWith("column of city \"Valforte\", 3, lies outside the map's columns 1 to 2")},
        {"city in row 0", with([](ReportText& r) {
             r.cityCount = 1;
             // Rows count from 1, so row 0 would turn into index -1 if it were let through.
             r.cities = "\"Valforte\",1,1,1,0,0,0,0\r\n";
         }),
         refusedWith("row of city \"Valforte\", 0, lies outside the map's rows 1 to 1")},
        {"army in the last row", with([&](ReportText& r) {
             r.rows = 2;
             r.cells = cell + cell;
             // An army line begins with id, kind, column, row and owner. Row 2 becomes index 1,
             // and the army's id goes into entry 1 of the cell's list, the first one used.
             r.armies = "1,1,1,2,1,10,1\r\n";
         }),
         readAnd(
             [](GameModel& m) { return expectEqual(m.Cells[0][1].ArmyIds[1], 1, "the army listed in A2"); })},
        {"army beyond the last row", with([&](ReportText& r) {
             r.rows = 2;
             r.cells = cell + cell;
             // As with the city, row 3 lies inside the table but outside a map of two rows.
             r.armies = "1,1,1,3,1,10,1\r\n";
         }),
         refusedWith("row of army 1, 3, lies outside the map's rows 1 to 2")},

        // Cells that movements name are kept as the log writes them, for the arrows to place; a row is a
        // whole number.
        {"movement to the column after Z", with([](ReportText& r) { r.log = movementLine("` 32"); }),
         readAnd([](GameModel& m) {
             // The column is the letter's distance from 'A': the backquote is character 96 and 'A'
             // is 65, which gives 31, the last column of the table. Row 32 becomes 31 in the same
             // count from 0.
             return expectEqual(m.Movements[0].Col, 31, "the column") +
                    expectEqual(static_cast<long>(m.Movements[0].Row), 31, "the row");
         })},
        {"movement to a lower-case column", with([](ReportText& r) { r.log = movementLine("a 99"); }),
         readAnd([](GameModel& m) {
             // 'a' is character 97, so the column is 32, already past the table's 0 to 31, and row
             // 99 becomes 98. Both are stored as they are, so code that uses a movement as a cell
             // index must check the range first.
             return expectEqual(m.Movements[0].Col, 32, "the column") +
                    expectEqual(static_cast<long>(m.Movements[0].Row), 98, "the row");
         })},
        {"movement to a fractional row", with([](ReportText& r) { r.log = movementLine("A .5"); }),
         readAnd([](GameModel& m) { return expectEqual(m.MoveCount, 0, "the movement count"); })},

        // Cells that battles name: only those inside the 32 x 32 table are marked.
        {"battle in column 32", with([](ReportText& r) { r.log = battleLog("` 1"); }),
         readAnd([](GameModel& m) { return marksOnly(m, 31, 0); })},
        {"battle in a lower-case column, any row", with([](ReportText& r) {
             r.log.clear();
             // Column 'a' gives index 32, one past the last column. Each row is tried because each
             // would touch a different place behind the cell table, and marksOnly also compares
             // the other tables for such changes.
             for (int row = 1; row <= 32; ++row) r.log += battleLog("a " + std::to_string(row));
         }),
         readAnd([](GameModel& m) { return marksOnly(m, -1, -1); })},
        {"battle in column A", with([](ReportText& r) { r.log = battleLog("A 1"); }),
         readAnd([](GameModel& m) { return marksOnly(m, 0, 0); })},
        {"battle in the column before A", with([](ReportText& r) { r.log = battleLog("@ 1"); }),
         readAnd([](GameModel& m) { return marksOnly(m, -1, -1); })},
        {"battle in row 32", with([](ReportText& r) { r.log = battleLog("B 32"); }),
         readAnd([](GameModel& m) { return marksOnly(m, 1, 31); })},
        {"battle in row 33", with([](ReportText& r) { r.log = battleLog("B 33"); }),
         readAnd([](GameModel& m) { return marksOnly(m, -1, -1); })},
        {"battle in row 1", with([](ReportText& r) { r.log = battleLog("B 1"); }),
         readAnd([](GameModel& m) { return marksOnly(m, 1, 0); })},
        {"battle in row 0", with([](ReportText& r) { r.log = battleLog("B 0"); }),
         readAnd([](GameModel& m) { return marksOnly(m, -1, -1); })},
    };
    for (const Case& c : cases) {
        // A fresh model for each case, so nothing read for one can satisfy the check of the next.
        GameModel m;
        const std::optional<ReportError> error = readWholeReport(c.report.str(), m);
        if (c.expect.refusal) {
            // ASSERT rather than EXPECT, because the next check reads the message out of `error`,
            // which must hold a value by then. A failure here ends the whole test, so the cases
            // after it don't run.
            ASSERT_TRUE(error) << c.what << ": read, where it should be refused";
            // Looks for the expected words anywhere in the message, so the reader may put more
            // text around them.
            EXPECT_NE(error->message.find(c.expect.refusal), std::string::npos)
                << c.what << ": " << error->message;
        } else {
            ASSERT_FALSE(error) << c.what << ": " << error->toString();
            // Comparing with "" makes a failing case print the check's own explanation next to its
            // name.
            EXPECT_EQ(c.expect.check(m), "") << c.what;
        }
    }
}
