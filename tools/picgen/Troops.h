#pragma once

// The troop pictures: six races of eleven types each, in the icon helper's order (race by race, the eight
// regular types and then the three special ones).
#include "TroopKit.h"

namespace vrk::picgen {

enum class Race { Human, Dwarven, Elven, HalfGiant, Troll, Undead };

const Look& lookOf(Race race);

// Picture j (0 to 10) of a race, as the icon helper orders it.
Canvas humanTroop(int j);
Canvas dwarvenTroop(int j);
Canvas elvenTroop(int j);
Canvas halfGiantTroop(int j);
Canvas trollTroop(int j);
Canvas undeadTroop(int j);

// Beasts that troops ride, side on, facing right, standing on the picture's ground line. Each gives the
// point where its rider sits.
struct Mount {
    Ramp coat, mane;
    const Ramp* blanket = nullptr;  // a caparison in the rider's colours
    QRgb hoof = 0;
    bool barded = false;  // a plate over the head
    bool bony = false;    // a dead horse: ribs showing, eyes aglow
    bool wings = false;
};
// A horse with its back at about y = 25 and its middle at x.
QPointF horse(Canvas& c, double x, const Mount& m, const Look& rider);
// A war ram with curled horns, its back at about y = 28.
QPointF ram(Canvas& c, double x, const Ramp& wool, const Look& rider);
// A mammoth, shaggy, tusks and trunk to the right.
QPointF mammoth(Canvas& c, const Ramp& hair, QRgb outline);
// A horned beast like a rhinoceros.
QPointF rhino(Canvas& c, const Ramp& hide, QRgb outline);
// A hound standing to the right of x, its back at about y = 36.
void hound(Canvas& c, double x, const Ramp& coat, QRgb outline);

// Feathered wings spread behind a figure's shoulders.
void wings(Canvas& c, QPointF shoulders, double span, const Ramp& feather);
// Bat wings spread from a body at `centre`.
void batWings(Canvas& c, QPointF centre, double span, const Ramp& skin);
// A black bomb with its fuse alight.
void bomb(Canvas& c, QPointF centre, double r);
// Lines of speed trailing to the left of a thing moving right; drawn after the outline, which they lack.
void speedLines(Canvas& c, int x, int y0, int y1, QRgb colour);

}  // namespace vrk::picgen
