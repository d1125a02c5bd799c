// model_fuzz: every reader of outside bytes in the model, on one input. A crash, a sanitizer report, a hang
// or a broken rule of ModelInvariants is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/ModelInvariants.h"
#include "model/BattleLogColors.h"
#include "model/BattleResults.h"
#include "model/CellDescription.h"
#include "model/GameLog.h"
#include "model/LogStyleSettings.h"
#include "model/MovementEntries.h"
#include "model/TroopNamesFile.h"
#include "model/TurnReportReader.h"
#include "model/ValueReader.h"

using namespace vrk;

namespace {

void require(bool holds, const std::string& what) {
    if (holds)
        return;
    std::fprintf(stderr, "model_fuzz: broken rule: %s\n", what.c_str());
    std::abort();
}

void requireNoBrokenRule(const std::string& rule) {
    require(rule.empty(), rule);
}

// The load sequence's reading: an erased model that keeps its troop names, the header, then the rest.
void readAsReport(std::string_view text, GameModel& model) {
    model.erase();
    ValueReader in(text);
    std::optional<ReportError> error = readReportHeader(in, model);
    if (!error)
        error = ReadTurnReport(in, model);
    if (error) {
        require(error->line >= 1 && error->line <= lineCount(text),
                "refusal on line " + std::to_string(error->line) + " of " + std::to_string(lineCount(text)));
        require(!error->message.empty(), "refusal without a message");
        return;
    }
    requireNoBrokenRule(brokenModelRule(model));
    requireNoBrokenRule(brokenRangeRule(battleLogColorRanges(model.LogText), model.LogText));
    // Every cell a pointer can reach, and those just beyond the map and beyond the tables.
    for (int col = -1; col <= MaxCols; ++col) {
        for (int row = -1; row <= MaxRows; ++row) {
            const std::string text = describeCell(model, col, row);
            const bool inside = col >= 0 && col < MaxCols && row >= 0 && row < MaxRows;
            require(inside != text.empty(), "description of cell " + std::to_string(col) + "," +
                                                std::to_string(row) + " is " + (inside ? "empty" : "given"));
        }
    }
    MarkBattles(model.LogText, model);
}

// The input as log text on its own: the log reader, one log value, one movement line, the battle marking
// and the colour ranges.
void readAsLog(std::string_view text, GameModel& model) {
    // These readers touch only the log, the movements and the battle marks, so only those need clearing.
    auto clearLog = [&model] {
        model.LogText.clear();
        model.MoveCount = 0;
        model.MovementItems.clear();
    };
    clearLog();
    ValueReader in(text);
    if (!ParseGameLog(in, model)) {
        const std::size_t items = static_cast<std::size_t>(model.MoveCount) + (model.MoveCount > 1 ? 1 : 0);
        require(model.MoveCount >= 0 && model.MoveCount <= MaxMovements, "movement count of the log");
        require(model.MovementItems.size() == items, "movement items of the log");
        requireNoBrokenRule(brokenRangeRule(battleLogColorRanges(model.LogText), model.LogText));
        MarkBattles(model.LogText, model);
    }
    clearLog();
    appendLogValue(text, model);
    ParseMovement(text, model);
    require(model.MoveCount >= 0 && model.MoveCount <= MaxMovements, "movement count");
    require(model.MovementItems.size() == static_cast<std::size_t>(model.MoveCount), "movement items");
    MarkBattles(text, model);
    requireNoBrokenRule(brokenRangeRule(battleLogColorRanges(text), text));
}

void readAsHelperFiles(std::string_view text) {
    TroopNameTable names = emptyTroopNames();
    insicone(text, names);
    require(names[0] == "Leader", "the leader's name changed");
    if (const std::optional<LogStyleSettings> style = readLogStyleSettings(text)) {
        require(!style->FontName.empty(), "style without a font name");
        require(style->FontSize > 0 && style->FontSize <= 1000, "style with font size out of range");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The model is large; one of each lives for the whole run, erased before every read as a load does.
    static auto* model = new GameModel;
    static auto* logModel = new GameModel;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readAsReport(text, *model);
    readAsLog(text, *logModel);
    readAsHelperFiles(text);
    return 0;
}
