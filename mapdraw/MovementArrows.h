#pragma once

#include <span>

#include "mapdraw/MapGeometry.h"
#include "mapdraw/MapSurface.h"
#include "mapdraw/PictureList.h"
#include "model/GameModel.h"

namespace vrk {

// The arrows of one movement: its path walked from the destination back to the start, one Imagebar arrow
// (1 up, 2 right, 3 down, 4 left) per "N", "E", "S" or "W", standing at the edge of the cell the troop left
// in that step. Any other character of the path is skipped.
void drawMovementArrows(MapSurface& surface, const MoveRecord& movement, const PictureList& Imagebar,
                        const CellGeometry& g);

// The movements an item of the movement list stands for, as entries first..last of Movements (empty when
// last < first): the last item all of them, any other item its own entry. No selection (-1), or an item
// that names no stored movement, stands for none.
struct MovementRange {
    int first = 0;
    int last = -1;
    bool empty() const { return last < first; }
};
MovementRange movementsOfItem(int selectedIndex, int itemCount, int moveCount);

// The arrows of every movement of `range`, in list order; entries beyond the table draw nothing.
void drawMovements(MapSurface& surface, std::span<const MoveRecord> movements, MovementRange range,
                   const PictureList& Imagebar, const CellGeometry& g);

}  // namespace vrk
