/*
 * Converts between pointer positions, cells and scroll values, in points.
 */
#include "mapdraw/MapGeometry.h"

#include <cmath>

namespace vrk {

std::optional<GridCell> cellAt(const CellGeometry& g, double xPt, double yPt) {
    // floor rather than a cast, which would turn -0.5 into column 0 instead of -1. The casts wait
    // until the range check, because converting a double that does not fit an int is undefined.
    const double column = std::floor(xPt / g.CellW);
    const double row = std::floor(yPt / g.CellH);
    // Written so that a NaN fails every comparison and lands here too.
    if (!(column >= 0 && row >= 0 && column <= MaxPointerCell && row <= MaxPointerCell))
        return std::nullopt;
    return GridCell{static_cast<int>(column), static_cast<int>(row)};
}

MapPoint cellPictureOrigin(const CellGeometry& g, int col, int row) {
    return {g.CellW * col, g.CellH * row};
}

MapPoint cellLineOrigin(const CellGeometry& g, int col, int row) {
    return {g.ScaleCellW * col, g.ScaleCellH * row};
}

// Negative because scrolling right moves the map left: value 3 with CellW 40 gives -120.
double mapLeftForScroll(const CellGeometry& g, int value) {
    return -g.CellW * value;
}

double mapTopForScroll(const CellGeometry& g, int value) {
    return -g.CellH * value;
}

}  // namespace vrk
