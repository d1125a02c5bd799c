/*
 * Draws the 66 troop pictures in gallery order, race by race, and files each under its troop type
 * number.
 */
#include "Troops.h"

#include "Picture.h"

namespace vrk::picgen {

namespace {

Canvas troop(int galleryIndex) {
    const int race = (galleryIndex - 1) / 11, j = (galleryIndex - 1) % 11;
    switch (race) {
        case 0:
            return humanTroop(j);
        case 1:
            return dwarvenTroop(j);
        case 2:
            return elvenTroop(j);
        case 3:
            return halfGiantTroop(j);
        case 4:
            return trollTroop(j);
        default:
            return undeadTroop(j);
    }
}

}  // namespace

Pictures troopPictures() {
    Pictures p(66);
    for (int k = 1; k <= 66; ++k) {
        // Stored by troop type, the viewer's order.
        const int race = (k - 1) / 11, j = (k - 1) % 11;
        // Regular types fill 1 to 48, special ones 49 to 66. Picture 20 has race 1 and j 8, giving
        // 48 + 3 + 0 + 1 = 52; each slot is filled exactly once.
        const int t = j < 8 ? 8 * race + j + 1 : 48 + 3 * race + (j - 8) + 1;
        p[t - 1] = {QStringLiteral("TruppList/%1.png").arg(t), troop(k).image(), Storage::Palette256};
    }
    return p;
}

}  // namespace vrk::picgen
