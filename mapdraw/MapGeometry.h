#pragma once

#include <optional>

namespace vrk {

// A map cell is 45 by 37.5 points: pictures and text are placed, the pointer hit-tested and the map
// scrolled in steps of this size.
inline constexpr double CellWidthPt = 45;
inline constexpr double CellHeightPt = 37.5;

// The size of one map cell in points, as drawn (Cell*) and as measured on the map picture once the layout
// has sized it (ScaleCell*). The scale size places the owner borders and the grid labels; it equals the
// drawn size when the picture's pixels divide evenly.
struct CellGeometry {
    double CellW = CellWidthPt;
    double CellH = CellHeightPt;
    double ScaleCellW = CellWidthPt;
    double ScaleCellH = CellHeightPt;
};

struct MapPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

struct GridCell {
    int col = 0;
    int row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The largest column and row the pointer can name: the cell under it is kept in one byte each.
inline constexpr int MaxPointerCell = 255;

// The cell under a point of the map picture (points, origin top-left): column and row are the integer part
// towards minus infinity of x / CellW and y / CellH. A point left of or above the picture, beyond what the
// pointer can name, or not a number is under no cell. A cell beyond the grid (the label margin, say) is
// still a cell; whether the report has it is the caller's question.
std::optional<GridCell> cellAt(const CellGeometry& g, double xPt, double yPt);

// Where cell (col, row) has its pictures and text, and where its owner border lines start.
MapPoint cellPictureOrigin(const CellGeometry& g, int col, int row);
MapPoint cellLineOrigin(const CellGeometry& g, int col, int row);

// The map picture's left and top edge for a scroll bar's value: one step is one cell.
double mapLeftForScroll(const CellGeometry& g, int value);
double mapTopForScroll(const CellGeometry& g, int value);

}  // namespace vrk
