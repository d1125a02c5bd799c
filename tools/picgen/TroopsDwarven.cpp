// The dwarves: short and broad, fiery beards, red cloth and bronze.
#include "Troops.h"

namespace vrk::picgen {

namespace {

// Shared by all the pictures in this file: figures store its address, and the weapon helpers and
// finish() are handed it too. The unnamed namespace keeps the name local, so the other race files
// can each bind an L of their own.
const Look& L = lookOf(Race::Dwarven);
const Ramp Iron{rgb(200, 200, 206), rgb(124, 124, 134), rgb(70, 70, 80)};

// Gives the features the dwarves share: the look, the build and the beard. Callers change single
// fields on the returned figure and then pass it to drawFigure(), so a change made after that call
// would not show in the picture.
Figure dwarf(double x, double ground, double height) {
    Figure f;
    f.look = &L;
    f.x = x;
    f.ground = ground;
    f.height = height;
    f.build = {1.5, 1.1, 0.3, 0, 0.9};
    f.beard = true;
    return f;
}

// Painted from back to front. The outer two stand on row 40 at height 23, the middle one on row 47
// at height 25, so he reads as nearer and overlaps them. Each weapon follows its owner's figure,
// because it hangs on the hand position drawFigure() returns.
Canvas band() {
    Canvas c(48, 48);
    Figure a = dwarf(12, 40, 23);
    a.head = Head::Helm;
    a.front = {0.25, -0.1};
    Joints ja = drawFigure(c, a);
    axe(c, ja.handF, 80, 9, L);
    Figure b = dwarf(36, 40, 23);
    b.head = Head::Cap;
    b.front = {0.25, -0.05};
    Joints jb = drawFigure(c, b);
    warhammer(c, jb.handF, 85, 9, L, 0.7);
    Figure m = dwarf(24, 47, 25);
    m.head = Head::Horned;
    m.front = {0.3, 0.05};
    m.legs = Legs::Walk;
    Joints jm = drawFigure(c, m);
    axe(c, jm.handF, 60, 10, L);
    finish(c, L);
    return c;
}

// Also the master builder's picture: the two share one image.
Canvas blacksmith() {
    Canvas c(48, 48);
    Figure f = dwarf(18, 46, 32);
    f.body = Body::Leather;
    f.bald = true;
    f.legs = Legs::Wide;
    f.front = {0.32, -0.4};
    f.back = {0.28, 0.1};
    // The anvil before him, the hammer raised over it.
    c.polygon(
        {{30, 33}, {45, 33}, {45, 35}, {42, 36}, {40, 40}, {43, 46}, {32, 46}, {35, 40}, {33, 36}, {28, 35}},
        Iron);
    // A bright edge along the flat top of the anvil, whose polygon starts at row 33. The anvil
    // goes down before the smith, so his arms and hammer lie over it.
    c.hline(29, 44, 33, Iron.light);
    Joints j = drawFigure(c, f);
    warhammer(c, j.handF, 60, 9, L, 0.8);
    // Tongs with a glowing bar on the anvil.
    c.line(static_cast<int>(j.handB.x()), static_cast<int>(j.handB.y()), 33, 32, Iron.shadow);
    // The glowing bar lies on row 32, one above the anvil's face on row 33, and starts at column
    // 33 where the tongs end. The hotter pixel sits one row higher again. These are fixed numbers,
    // so moving the anvil means moving them as well.
    c.hline(33, 38, 32, rgb(255, 160, 40));
    c.plot(36, 31, rgb(255, 240, 120));
    finish(c, L);
    return c;
}

Canvas sentry() {
    Canvas c(48, 48);
    Figure f = dwarf(22, 46, 32);
    f.body = Body::Mail;
    f.head = Head::Helm;
    f.front = {0.3, 0.12};
    f.back = {-0.1, -0.35};
    Joints j = drawFigure(c, f);
    spear(c, j.handF, 90, 6, 26, L);
    // A lantern held up in the far hand.
    const QPointF h = j.handB;
    // The lantern is built from the hand outwards: hook, dark case, lit glass, flame. With the
    // hand at (10.6, 20.4) the casts give (10, 20), so the case covers columns 8 to 12 and rows 22
    // to 27, the glass columns 9 to 11 and rows 23 to 26, and the flame sits at (10, 24). The
    // glass is one pixel smaller on every side, which leaves the case showing as a frame.
    c.vline(static_cast<int>(h.x()), static_cast<int>(h.y()), static_cast<int>(h.y() + 2), Iron.shadow);
    c.rect(static_cast<int>(h.x()) - 2, static_cast<int>(h.y()) + 2, 5, 6, Iron.shadow);
    c.rect(static_cast<int>(h.x()) - 1, static_cast<int>(h.y()) + 3, 3, 4, rgb(255, 230, 90));
    c.plot(static_cast<int>(h.x()), static_cast<int>(h.y()) + 4, rgb(255, 255, 220));
    finish(c, L);
    return c;
}

Canvas crossbowman() {
    Canvas c(48, 48);
    Figure f = dwarf(17, 46, 32);
    f.head = Head::Helm;
    f.legs = Legs::Wide;
    f.front = {0.48, -0.05};
    f.back = {0.28, 0.0};
    Joints j = drawFigure(c, f);
    // Held one pixel to the right of the hand joint, and painted after the body so that it lies in
    // front.
    crossbow(c, j.handF + QPointF(1, 0), L);
    finish(c, L);
    return c;
}

Canvas hammerer() {
    Canvas c(48, 48);
    Figure f = dwarf(22, 46, 33);
    f.body = Body::Mail;
    f.head = Head::Horned;
    f.tabard = true;
    f.legs = Legs::Wide;
    f.front = {0.2, -0.25};
    f.back = {0.12, -0.1};
    // The hammer hangs on the front hand alone; the second hand only seems to grip the haft
    // because the two reaches above are close together. Change one and the other has to follow.
    // The closing 1.5 compares with 0.7 and 0.8 for the lighter hammers above.
    Joints j = drawFigure(c, f);
    // Both hands on the haft, the great hammer swung back over the shoulder.
    warhammer(c, j.handF, 125, 15, L, 1.5);
    finish(c, L);
    return c;
}

Canvas rockhead() {
    Canvas c(48, 48);
    // A bronze cannon on a wooden carriage, its balls piled beside it; the gunner holds the match.
    c.polygon({{14, 36}, {36, 32}, {38, 38}, {18, 42}}, L.wood);
    const Ramp bronze{rgb(255, 234, 168), rgb(208, 150, 62), rgb(122, 78, 30)};
    // The barrel ends at (38, 25) with radius 3.6. The muzzle ring over it is 4.2 high from its
    // centre, so it stands out a little above and below, and the dark bore goes on last, inside
    // the ring.
    c.capsule({16, 33}, {38, 25}, 3.6, bronze);
    c.ellipse(39, 24.5, 2.2, 4.2, bronze);
    c.ellipse(39.5, 24.5, 1.0, 2.2, rgb(30, 20, 14));
    c.hline(24, 26, 29, bronze.shadow);
    // The wheel is layered: a disc of radius 6, a darker one of radius 4 that leaves a rim two
    // pixels wide, two spokes spanning just the inner disc (columns 20 to 28, rows 35 to 43), and
    // an iron hub over their crossing.
    c.ellipse(24, 39, 6, 6, L.wood);
    c.ellipse(24, 39, 4, 4, L.wood.shadow);
    c.line(20, 39, 28, 39, L.wood.light);
    c.line(24, 35, 24, 43, L.wood.light);
    c.ellipse(24, 39, 1.3, 1.3, Iron);
    // Two balls side by side on row 44 and a third at 40.5, almost midway between them, so that it
    // rests in the gap.
    for (const QPointF b : {QPointF(40, 44), QPointF(44.5, 44), QPointF(42.2, 40.5)})
        c.ellipse(b.x(), b.y(), 2.3, 2.3, Iron);
    Figure f = dwarf(8, 46, 27);
    f.head = Head::Cap;
    f.front = {0.3, -0.3};
    Joints j = drawFigure(c, f);
    // The match runs 4 right and 5 up from the hand. Its two flame pixels follow at 5 right, 6 and
    // 7 up, so they carry on from the tip of the stick.
    c.line(static_cast<int>(j.handF.x()), static_cast<int>(j.handF.y()), static_cast<int>(j.handF.x() + 4),
           static_cast<int>(j.handF.y() - 5), L.wood.shadow);
    c.plot(static_cast<int>(j.handF.x() + 5), static_cast<int>(j.handF.y() - 6), rgb(255, 200, 40));
    c.plot(static_cast<int>(j.handF.x() + 5), static_cast<int>(j.handF.y() - 7), rgb(255, 120, 20));
    finish(c, L);
    return c;
}

Canvas snoozer() {
    Canvas c(48, 48);
    // ram() paints the animal and returns the seat, so it has to run before the rider can be
    // placed. Sitting him by offsets keeps him on the saddle: a seat at (20, 18) gives x 19 and
    // ground 26.
    const QPointF seat = ram(c, 23, Ramp{rgb(236, 228, 210), rgb(196, 184, 160), rgb(138, 124, 100)}, L);
    Figure f = dwarf(seat.x() - 1, seat.y() + 8, 25);
    f.body = Body::Mail;
    f.head = Head::Horned;
    f.legs = Legs::Sit;
    f.front = {0.3, -0.2};
    f.back = {0.3, 0.25};
    Joints j = drawFigure(c, f);
    axe(c, j.handF, 75, 10, L);
    finish(c, L);
    return c;
}

Canvas royalThrower() {
    Canvas c(48, 48);
    Figure f = dwarf(18, 46, 33);
    f.body = Body::Plate;
    f.head = Head::HelmCrown;
    f.tabard = true;
    f.cape = true;
    f.legs = Legs::Walk;
    f.front = {0.12, -0.45};
    f.back = {0.25, 0.12};
    Joints j = drawFigure(c, f);
    axe(c, j.handF, 120, 9, L);
    // A second axe already spinning through the air.
    const QPointF flying(39, 14);
    axe(c, flying, 30, 5, L);
    // The trail steps left and down, away from the axe and back towards the thrower: (34, 18),
    // (32, 19), (30, 20).
    for (int i = 0; i < 3; ++i) c.plot(34 - i * 2, 18 + i, rgb(255, 255, 255));
    finish(c, L);
    return c;
}

Canvas sergeant() {
    Canvas c(48, 48);
    Figure f = dwarf(22, 46, 33);
    f.body = Body::Mail;
    f.head = Head::Horned;
    f.cape = true;
    f.tabard = true;
    f.legs = Legs::Walk;
    f.front = {0.25, -0.4};
    f.back = {-0.15, 0.05};
    Joints j = drawFigure(c, f);
    // The pole runs from the far hand to row 2, near the top edge of the picture, whatever height
    // the hand has, and leans one pixel to the left.
    banner(c, j.handB, {j.handB.x() - 1, 2}, 12, 10, L.cloth, L.trim.light, L.wood);
    axe(c, j.handF, 70, 11, L, true);
    finish(c, L);
    return c;
}

Canvas armoredInfantry() {
    Canvas c(48, 48);
    Figure f = dwarf(22, 46, 33);
    f.body = Body::Plate;
    f.head = Head::GreatHelm;
    f.armouredLegs = true;
    f.front = {0.3, -0.2};
    f.back = {0.1, 0.15};
    Joints j = drawFigure(c, f);
    axe(c, j.handF, 80, 12, L, true);
    // Painted last, over the body and the axe. The shift of 9 left and 12 up from the far hand
    // goes with the size of 12 by 20, so change them together.
    towerShield(c, {j.handB.x() - 9, j.handB.y() - 12}, 12, 20, L.cloth, L.metal, L.trim.light);
    finish(c, L);
    return c;
}

}  // namespace

// Maps a troop number to its picture. Cases 2 to 7 and 9 have a picture of their own, while 1 and
// 8 both call blacksmith(). The default takes 10 and also every number outside 0 to 9, so a wrong
// index yields the armoured infantry and no error.
Canvas dwarvenTroop(int j) {
    switch (j) {
        case 0:
            return band();
        case 1:
            return blacksmith();
        case 2:
            return sentry();
        case 3:
            return crossbowman();
        case 4:
            return hammerer();
        case 5:
            return rockhead();
        case 6:
            return snoozer();
        case 7:
            return royalThrower();
        case 8:
            return blacksmith();
        case 9:
            return sergeant();
        default:
            return armoredInfantry();
    }
}

}  // namespace vrk::picgen
