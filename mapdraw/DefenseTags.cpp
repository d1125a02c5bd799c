#include "mapdraw/DefenseTags.h"

#include <algorithm>

#include "mapdraw/MapDrawing.h"
#include "mapdraw/RelationColors.h"

namespace vrk {

namespace {

constexpr QRgb TagBox = qRgb(0, 0, 0);

bool showsOnlyTerrain(int16_t terrain) {
    return terrain == TerrainUnknown || terrain == TerrainNone;
}

}  // namespace

void DrawDefenseFactor(MapSurface& surface, const GameModel& model, const CellGeometry& g) {
    surface.setBold(true);
    const int nCols = std::clamp<int>(model.NCols, 0, MaxCols),
              nRows = std::clamp<int>(model.NRows, 0, MaxRows);
    // The box ends at the cell's right and bottom edges: its far pixels are the cell's last ones, so that
    // it stays inside the cell and is exactly the digits plus 2 points wide.
    const double onePixel = MapSurface::toPoints(1);
    for (int col = 0; col < nCols; ++col) {
        for (int row = 0; row < nRows; ++row) {
            const CellRecord& cell = model.cell(col, row);
            if (showsOnlyTerrain(cell.Terrain) || cell.Defense <= 0)
                continue;
            const double x0 = g.CellW * col, y0 = g.CellH * row;
            if (auto colour = relationColor(model.player(cell.Owner).Relation))
                surface.setPenColor(*colour);
            const double tw = surface.textWidth(QString::number(cell.Defense));
            const double left = x0 + g.CellW - tw - 2, top = y0 + 0.75 * g.CellH;
            surface.drawBox(left, top, x0 + g.CellW - onePixel, y0 + g.CellH - onePixel, TagBox, true);
            surface.setPoint(left, top);
            surface.print(mapNumber(cell.Defense));
        }
    }
    surface.setBold(false);
}

}  // namespace vrk
