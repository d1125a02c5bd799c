#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/GameModel.h"
#include "model/ReportError.h"
#include "model/ValueReader.h"

namespace vrk {

// Reads a whole turn report (header records, players with their colours from ColorCodes, cells, game log
// with movements and movement items, cities, armies, relations) into `model`. The caller passes a model
// that it has erased and whose TroopNames it has filled; on a refusal the model's content is of no use and
// the caller drops it.
std::optional<ReportError> readWholeReport(std::string_view text, GameModel& model);

// The two header records and the player list, which the load sequence reads before the map is laid out.
std::optional<ReportError> readReportHeader(ValueReader& in, GameModel& model);

// Everything after the player list: cells, game log, cities, armies and relations. Needs NCols, NRows,
// CityCount and PlayerCount set and the model erased.
std::optional<ReportError> ReadTurnReport(ValueReader& in, GameModel& model);

// The relation code that the model keeps for a code of the report: 0 owner, 1 war, 2 neutral, 3 ally; any
// other code stays as it is.
int32_t translateRelation(int32_t reportCode);

// The name of a cell (0-based) as the map labels it: "C5"; columns beyond "Z" are given by number.
std::string cellName(int col, int row);

}  // namespace vrk
