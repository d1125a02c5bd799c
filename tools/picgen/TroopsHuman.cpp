// The human troops: blue cloth, bright steel, white trim.
#include "Troops.h"

namespace vrk::picgen {

namespace {

// Two troops below need a different trim. They copy this look and change the copy, so that the
// rest of the file keeps the colours found here.
const Look& L = lookOf(Race::Human);

// Sets nothing but look, place and size, so soldiers have the default build, while the other
// races' helpers set their own. The x is the column he stands at and the ground is the row of his
// feet.
Figure soldier(double x, double ground, double height) {
    Figure f;
    f.look = &L;
    f.x = x;
    f.ground = ground;
    f.height = height;
    return f;
}

Canvas crowd() {
    Canvas c(48, 48);
    // Three peasants, the two at the back first: pitchfork, club and flail.
    Figure a = soldier(13, 41, 27);
    // Fields have to be set before drawFigure(), which paints the man and returns where his hands
    // ended up. The pitchfork below needs that position, so the order for each peasant is pose,
    // figure, weapon.
    a.head = Head::Cap;
    a.front = {0.2, 0.2};
    Joints ja = drawFigure(c, a);
    pitchfork(c, ja.handF, 10, 16, L);
    Figure b = soldier(35, 42, 27);
    b.bald = true;
    b.front = {0.22, -0.05};
    Joints jb = drawFigure(c, b);
    club(c, jb.handF, 70, 9, L.wood, false);
    Figure m = soldier(24, 47, 29);
    m.legs = Legs::Walk;
    m.front = {0.25, 0.2};
    m.body = Body::Leather;
    Joints jm = drawFigure(c, m);
    spear(c, jm.handF, 80, 6, 14, L);
    finish(c, L);
    return c;
}

Canvas lightInfantry() {
    Canvas c(48, 48);
    Figure f = soldier(22, 46, 40);
    f.head = Head::Helm;
    f.legs = Legs::Walk;
    f.front = {0.22, 0.22};
    f.back = {0.02, 0.28};
    Joints j = drawFigure(c, f);
    spear(c, j.handF, 88, 10, 27, L);
    // Painted after the spear and the body, so the shield covers both. It is centred near the far
    // hand, 2 to the left.
    roundShield(c, j.handB + QPointF(-2, 0), 6.5, L.cloth, L.wood, L.trim.base);
    finish(c, L);
    return c;
}

Canvas archers() {
    Canvas c(48, 48);
    Figure f = soldier(18, 46, 40);
    f.head = Head::Hood;
    f.body = Body::Leather;
    f.legs = Legs::Wide;
    f.front = {0.42, 0.02};
    f.back = {0.1, 0.06};
    // The quiver on the back, behind the body.
    c.capsule({11, 12}, {8, 25}, 1.8, L.leather);
    // Three arrow ends above the mouth of the quiver. The remainder is taken before the sum, so
    // they zigzag: (10, 10), (11, 11), (12, 10).
    for (int i = 0; i < 3; ++i) c.plot(10 + i, 10 + i % 2, L.trim.light);
    Joints j = drawFigure(c, f);
    // Uses both hands, the front one for the bow and the far one as the second point. The reaches
    // of 0.42 and 0.1 keep the two apart.
    bow(c, j.handF, 14, L.wood, rgb(230, 230, 220), j.handB, true);
    finish(c, L);
    return c;
}

Canvas heavyInfantry() {
    Canvas c(48, 48);
    Figure f = soldier(24, 46, 40);
    f.body = Body::Plate;
    f.head = Head::GreatHelm;
    f.tabard = true;
    f.legs = Legs::Wide;
    f.front = {0.22, -0.1};
    f.back = {0.05, 0.25};
    Joints j = drawFigure(c, f);
    sword(c, j.handF, 70, 15, L, true);
    // Shifted from the far hand by 8 left and 7 up to suit a shield of 11 by 17. The rider's
    // smaller shield, 8 by 12, uses 6 and 6.
    kiteShield(c, j.handB + QPointF(-8, -7), 11, 17, L.cloth, L.trim.light);
    finish(c, L);
    return c;
}

Canvas explorer() {
    Canvas c(48, 48);
    Figure f = soldier(22, 46, 40);
    f.head = Head::Cap;
    f.legs = Legs::Walk;
    f.back = {-0.16, 0.14};
    f.front = {0.12, -0.08};
    // A bedroll on the back and a walking staff in the far hand.
    c.ellipse(12, 15, 3, 4.5, L.leather);
    c.hline(10, 14, 15, L.leather.shadow);
    Joints j = drawFigure(c, f);
    staff(c, j.handB, 15, 14, L.wood, L.wood, false);
    // The spyglass at the eye, looking out to the right.
    const QPointF eye = j.head + QPointF(j.headR * 0.6, 0);
    c.capsule(eye + QPointF(1, 0), eye + QPointF(11, -2), 1.3,
              Ramp{rgb(255, 236, 120), rgb(214, 168, 40), rgb(140, 100, 20)});
    c.plot(static_cast<int>(eye.x() + 11), static_cast<int>(eye.y() - 2), rgb(200, 230, 255));
    finish(c, L);
    return c;
}

Canvas heavyCavalry() {
    Canvas c(48, 48);
    Mount m{Ramp{rgb(190, 128, 76), rgb(142, 88, 48), rgb(92, 54, 28)},
            Ramp{rgb(80, 60, 40), rgb(52, 38, 26), rgb(30, 22, 16)}};
    // A pointer into the shared look, not a copy. Whatever it points to has to last until horse()
    // has finished painting.
    m.blanket = &L.cloth;
    m.barded = true;
    const QPointF seat = horse(c, 22, m, L);
    // Placed from the seat, 2 to the left and with the ground 12 below it. The horse must be
    // painted first, both to get the seat and so that the rider's legs lie over its flank.
    Figure f = soldier(seat.x() - 2, seat.y() + 12, 28);
    f.body = Body::Plate;
    f.head = Head::Plumed;
    f.legs = Legs::Sit;
    f.front = {0.3, 0.16};
    f.back = {0.1, 0.3};
    Joints j = drawFigure(c, f);
    spear(c, j.handF, 28, 8, 20, L);
    kiteShield(c, j.handB + QPointF(-6, -6), 8, 12, L.cloth, L.trim.light);
    finish(c, L);
    return c;
}

Canvas artillery() {
    Canvas c(48, 48);
    // A catapult with its arm cocked and a stone in the cup; a gunner beside it.
    const Ramp& w = L.wood;
    // Built up in layers: the base beam, the two slanting posts that meet at (18, 26), the arm
    // that starts just below them, then the cup and the stone in it. The wheels come last, over
    // the beam.
    c.capsule({6, 40}, {40, 40}, 1.5, w);
    c.capsule({12, 40}, {18, 26}, 1.3, w);
    c.capsule({24, 40}, {18, 26}, 1.3, w);
    c.capsule({18, 27}, {38, 12}, 1.2, w);
    c.ellipse(39, 11, 3.3, 2.3, L.leather);
    rock(c, {39, 9}, 2.6, 2.2, Ramp{rgb(210, 206, 196), rgb(150, 146, 138), rgb(96, 92, 86)});
    c.capsule({18, 30}, {8, 38}, 0.7, Ramp{rgb(220, 210, 180), rgb(180, 170, 140), rgb(120, 110, 90)});
    // Both wheels share row 42 and a radius of 4.5, so they touch the ground at about 46, where
    // the gunner stands.
    for (double x : {11.0, 33.0}) {
        c.ellipse(x, 42, 4.5, 4.5, L.wood);
        c.ellipse(x, 42, 1.4, 1.4, L.metal);
    }
    Figure f = soldier(42, 46, 26);
    f.head = Head::Cap;
    // He stands on the right of the machine, so both reaches have a negative first number, unlike
    // the front reaches of the other soldiers in this file. His joints are not needed, as his
    // hands are empty.
    f.front = {-0.3, 0.05};
    f.back = {-0.35, 0.25};
    drawFigure(c, f);
    finish(c, L);
    return c;
}

Canvas imperialGuard() {
    Canvas c(48, 48);
    // A copy of the whole look, so changing its trim leaves L and the other pictures alone. The
    // copy is made on the first call only, while the trim is set on every call to the same three
    // tones.
    static Look gold = L;
    gold.trim = Ramp{rgb(255, 240, 130), rgb(226, 178, 40), rgb(150, 104, 18)};
    Figure f = soldier(22, 46, 41);
    f.look = &gold;
    f.body = Body::Plate;
    f.head = Head::Plumed;
    f.cape = true;
    f.tabard = true;
    f.armouredLegs = true;
    f.front = {0.24, 0.12};
    f.back = {-0.12, 0.38};
    Joints j = drawFigure(c, f);
    halberd(c, j.handF, 10, 32, gold);
    // The finishing pass gets the golden look too, matching the figure and the halberd. When a
    // picture uses a copy of the look, all three calls have to be switched over.
    finish(c, gold);
    return c;
}

Canvas engineer() {
    Canvas c(48, 48);
    // A ladder leaning behind, a pick swung over the shoulder.
    const Ramp& w = L.wood;
    c.capsule({5, 46}, {13, 5}, 0.7, w);
    c.capsule({11, 46}, {19, 5}, 0.7, w);
    // The rungs follow the slant of the rails, which move 8 columns over 41 rows. At row 9 the
    // shift is 37 * 8 / 41 = 7, so the rung runs from column 12 to 18; at row 44 it is 0, from 5
    // to 11. The product must come before the division: 8 / 41 alone is 0 in whole numbers, and
    // the rungs would stand in a straight column.
    for (int y = 9; y < 46; y += 5) c.line(5 + (46 - y) * 8 / 41, y, 11 + (46 - y) * 8 / 41, y, w.shadow);
    Figure f = soldier(26, 46, 39);
    f.head = Head::Cap;
    f.body = Body::Leather;
    f.legs = Legs::Wide;
    f.front = {0.15, -0.22};
    f.back = {0.1, -0.12};
    Joints j = drawFigure(c, f);
    pick(c, j.handF, 35, 14, L);
    finish(c, L);
    return c;
}

Canvas teambuilder() {
    Canvas c(48, 48);
    Figure f = soldier(26, 46, 40);
    f.body = Body::Mail;
    f.head = Head::Crown;
    f.cape = true;
    f.tabard = true;
    f.legs = Legs::Walk;
    f.front = {0.22, -0.1};
    f.back = {-0.3, 0.05};
    Joints j = drawFigure(c, f);
    // The standard held out to the side, clear of the crowned head.
    banner(c, j.handB, {j.handB.x() - 1, 1}, 10, 9, L.cloth, L.trim.light, L.wood);
    // The sword is in the front hand and the standard in the far one, so the two do not share a
    // joint and can be posed separately.
    sword(c, j.handF, 75, 12, L);
    finish(c, L);
    return c;
}

Canvas eliteArcher() {
    Canvas c(48, 48);
    // Separate from the copy of the same name in imperialGuard(). To change the shade of gold for
    // both troops, edit both places.
    static Look gold = L;
    gold.trim = Ramp{rgb(255, 240, 130), rgb(226, 178, 40), rgb(150, 104, 18)};
    Figure f = soldier(17, 46, 42);
    f.look = &gold;
    f.head = Head::Hood;
    f.body = Body::Mail;
    f.cape = true;
    f.legs = Legs::Kneel;
    f.front = {0.45, 0.0};
    f.back = {0.12, 0.04};
    Joints j = drawFigure(c, f);
    // The bow itself takes the golden trim where the common archers have wood.
    bow(c, j.handF, 16, gold.trim, rgb(240, 240, 230), j.handB, true);
    finish(c, gold);
    return c;
}

}  // namespace

// Turns a troop number into a newly painted picture. Numbers 0 to 9 have cases. The elite archer
// is the default, so he answers for 10 and for any number out of range.
Canvas humanTroop(int j) {
    switch (j) {
        case 0:
            return crowd();
        case 1:
            return lightInfantry();
        case 2:
            return archers();
        case 3:
            return heavyInfantry();
        case 4:
            return explorer();
        case 5:
            return heavyCavalry();
        case 6:
            return artillery();
        case 7:
            return imperialGuard();
        case 8:
            return engineer();
        case 9:
            return teambuilder();
        default:
            return eliteArcher();
    }
}

}  // namespace vrk::picgen
