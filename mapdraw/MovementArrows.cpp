/*
 * Turns stored movement paths into arrow pictures on the map surface. A list selection becomes a
 * range through movementsOfItem; drawMovements cuts that range to the table and hands its entries
 * to drawMovementArrows, which places each picture through drawOverlayPicture. Nothing is kept
 * between calls.
 */
#include "mapdraw/MovementArrows.h"

#include <algorithm>

#include "mapdraw/OverlayPlacement.h"
#include "mapdraw/Rounding.h"

namespace vrk {

namespace {

constexpr int ArrowUp = 1, ArrowRight = 2, ArrowDown = 3, ArrowLeft = 4;

}  // namespace

void drawMovementArrows(MapSurface& surface, const MoveRecord& movement, const PictureList& Imagebar,
                        const CellGeometry& g) {
    const double w = g.CellW, h = g.CellH;
    // Doubles: a long path leads far off the grid, and the arrows still go where the steps put them.
    double x = movement.Col, y = movement.Row;
    for (auto step = movement.Path.rbegin(); step != movement.Path.rend(); ++step) {
        // Each step first goes back to the cell the troop left, then marks that cell's edge.
        int picture = 0;
        double left = 0, top = 0;
        // With 45 by 37.5 cells, destination (3, 2) and path "NE", E is undone first: x becomes 2
        // and its arrow lands at (115, 84); N then makes y 3 and gives (101, 109).
        switch (*step) {
            case 'N':
                y += 1;
                picture = ArrowUp;
                left = w * x + w / 4;
                top = h * y - h / 12;
                break;
            case 'E':
                x = std::max(x - 1, 0.0);
                picture = ArrowRight;
                left = w * x + w / 1.8;
                top = h * y + h / 4;
                break;
            case 'S':
                y = std::max(y - 1, 0.0);
                picture = ArrowDown;
                left = w * x + w / 4;
                top = h * y + h / 2;
                break;
            case 'W':
                x += 1;
                picture = ArrowLeft;
                left = w * x - w / 12;
                top = h * y + h / 4;
                break;
            default:
                continue;
        }
        drawOverlayPicture(surface, Imagebar, picture, roundHalfEven(left), roundHalfEven(top));
    }
}

MovementRange movementsOfItem(int selectedIndex, int itemCount, int moveCount) {
    const int stored = std::clamp(moveCount, 0, MaxMovements);
    if (selectedIndex < 0 || selectedIndex >= itemCount)
        return {};
    // Tested before the stored count: with 3 moves and 4 items, index 3 must give 0..2. Without
    // moves it gives 0..-1, which is empty.
    if (selectedIndex == itemCount - 1)
        return {0, stored - 1};
    if (selectedIndex >= stored)
        return {};
    return {selectedIndex, selectedIndex};
}

void drawMovements(MapSurface& surface, std::span<const MoveRecord> movements, MovementRange range,
                   const PictureList& Imagebar, const CellGeometry& g) {
    // The size is made signed before the subtraction, so an empty table gives -1 and the loop does
    // not run.
    const int last = std::min<int>(range.last, static_cast<int>(movements.size()) - 1);
    for (int i = std::max(range.first, 0); i <= last; ++i)
        drawMovementArrows(surface, movements[static_cast<std::size_t>(i)], Imagebar, g);
}

}  // namespace vrk
