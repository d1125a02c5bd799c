/*
 * Turns a pointer position into tooltip text: iconAt finds the 1-based icon number, which picks
 * the table row that troopTypeTooltip joins into one line.
 */
#include "iconhelper/IconTooltip.h"

#include "iconhelper/GalleryLayout.h"
#include "iconhelper/TroopTypeTable.h"

namespace vrk {

QString troopTypeTooltip(const TroopTypeInfo& type) {
    return type.Name + QStringLiteral(" Liv=") + type.Level + QStringLiteral(" BR=") + type.BR +
           QStringLiteral(" Mov=") + type.Move + QStringLiteral(" Costo=") + type.Cost +
           QStringLiteral(" Vis=") + type.Vision + QStringLiteral(" Special=") + type.Special;
}

QString galleryTooltip(float x, float y, int iconsPerRow, int iconW, int iconH, int iconCount,
                       const TroopTypeTable& table) {
    const int n = iconAt(x, y, iconsPerRow, iconW, iconH, iconCount);
    // The gallery can be asked about more icons than the table has: with iconCount 70, icon 67
    // gets no tooltip.
    if (n < 1 || n > TroopTypeCount)
        return QString();
    return troopTypeTooltip(table.row(n));
}

}  // namespace vrk
