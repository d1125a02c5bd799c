#pragma once

#include "Picture.h"

#include <QString>

namespace vrk::picgen {

// Sheets for looking at the pictures at four times their size, as the map shows them: the terrain and the
// icons on white and on a tile, the troops on grassland, forest and mountain, race by race.
bool writeContactSheets(const Pictures& pictures, const QString& folder, QString& error);

}  // namespace vrk::picgen
