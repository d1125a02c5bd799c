#pragma once

#include <QRgb>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "mapdraw/MapSurface.h"
#include "mapdraw/PictureList.h"
#include "model/GameModel.h"

namespace vrk {

// The size of one map cell in points, as drawn (Cell*) and as scaled for the scroll bars (ScaleCell*).
struct CellGeometry {
    double CellW = 45;
    double CellH = 37.5;
    double ScaleCellW = 45;
    double ScaleCellH = 37.5;
};

// The classic 16-colour palette; an entry outside 0..15 is black.
QRgb paletteColor(int entry);
// The colour of a player's labels by relation: 11 red, 12 cyan, 14 yellow, 15 white; any other none.
std::optional<QRgb> relationColor(int32_t relation);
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
