#pragma once

#include <QString>

namespace vrk {

struct TroopTypeInfo;
struct TroopTypeTable;

// "HUMAN  Crowd Liv=0 BR=30 Mov=3 Costo=2 Vis=1 Special=1x5": the labels stay in Italian, as players know
// them from the game.
QString troopTypeTooltip(const TroopTypeInfo& type);

// The tooltip for the position (x, y) in pixels of the gallery picture: the statistics of the icon drawn
// there, or an empty text (no tooltip) where there is none.
QString galleryTooltip(float x, float y, int iconsPerRow, int iconW, int iconH, int iconCount,
                       const TroopTypeTable& table);

}  // namespace vrk
