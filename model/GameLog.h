#pragma once

#include <optional>
#include <string_view>

#include "model/GameModel.h"
#include "model/ReportError.h"
#include "model/ValueReader.h"

namespace vrk {

inline constexpr std::string_view LogEndMarker = "<<<CITTA>>>";
inline constexpr std::string_view AllTroopsItem = "All Troops";

// Reads the game-log values of a turn report, up to and including the end marker "<<<CITTA>>>", into
// LogText: tags dropped, movement lines, totals and results set on lines of their own. Every movement line
// goes to ParseMovement; after two or more movements the list closes with "All Troops". Refuses a report
// whose log has no end marker.
std::optional<ReportError> ParseGameLog(ValueReader& in, GameModel& model);

// What one log value (blanks around it already removed) adds to LogText and to the movements.
void appendLogValue(std::string_view value, GameModel& model);

}  // namespace vrk
