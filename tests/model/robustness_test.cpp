/*
 * Feeds the report reader damaged and generated reports and checks that it either loads them
 * consistently or refuses them. One small fixture is cut at value borders, has single values
 * replaced, or has random bytes changed. An empty result from readWholeReport means the report was
 * loaded, and a filled one carries the line and the reason of the refusal. The generated reports
 * run the other way: the options that went into a report are compared with the counts found in the
 * loaded model.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "model/BattleResults.h"
#include "model/TurnReportReader.h"
#include "tools/reportgen/ReportGenerator.h"

using namespace vrk;

namespace {

// A fixture that cannot be read fails the test here without ending it, and the caller goes on with
// an empty text.
std::string smallReport() {
    auto text = readWholeFile(VRK_FIXTURE_DIR "/model/small_report.cli");
    EXPECT_TRUE(text);
    return text.value_or("");
}

int lineCount(std::string_view text) {
    // Counting starts at 1, so a text without a break has one line, and a final break opens
    // another. "\r\n" counts once, at its '\n', while a lone '\r' counts by itself: "a\r\nb\rc"
    // has 3 lines.
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++lines;
    return lines;
}

// The first index of a loaded model that lies outside the table it points into, or "" when there is none.
std::string indexOutsideItsTable(const GameModel& m) {
    // 0 passes because it stands for nobody as an owner and for an empty list as a player count.
    // MaxPlayers itself passes too, since players are numbered from 1.
    auto player = [](int index) { return index >= 0 && index <= MaxPlayers; };
    if (m.NCols < 1 || m.NCols > MaxCols || m.NRows < 1 || m.NRows > MaxRows)
        return "grid size";
    if (!player(m.PlayerCount))
        return "player count";
    for (const auto& column : m.Cells) {
        for (const CellRecord& cell : column) {
            if (!player(cell.Owner) || !player(cell.TopOwner))
                return "cell owner";
            // Unused slots hold 0, so 0 must pass.
            for (int32_t id : cell.ArmyIds)
                if (id < 0 || id > MaxArmyId)
                    return "army id of a cell";
        }
    }
    for (const ArmyRecord& army : m.Armies) {
        if (!player(army.Owner))
            return "army owner";
        // hasMembers() has to come first: an army without members can hold the range 0 to -1,
        // which the order test would report as a fault.
        if (army.hasMembers() && (army.LastMember < army.FirstMember || army.LastMember > MaxMembers))
            return "member list";
    }
    if (m.MoveCount < 0 || m.MoveCount > MaxMovements)
        return "movement count";
    return "";
}

// The outcome every input must have: a loaded model whose indices fit their tables, or a refusal that
// names a line of the text and says why.
void expectLoadedOrRefused(const std::string& text, const std::string& what) {
    GameModel m;
    auto error = readWholeReport(text, m);
    if (error) {
        EXPECT_GE(error->line, 1) << what;
        // The limit comes from the changed text, not from the fixture, because a change may have
        // added or removed line breaks.
        EXPECT_LE(error->line, lineCount(text)) << what << ": " << error->toString();
        EXPECT_FALSE(error->message.empty()) << what;
    } else {
        EXPECT_EQ(indexOutsideItsTable(m), "") << what;
        // Nothing is expected of the result; the battle search just has to get through whatever
        // log text the damaged report left behind.
        MarkBattles(m.LogText, m);
    }
}

// Collects values up to the first status other than Ok, be it the end or an error. Their begin and
// end are offsets into the text, which the tests use to cut and replace.
std::vector<RawValue> valuesOf(std::string_view text) {
    std::vector<RawValue> values;
    ValueReader in(text);
    RawValue v;
    while (in.next(v) == ReadStatus::Ok) values.push_back(v);
    return values;
}

}  // namespace

TEST(Robustness, EveryTruncationBeforeTheLastValueIsRefused) {
    const std::string text = smallReport();
    GameModel whole;
    ASSERT_FALSE(readWholeReport(text, whole));
    const std::vector<RawValue> values = valuesOf(text);
    // Guards against a fixture that yields hardly any values, with which the loops below would
    // pass while testing next to nothing.
    ASSERT_GT(values.size(), 100u);
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t cut : {values[i].begin, values[i].end}) {
            // Blanks after the cut add no value.
            for (const std::string& part : {text.substr(0, cut), text.substr(0, cut) + "   "}) {
                GameModel m;
                auto error = readWholeReport(part, m);
                // Cutting at the end of the last value removes nothing the reader needs, so this
                // is the one cut that must load, with or without the blanks.
                if (i + 1 == values.size() && cut == values[i].end) {
                    EXPECT_FALSE(error) << "the last value is complete";
                    continue;
                }
                ASSERT_TRUE(error) << "cut at " << cut << " of " << text.size();
                EXPECT_GE(error->line, 1);
                EXPECT_LE(error->line, lineCount(part)) << error->toString();
            }
        }
    }
}

TEST(Robustness, SingleValuesReplacedByWrongOnes) {
    const std::string text = smallReport();
    const std::vector<RawValue> values = valuesOf(text);
    // Covers numbers beyond 32 bits, 16 bits and the army id limit, a negative, a fraction, bare
    // and quoted text, a missing value and a quote left open. Some of them are valid in some
    // places, so either outcome is accepted.
    const char* replacements[] = {"99999999999", "-40000", "300", "-1",      "zz",
                                  "\"zz\"",      "",       "1.5", "\"XXX\"", "\"open"};
    for (const RawValue& v : values) {
        for (const char* r : replacements) {
            // Each replacement starts from the intact text, because a change of length would shift
            // the offsets of the values behind it.
            std::string changed = text;
            changed.replace(v.begin, v.end - v.begin, r);
            expectLoadedOrRefused(changed, "value on line " + std::to_string(v.line) + " replaced by " + r);
        }
    }
}

TEST(Robustness, RandomByteChangesNeverBreakTheReader) {
    const std::string text = smallReport();
    // The fixed seed repeats the same rounds on each run, so a round number in a failure message
    // can be reached again.
    std::mt19937 rng(20240601);
    const char alphabet[] = "0123456789,\"\r\n<>#-. XA(";
    for (int round = 0; round < 3000; ++round) {
        std::string changed = text;
        for (int k = std::uniform_int_distribution<int>(1, 4)(rng); k > 0; --k) {
            // The range is drawn anew for each change, since an insertion or erasure has altered
            // the size.
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, changed.size() - 1)(rng);
            // sizeof counts the closing NUL as well, so the last usable index is sizeof - 2: 23
            // characters give a size of 24 and indices 0 to 22.
            const char c = alphabet[std::uniform_int_distribution<int>(0, sizeof alphabet - 2)(rng)];
            switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
                case 0:
                    changed[at] = c;
                    break;
                case 1:
                    changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(at), c);
                    break;
                default:
                    changed.erase(at, 1);
                    break;
            }
        }
        expectLoadedOrRefused(changed, "round " + std::to_string(round));
    }
}

TEST(GeneratedReports, LoadWithEverythingTheGeneratorPutIn) {
    struct Case {
        const char* what;
        ReportGenOptions options;
    };
    auto with = [](auto change) {
        ReportGenOptions o;
        change(o);
        return o;
    };
    const Case cases[] = {
        {"the largest report", ReportGenOptions{}},
        {"one cell, nobody", with([](ReportGenOptions& o) {
             o.cols = o.rows = 1;
             o.players = o.armies = o.members = o.movements = o.logChars = 0;
         })},
        {"Italian, one movement", with([](ReportGenOptions& o) {
             o.cols = 7;
             o.rows = 20;
             o.players = 3;
             o.armies = 12;
             o.members = 31;
             o.movements = 1;
             o.logChars = 2000;
             o.language = LogLanguage::Italian;
             o.seed = 7;
         })},
        {"English, all members in one army", with([](ReportGenOptions& o) {
             o.cols = 30;
             o.rows = 3;
             o.players = 5;
             o.armies = 1;
             o.movements = 40;
             o.logChars = 5000;
             o.language = LogLanguage::English;
             o.seed = 3;
         })},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(checkReportOptions(c.options)) << c.what;
        const GeneratedReport report = generateReport(c.options);
        GameModel m;
        auto error = readWholeReport(report.text, m);
        ASSERT_FALSE(error) << c.what << ": " << error->toString();
        const ReportGenOptions& o = c.options;
        EXPECT_EQ(m.NCols, o.cols) << c.what;
        EXPECT_EQ(m.PlayerCount, o.players) << c.what;
        EXPECT_EQ(m.MoveCount, o.movements) << c.what;
        // Above one movement the list holds one item more than there are movements: 40 give 41,
        // but 1 gives 1 and 0 gives 0.
        EXPECT_EQ(m.MovementItems.size(), static_cast<std::size_t>(o.movements + (o.movements > 1 ? 1 : 0)))
            << c.what;
        EXPECT_GE(m.LogText.size(), static_cast<std::size_t>(o.logChars)) << c.what;
        int armies = 0, members = 0, cities = 0, xxx = 0;
        // Army ids start at 1, and a Kind of 0 marks an id the report did not use.
        for (int id = 1; id <= MaxArmyId; ++id) {
            const ArmyRecord& a = m.Armies[id];
            if (a.Kind != 0)
                ++armies;
            if (a.hasMembers())
                members += a.LastMember - a.FirstMember + 1;
        }
        for (int col = 0; col < m.NCols; ++col) {
            for (int row = 0; row < m.NRows; ++row) {
                cities += !m.Cells[col][row].CityName.empty();
                xxx += m.Cells[col][row].Terrain == TerrainUnknown;
            }
        }
        EXPECT_EQ(armies, o.armies) << c.what;
        EXPECT_EQ(members, o.members) << c.what;
        EXPECT_EQ(cities, report.cities) << c.what;
        EXPECT_EQ(xxx, report.xxxCells) << c.what;
        if (o.players > 0) {
            EXPECT_EQ(m.Players[1].Relation, RelationOwner) << c.what;
        }
    }
    EXPECT_TRUE(checkReportOptions(with([](ReportGenOptions& o) { o.armies = 251; })));
    // A single member cannot be asked for; the reader drops a list of one, so the count would not
    // come back.
    EXPECT_TRUE(checkReportOptions(with([](ReportGenOptions& o) { o.members = 1; })));
}
