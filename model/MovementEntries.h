#pragma once

#include <string_view>

#include "model/GameModel.h"

namespace vrk {

// Takes the movement that `logLine` (the rest of a log value from a movement line on, tags included)
// describes in its Italian or English form, as Movements entry MoveCount and one movement-list item, and
// counts it. A line that does not fit either form, and any movement beyond the table's 201, adds nothing.
// Returns whether an entry was stored.
bool ParseMovement(std::string_view logLine, GameModel& model);

}  // namespace vrk
