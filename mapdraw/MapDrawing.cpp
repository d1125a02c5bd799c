/*
 * Draws the map onto a surface cell by cell, writes the grid labels beside it and builds the
 * window caption. drawMapCells sets the starting pen and calls drawCell for each cell, which lays
 * pictures, border and labels over one another, so the order of its calls decides what stays
 * visible. Pictures and texts are placed with CellW and CellH, border lines and grid labels with
 * ScaleCellW and ScaleCellH. The pen colour belongs to the surface and carries over from one cell
 * to the next.
 */
#include "mapdraw/MapDrawing.h"

#include <algorithm>
#include <array>

#include "model/CellDescription.h"

namespace vrk {

namespace {

constexpr QRgb CellOfNobodyOutline = qRgb(7, 0, 0);
constexpr QRgb MapPen = qRgb(64, 64, 64);
constexpr QRgb GridLabelPen = qRgb(0x40, 0x40, 0x40);
constexpr QRgb PopulationPen = qRgb(255, 255, 255);
constexpr int LeaderMarker = 9;

bool showsOnlyTerrain(int16_t terrain) {
    return terrain == TerrainUnknown || terrain == TerrainNone;
}

// The owner's colour number picks the style: 0 gives a thin outline, 1..15 filled bars in the
// palette colour, anything else no border. An owner outside 0..MaxPlayers is dropped first because
// it indexes Players.
void drawOwnerBorder(MapSurface& surface, const GameModel& model, const CellRecord& cell, double xs,
                     double ys, const CellGeometry& g) {
    if (cell.Owner < 0 || cell.Owner > MaxPlayers)
        return;
    const int k = model.Players[cell.Owner].Color;
    const double sw = g.ScaleCellW, sh = g.ScaleCellH;
    if (k == 0) {
        surface.drawLine(xs, ys, xs + sw, ys, CellOfNobodyOutline);
        surface.drawLine(xs + sw, ys, xs + sw, ys + sh, CellOfNobodyOutline);
        surface.drawLine(xs + sw, ys + sh, xs, ys + sh, CellOfNobodyOutline);
        surface.drawLine(xs, ys + sh, xs, ys, CellOfNobodyOutline);
        return;
    }
    if (k < 0 || k > 15)
        return;
    // The bars are about two pixels thick, so they are filled rather than outlined.
    const QRgb colour = paletteColor(k);
    // Each bar is a thirtieth of the cell thick and grows inwards, so it does not cover the
    // neighbouring cell: with sw = 60 the right bar runs from xs + 60 back to xs + 58.
    surface.drawBox(xs, ys, xs + sw, ys + sh / 30, colour, true);
    surface.drawBox(xs + sw, ys, xs + sw - sw / 30, ys + sh, colour, true);
    surface.drawBox(xs + sw, ys + sh, xs, ys + sh - sh / 30, colour, true);
    surface.drawBox(xs, ys, xs + sw / 30, ys + sh, colour, true);
}

// Troop type 0 marks a leader. Only armies of kind 4 or 5 are searched for one among their
// members, and the inclusive member range is cut at MaxMembers to stay inside the table.
bool isOrHasLeader(const GameModel& model, const ArmyRecord& army) {
    if (army.TroopType == 0)
        return true;
    if ((army.Kind != 4 && army.Kind != 5) || !army.hasMembers())
        return false;
    const int last = std::min<int>(army.LastMember, MaxMembers);
    for (int m = army.FirstMember; m <= last; ++m)
        if (model.Members[m].TroopType == 0)
            return true;
    return false;
}

bool cellHasLeader(const GameModel& model, const CellRecord& cell) {
    // Slots count from 1 and the list ends at the first id below 1, so ids after such a gap are
    // not looked at.
    for (int i = 1; i <= ArmyIdSlots && cell.ArmyIds[i] >= 1; ++i) {
        // An id beyond the table names no army; the ones after it still count.
        if (cell.ArmyIds[i] > MaxArmyId)
            continue;
        if (isOrHasLeader(model, model.Armies[cell.ArmyIds[i]]))
            return true;
    }
    return false;
}

// A number written out in place, as mapNumber() writes it or as bare digits: a full map prints three
// numbers in every cell, and a text of their own for each would cost more than printing them.
class NumberText {
  public:
    NumberText(long value, bool signPlace) {
        // Negating in unsigned arithmetic keeps the lowest long value from overflowing, as its
        // magnitude does not fit a long.
        unsigned long magnitude =
            value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
        // Digits are written backwards from the end of the buffer, and the do loop gives 0 its one
        // digit. For 12 with a sign place, start_ goes from 24 to 22 and then to 21 for the blank,
        // so the view is " 12".
        do {
            text_[--start_] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        if (value < 0)
            text_[--start_] = u'-';
        else if (signPlace)
            text_[--start_] = u' ';
    }
    // The view points into this object's own buffer. A temporary may be passed straight to print,
    // since it lives until the full expression ends, but the view must not be stored beyond that.
    QStringView view() const { return QStringView(text_ + start_, Size - start_); }

  private:
    // Room for the 19 digits of the largest 64-bit magnitude and a sign.
    static constexpr int Size = 24;
    char16_t text_[Size];
    int start_ = Size;
};

void drawLabels(MapSurface& surface, const GameModel& model, const CellRecord& cell, double x0, double y0,
                const CellGeometry& g) {
    surface.setBold(true);
    if (cell.CityLevel > 0) {
        surface.setPenColor(PopulationPen);
        surface.setTextPosition(x0, y0);
        if (cell.Population > 0)
            surface.print(NumberText(cell.Population, true).view());
        else
            surface.print(QStringView(u"?"));
    }
    if (cell.TopTroopType > 0) {
        // An owner whose relation has no colour leaves the pen alone, so the numbers take the
        // colour last set: white if this cell has just printed its city's population, otherwise
        // one from earlier drawing.
        if (auto colour = relationColor(model.player(cell.TopOwner).Relation))
            surface.setPenColor(*colour);
        surface.setTextPosition(x0, y0 + 0.75 * g.CellH);
        surface.print(NumberText(cell.Soldiers, true).view());
        const double tw = surface.textWidth(NumberText(cell.BR, false).view());
        surface.setTextPosition(x0 + g.CellW - tw - 2, y0);
        surface.print(NumberText(cell.BR, true).view());
    }
    surface.setBold(false);
}

void drawCell(MapSurface& surface, const GameModel& model, const PictureLists& pictures, int col, int row,
              const CellGeometry& g) {
    const CellRecord& cell = model.cell(col, row);
    const auto [x0, y0] = cellPictureOrigin(g, col, row);
    const auto [xs, ys] = cellLineOrigin(g, col, row);

    pictures.terralist.draw(surface, x0, y0, cell.Terrain);
    // Such a cell shows its tile and nothing else, even if its record holds a mine, a city or
    // armies.
    if (showsOnlyTerrain(cell.Terrain))
        return;
    // Mines, city levels and the leader marker are all picture numbers in the same list.
    if (cell.Mine > 0)
        pictures.cityiconlist.draw(surface, x0 + g.CellW / 2, y0 + 0.9 * g.CellH / 2, cell.Mine);
    drawOwnerBorder(surface, model, cell, xs, ys, g);
    if (cell.CityLevel > 0)
        pictures.cityiconlist.draw(surface, x0 + g.CellW / 5, y0 + g.CellH / 12, cell.CityLevel);
    if (cell.TopTroopType > 0)
        pictures.TruppList.draw(surface, x0 + g.CellW / 6, y0 + g.CellH / 36, cell.TopTroopType);
    if (cellHasLeader(model, cell))
        pictures.cityiconlist.draw(surface, x0 + g.CellW / 6, y0 + g.CellH / 12, LeaderMarker);
    drawLabels(surface, model, cell, x0, y0, g);
}

}  // namespace

QRgb paletteColor(int entry) {
    static constexpr std::array<QRgb, 16> palette = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    // Keeps a bad entry from reading outside the array.
    if (entry < 0 || entry > 15)
        return qRgb(0, 0, 0);
    return palette[entry];
}

QString mapNumber(long value) {
    // toString copies the characters, which is needed because the NumberText is gone when the
    // function returns.
    return NumberText(value, true).view().toString();
}

void drawGridLabels(MapSurface& surface, int nCols, int nRows, const CellGeometry& g) {
    surface.setPenColor(GridLabelPen);
    for (int j = 0; j < nCols; ++j) {
        // The point also sets where the following print starts. With ScaleCellW = 40, column 2
        // gets its point at x = 100, under the middle of the cell, and the letter C.
        surface.setPoint(g.ScaleCellW * j + g.ScaleCellW / 2, g.ScaleCellH * nRows, qRgb(0, 0, 0));
        surface.print(QString(QChar(char16_t(u'A' + j))));
    }
    for (int i = 1; i <= nRows; ++i) {
        surface.setPoint(g.ScaleCellW * nCols, g.ScaleCellH * i - g.ScaleCellH / 2, qRgb(0, 0, 0));
        surface.print(mapNumber(i));
    }
}

void drawMapCells(MapSurface& surface, const GameModel& model, const PictureLists& pictures,
                  const CellGeometry& g) {
    surface.setPenColor(MapPen);
    // The model's sizes are clamped so that a bad count cannot lead model.cell outside the grid; a
    // negative one draws no cells.
    const int nCols = std::clamp<int>(model.NCols, 0, MaxCols),
              nRows = std::clamp<int>(model.NRows, 0, MaxRows);
    for (int col = 0; col < nCols; ++col)
        for (int row = 0; row < nRows; ++row) drawCell(surface, model, pictures, col, row, g);
}

std::optional<std::string> mapTitle(const GameModel& model) {
    const int players = std::clamp<int>(model.PlayerCount, 0, MaxPlayers);
    // Players count from 1, and the first one with the owner relation names the map. A name "Anna"
    // in game "Test" number 7, turn 3, gives " VrK   <<ANNA>>   Test 7 / Turn 3".
    for (int i = 1; i <= players; ++i) {
        const PlayerRecord& p = model.Players[i];
        if (p.Relation != RelationOwner)
            continue;
        return " VrK   <<" + upperCaseCp1252(trimBlanks(p.Name)) + ">>   " + trimBlanks(model.GameTitle) +
               " " + std::to_string(model.GameNumber) + " / Turn " + std::to_string(model.Turn);
    }
    return std::nullopt;
}

}  // namespace vrk
