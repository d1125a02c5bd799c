#pragma once

#include <string_view>

#include "model/GameModel.h"

namespace vrk {

// Fills the troop-type names from the text of the names file: line k names troop type k (1 to 67) by the
// text between its first two double quotes; further lines are not read. Types the file has no line for keep
// their names, and element 0 stays "Leader". A line with fewer than two double quotes gives an empty name.
void insicone(std::string_view namesFileText, TroopNameTable& names);

}  // namespace vrk
