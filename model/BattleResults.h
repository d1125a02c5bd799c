#pragma once

#include <string_view>

#include "model/GameModel.h"

namespace vrk {

// Marks the battle result of every cell that a battle line of the log names: 1 for "VITTORIA" or "VICTORY",
// -1 for "SCONFITTA", "DEFEAT " or "ATTACK DEFEAT" (keywords in capitals; defeats win over victories). The
// cell is the first "(" after the keyword, followed by the column letter, one character and the row. A
// line whose cell lies outside the 32 by 32 cells, or that no "(" follows, marks nothing.
void MarkBattles(std::string_view logText, GameModel& model);

}  // namespace vrk
