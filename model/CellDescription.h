#pragma once

#include <string>
#include <string_view>

#include "model/GameModel.h"

namespace vrk {

// The text describing one cell of the map (0-based column and row), lines ended by CR LF. A cell outside
// the model's 32 by 32 cells has no description: the text is empty.
std::string describeCell(const GameModel& model, int col, int row);

// A name without its leading and trailing blanks.
std::string trimBlanks(std::string_view text);
// Upper case in the single-byte Western code page the reports are written in: a-z, the accented letters
// à..þ (but not ÷) and š, œ, ž, ÿ become their capitals; every other byte (ß and µ among them) stays.
std::string upperCaseCp1252(std::string_view text);

}  // namespace vrk
