#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/BattleLogColors.h"
#include "model/GameModel.h"

namespace vrk {

// What the viewer relies on in a model that the reader accepted: every index within the table it points
// into, every count within its limit, and the cells beyond the map's size untouched. The first broken rule,
// or "" when all hold.
std::string brokenModelRule(const GameModel& model);

// The same for colour ranges over a log text: each lies inside the text.
std::string brokenRangeRule(const std::vector<ColorRange>& ranges, std::string_view logText);

// How many lines a text has as the reader counts them (CR LF, LF and CR each end one; a final line end
// starts no new line, but an empty text is one line).
int lineCount(std::string_view text);

}  // namespace vrk
