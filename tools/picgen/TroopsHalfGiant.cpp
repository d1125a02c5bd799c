// The half-giants: huge, brown-skinned, in purple and yellow, with furs and dark iron.
#include "Troops.h"

namespace vrk::picgen {

namespace {

const Look& L = lookOf(Race::HalfGiant);
// Only the pummeler's rock uses these greys. The shields and the ram's head take their metal from
// the look.
const Ramp Stone{rgb(200, 196, 186), rgb(146, 142, 132), rgb(94, 90, 84)};

// Half-giants are bare-chested unless told otherwise, so each picture that wants leather, mail or
// plate has to set the body itself before calling drawFigure().
Figure giant(double x, double ground, double height) {
    Figure f;
    f.look = &L;
    f.x = x;
    f.ground = ground;
    f.height = height;
    f.build = {1.35, 0.95, 0.42, 0, 1.05};
    f.body = Body::Bare;
    return f;
}

// Only two fit at this size. The bald one, on row 42, goes first and the other, on row 47, over
// him, which puts the larger one in front where they overlap.
Canvas brute() {
    Canvas c(48, 48);
    Figure a = giant(14, 42, 34);
    a.front = {0.22, 0.05};
    a.bald = true;
    Joints ja = drawFigure(c, a);
    club(c, ja.handF, 60, 9, L.wood, false);
    Figure b = giant(31, 47, 36);
    b.front = {0.22, 0.1};
    b.legs = Legs::Walk;
    b.body = Body::Leather;
    Joints jb = drawFigure(c, b);
    club(c, jb.handF, 45, 11, L.wood, false);
    finish(c, L);
    return c;
}

Canvas knocker() {
    Canvas c(48, 48);
    Figure f = giant(22, 46, 44);
    f.body = Body::Leather;
    f.legs = Legs::Wide;
    f.front = {0.24, 0.05};
    Joints j = drawFigure(c, f);
    club(c, j.handF, 55, 15, L.wood, true);
    finish(c, L);
    return c;
}

Canvas berserker() {
    Canvas c(48, 48);
    Figure f = giant(24, 46, 44);
    f.legs = Legs::Run;
    f.longHair = true;
    f.beard = true;
    f.front = {0.2, -0.18};
    f.back = {-0.2, -0.18};
    f.eyes = rgb(255, 40, 40);
    Joints j = drawFigure(c, f);
    // Arms and axes mirror each other: the reaches differ only in the sign of the first number,
    // and 135 is 180 less 45. To keep the symmetry, change both sides together.
    axe(c, j.handF, 45, 9, L);
    axe(c, j.handB, 135, 9, L);
    finish(c, L);
    // Comes after finish() so that the streaks stay plain white and take no part in that pass.
    speedLines(c, 6, 24, 39, rgb(255, 255, 255));
    return c;
}

Canvas gatekeeper() {
    Canvas c(48, 48);
    Figure f = giant(20, 46, 44);
    f.body = Body::Leather;
    f.head = Head::Helm;
    f.front = {0.25, -0.05};
    f.back = {0.15, 0.15};
    Joints j = drawFigure(c, f);
    spear(c, j.handF, 90, 12, 24, L);
    // A shield as big as a gate: planks bound with iron.
    const QPointF tl = j.handB + QPointF(-11, -12);
    c.rect(static_cast<int>(tl.x()), static_cast<int>(tl.y()), 14, 24, L.wood.base);
    // Seams at columns 3, 7 and 11 divide the 14 columns into planks. The lines end at +23 because
    // a height of 24 covers rows 0 to 23.
    for (int x = 3; x < 14; x += 4)
        c.vline(static_cast<int>(tl.x()) + x, static_cast<int>(tl.y()), static_cast<int>(tl.y()) + 23,
                L.wood.shadow);
    c.vline(static_cast<int>(tl.x()), static_cast<int>(tl.y()), static_cast<int>(tl.y()) + 23, L.wood.light);
    // The bands cover rows 3 to 4 and 19 to 20, which leaves three rows free above the upper one
    // and three below the lower one.
    for (int y : {3, 19}) c.rect(static_cast<int>(tl.x()), static_cast<int>(tl.y()) + y, 14, 2, L.metal.base);
    // Four columns wide with five free on either side, so the patch of cloth sits in the middle.
    // It is painted after the seams and covers part of them.
    c.rect(static_cast<int>(tl.x()) + 5, static_cast<int>(tl.y()) + 9, 4, 5, L.cloth.base);
    finish(c, L);
    return c;
}

Canvas pummeler() {
    Canvas c(48, 48);
    Figure f = giant(22, 46, 40);
    f.legs = Legs::Wide;
    f.front = {0.05, -0.3};
    f.back = {0.0, -0.3};
    Joints j = drawFigure(c, f);
    // The rock is centred between the hands, one pixel to the right and 5 above the front hand.
    // Hands at columns 24 and 20 with the front one on row 12 put it at (23, 7). It follows the
    // arms if their reaches change.
    rock(c, {(j.handF.x() + j.handB.x()) / 2 + 1, j.handF.y() - 5}, 8.5, 6.5, Stone);
    finish(c, L);
    return c;
}

Canvas destroyer() {
    Canvas c(48, 48);
    Figure f = giant(18, 46, 42);
    f.legs = Legs::Walk;
    f.body = Body::Leather;
    f.head = Head::Helm;
    f.front = {0.3, 0.12};
    f.back = {0.34, 0.2};
    Joints j = drawFigure(c, f);
    // A tree trunk of a ram with an iron head, carried at the hip.
    const QPointF a(3, 30), b(42, 24);
    c.capsule(a, b, 3.0, L.wood);
    // Dark rings at fractions of the length, so they stay on the trunk if its ends move. At 0.3
    // the point is (14.7, 28.2), which gives column 14 and rows 26 to 30, within the trunk's
    // radius of 3.
    for (double t : {0.3, 0.55, 0.8}) {
        const QPointF p = a + (b - a) * t;
        c.vline(static_cast<int>(p.x()), static_cast<int>(p.y() - 2), static_cast<int>(p.y() + 2),
                L.wood.shadow);
    }
    c.polygon({{40, 19.5}, {47.5, 22}, {47.5, 26}, {40, 29}}, L.metal);
    // The trunk was painted over the hands, so both fists are put back on top of it. Without these
    // two lines he would not seem to grip it.
    c.capsule(j.handB, j.handB + QPointF(1, 0), 1.5, L.skin);
    c.capsule(j.handF, j.handF + QPointF(1, 0), 1.5, L.skin);
    finish(c, L);
    return c;
}

Canvas defender() {
    Canvas c(48, 48);
    Figure f = giant(24, 46, 44);
    f.body = Body::Plate;
    f.head = Head::GreatHelm;
    f.tabard = true;
    f.armouredLegs = true;
    f.front = {0.2, -0.25};
    f.back = {0.1, 0.12};
    Joints j = drawFigure(c, f);
    warhammer(c, j.handF, 85, 12, L, 1.2);
    // Goes on last and hides part of the body. Its size of 13 by 24 and its shift from the hand
    // belong together.
    towerShield(c, {j.handB.x() - 10, j.handB.y() - 14}, 13, 24, L.cloth, L.metal, L.trim.light);
    finish(c, L);
    return c;
}

Canvas mammuthRider() {
    Canvas c(48, 48);
    // The mammoth is painted first and returns the seat, from which the rider is placed. The
    // saddle cloth does not use the seat: its corners are fixed numbers and must be moved by hand
    // if the animal's shape changes.
    const QPointF seat = mammoth(c, Ramp{rgb(176, 120, 72), rgb(128, 82, 46), rgb(80, 50, 28)}, L.outline);
    // A saddle cloth in the race's colours, and the rider on top.
    c.polygon({{12, 16}, {28, 16}, {30, 24}, {10, 24}}, L.cloth);
    // The trim follows the lower edge of the cloth, from column 10 to 30 on row 24.
    c.hline(10, 30, 24, L.trim.base);
    Figure f = giant(seat.x(), seat.y() + 3, 22);
    f.body = Body::Leather;
    f.head = Head::Horned;
    f.legs = Legs::Sit;
    f.front = {0.3, -0.3};
    Joints j = drawFigure(c, f);
    spear(c, j.handF, 75, 4, 9, L);
    finish(c, L);
    return c;
}

Canvas giantBomb() {
    Canvas c(48, 48);
    Figure f = giant(20, 46, 40);
    f.legs = Legs::Walk;
    f.front = {0.2, -0.05};
    f.back = {0.32, 0.02};
    Joints j = drawFigure(c, f);
    // Hung on the front hand, 5 right and 4 up, and painted after the figure so that it lies in
    // front of the arms.
    bomb(c, {j.handF.x() + 5, j.handF.y() - 4}, 7.5);
    finish(c, L);
    return c;
}

Canvas guardian() {
    Canvas c(48, 48);
    Figure f = giant(27, 46, 44);
    f.body = Body::Mail;
    f.head = Head::Crown;
    f.beard = true;
    f.cape = true;
    f.tabard = true;
    f.front = {0.2, 0.0};
    f.back = {-0.22, 0.05};
    Joints j = drawFigure(c, f);
    // The top of the pole is fixed at row 1, so its length depends on how high the far hand is.
    banner(c, j.handB, {j.handB.x() - 1, 1}, 9, 8, L.cloth, L.trim.light, L.wood);
    club(c, j.handF, 60, 10, L.metal, true);
    finish(c, L);
    return c;
}

Canvas cyclop() {
    Canvas c(48, 48);
    // As tall as the picture allows: 47 up from row 47 reaches row 0. A larger height would need a
    // lower ground, and there is no row left below.
    Figure f = giant(23, 47, 47);
    // Replaces the width alone and keeps the other proportions set by giant().
    f.build.width = 1.5;
    f.oneEye = true;
    f.bald = true;
    f.hornsOnHead = true;
    f.front = {0.2, 0.05};
    f.back = {-0.12, 0.3};
    f.eyes = rgb(200, 20, 20);
    Joints j = drawFigure(c, f);
    club(c, j.handF, 65, 16, L.wood, true);
    finish(c, L);
    return c;
}

}  // namespace

// Chooses the picture by troop number. The default is how number 10 reaches the cyclop, and it
// also catches negative and larger numbers. A new troop therefore needs a case of its own or it
// will appear as a cyclop.
Canvas halfGiantTroop(int j) {
    switch (j) {
        case 0:
            return brute();
        case 1:
            return knocker();
        case 2:
            return berserker();
        case 3:
            return gatekeeper();
        case 4:
            return pummeler();
        case 5:
            return destroyer();
        case 6:
            return defender();
        case 7:
            return mammuthRider();
        case 8:
            return giantBomb();
        case 9:
            return guardian();
        default:
            return cyclop();
    }
}

}  // namespace vrk::picgen
