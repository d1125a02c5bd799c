#pragma once

#include <QRgb>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "mapdraw/MapGeometry.h"
#include "mapdraw/MapSurface.h"
#include "mapdraw/PictureList.h"
#include "mapdraw/RelationColors.h"
#include "model/GameModel.h"

namespace vrk {

// The classic 16-colour palette; an entry outside 0..15 is black.
QRgb paletteColor(int entry);
// A number as the map shows it: " 12", " 0", "-3" (a blank in the place of the sign).
QString mapNumber(long value);

// The grid labels: fore colour &H404040, then for each column a black point and its letter, for each row a
// black point and " i".
void drawGridLabels(MapSurface& surface, int nCols, int nRows, const CellGeometry& g);
// The map's cells: pen (64,64,64), then every cell column by column (tiles, mines, owner border, cities,
// largest army, leader marker, bold labels). Battle marking and scroll bars are the caller's.
void drawMapCells(MapSurface& surface, const GameModel& model, const PictureLists& pictures,
                  const CellGeometry& g);
// The caption the map window takes (bytes, single-byte code page), or nothing when no player has
// relation 15.
std::optional<std::string> mapTitle(const GameModel& model);

}  // namespace vrk
