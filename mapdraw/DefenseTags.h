#pragma once

#include "mapdraw/MapGeometry.h"
#include "mapdraw/MapSurface.h"
#include "model/GameModel.h"

namespace vrk {

// The defense-factor tags: for every cell with a factor above 0 (and a terrain other than 4 and 8), column
// by column, a black box at the cell's lower right, a quarter of the cell high and as wide as the factor's
// digits plus 2 points, with the factor printed on it in bold in the colour of the cell owner's relation.
// An owner without one of the four relations leaves the pen as the tag before (or the caller) left it.
// The pen colour, the bold flag and the text position are the surface's own and stay as the last tag left
// them, bold off.
void DrawDefenseFactor(MapSurface& surface, const GameModel& model, const CellGeometry& g);

}  // namespace vrk
