// The trolls: hunched, stone-grey skin, mossy hair, orange hides, yellow eyes; stone is their weapon.
#include "Troops.h"

namespace vrk::picgen {

namespace {

// Must stay above Stone, which is bound to a part of it. Names at this level are set up in the
// order they are written.
const Look& L = lookOf(Race::Troll);
// Another name for the look's metal, not a copy: trolls use stone where other races use steel.
// What is painted with Stone here therefore has the same tones as the metal parts of their
// weapons.
const Ramp& Stone = L.metal;

// Bare chest, big nose and tusks are common to all trolls drawn as figures. The roller and the
// mimer do without this helper and are put together from plain shapes.
Figure troll(double x, double ground, double height) {
    Figure f;
    f.look = &L;
    f.x = x;
    f.ground = ground;
    f.height = height;
    f.build = {1.4, 1.0, 0.36, 0.55, 1.25};
    f.body = Body::Bare;
    f.bigNose = true;
    f.tusks = true;
    return f;
}

// Two trolls at the back on rows 40 and 41, then a taller one on row 47 over them. Every club is
// painted straight after its owner, so the front troll also covers the weapons behind him.
Canvas raider() {
    Canvas c(48, 48);
    Figure a = troll(12, 40, 25);
    a.front = {0.25, 0.1};
    Joints ja = drawFigure(c, a);
    club(c, ja.handF, 70, 8, L.wood, false);
    Figure b = troll(36, 41, 25);
    b.front = {0.25, 0.05};
    Joints jb = drawFigure(c, b);
    club(c, jb.handF, 60, 8, L.wood, true);
    Figure m = troll(23, 47, 28);
    m.legs = Legs::Walk;
    m.front = {0.3, 0.1};
    Joints jm = drawFigure(c, m);
    club(c, jm.handF, 45, 9, L.wood, false);
    finish(c, L);
    return c;
}

Canvas slinger() {
    Canvas c(48, 48);
    Figure f = troll(20, 46, 38);
    f.legs = Legs::Wide;
    f.front = {0.2, -0.3};
    f.back = {0.1, 0.2};
    Joints j = drawFigure(c, f);
    // The sling whirling over the head, a stone at the end of its cord.
    const QPointF h = j.handF;
    c.line(static_cast<int>(h.x()), static_cast<int>(h.y()), static_cast<int>(h.x() + 8),
           static_cast<int>(h.y() - 5), L.leather.light);
    // The cord ends 8 right and 5 up from the hand; the stone's centre is a little further along,
    // at 9.5 and 6, so it covers the end of the cord.
    rock(c, {h.x() + 9.5, h.y() - 6}, 2.4, 2.2, Stone);
    finish(c, L);
    // A dotted trail above the hand, put in after finish() so that it stays plain white. With the
    // hand at (28, 14) the dots fall on columns 22, 25, 28, 31 and 34, alternating between rows 6
    // and 7.
    for (int i = 0; i < 5; ++i)
        c.plot(static_cast<int>(h.x() - 6 + i * 3), static_cast<int>(h.y() - 8 + (i % 2)),
               rgb(255, 255, 255));
    return c;
}

Canvas rocker() {
    Canvas c(48, 48);
    Figure f = troll(20, 46, 39);
    f.legs = Legs::Walk;
    f.front = {0.25, -0.05};
    f.back = {-0.15, 0.25};
    Joints j = drawFigure(c, f);
    // A stone lashed to a haft.
    const QPointF end = along(j.handF, 55, 13);
    c.capsule(along(j.handF, 235, 2), end, 0.8, L.wood);
    rock(c, end, 4.5, 3.6, Stone);
    // The lashing goes over the stone, so it has to come after rock(); painted earlier it would be
    // hidden.
    c.line(static_cast<int>(end.x()) - 1, static_cast<int>(end.y() + 1), static_cast<int>(end.x()) + 1,
           static_cast<int>(end.y() + 2), L.leather.base);
    finish(c, L);
    return c;
}

Canvas jumper() {
    Canvas c(48, 48);
    // The ground is row 40, six above the 46 used for most single figures, so he hangs in the air
    // with room for the dust beneath him.
    Figure f = troll(25, 40, 35);
    f.legs = Legs::Run;
    f.front = {0.3, -0.22};
    f.back = {-0.25, -0.22};
    // The joints are not used, as he carries nothing; the cast to void keeps the compiler from
    // warning about it.
    Joints j = drawFigure(c, f);
    (void)j;
    finish(c, L);
    // The leap: dust where it left the ground and the arc it flies along.
    const Ramp dust{rgb(220, 210, 180), rgb(186, 172, 140), rgb(140, 126, 98)};
    c.ellipse(9, 45, 4, 1.6, dust);
    c.ellipse(14, 46, 3, 1.2, dust);
    // Four dots rising to the right: (6, 40), (8, 37), (10, 34) and (12, 31). Like the dust, they
    // come after finish() and are not part of the figure it works on.
    for (int i = 0; i < 4; ++i) c.plot(6 + i * 2, 40 - i * 3, rgb(255, 255, 255));
    return c;
}

Canvas roller() {
    Canvas c(48, 48);
    // Curled up into a ball of stone skin, rolling to the right.
    c.ellipse(27, 30, 15, 15, L.skin);
    c.line(18, 22, 24, 36, L.skin.shadow);
    c.line(28, 17, 26, 26, L.skin.shadow);
    // Five tufts 3.5 apart along the top of the ball, every other one a pixel lower so that the
    // edge looks ragged.
    for (int i = 0; i < 5; ++i) c.ellipse(19 + i * 3.5, 16.5 + (i % 2), 2, 1.6, L.hair);
    c.ellipse(34, 32, 5, 4, L.skin.shadow);
    c.plot(33, 28, L.eye);
    c.plot(37, 28, L.eye);
    c.ellipse(38, 32, 2, 1.6, L.skin.base);
    c.plot(34, 35, rgb(255, 252, 236));
    c.plot(37, 35, rgb(255, 252, 236));
    c.capsule({16, 40}, {24, 43}, 2.2, L.skin);
    c.polygon({{20, 38}, {34, 38}, {32, 44}, {22, 44}}, L.cloth);
    finish(c, L);
    speedLines(c, 8, 20, 40, rgb(255, 255, 255));
    return c;
}

Canvas rockMole() {
    Canvas c(48, 48);
    // The ground of 50 lies below the last row, 47, so he is sunk into the earth. The stones
    // painted afterwards hide where he is cut off.
    Figure f = troll(24, 50, 38);
    f.front = {0.25, -0.3};
    f.back = {-0.25, -0.3};
    Joints j = drawFigure(c, f);
    // Claws on the hands, and the broken rock he digs out of.
    for (const QPointF h : {j.handF, j.handB})
        for (int k = -1; k <= 1; ++k)
            c.plot(static_cast<int>(h.x() + k * 1.5), static_cast<int>(h.y() - 2.5), rgb(255, 252, 236));
    // Each row holds the centre and then the two sizes of one stone. They are painted in this
    // order, so the two small ones at the end lie on top of the four large ones.
    const double stones[][4] = {{8, 42, 7, 5},    {20, 44, 8, 4.5}, {33, 43, 7, 5},
                                {42, 44, 5.5, 4}, {14, 38, 4, 3},   {37, 37, 4, 3}};
    for (const auto& s : stones) rock(c, {s[0], s[1]}, s[2], s[3], Stone);
    // The dark mouth of the hole comes after the stones and lies over their edges.
    c.ellipse(24, 40, 9, 2, rgb(30, 24, 20));
    finish(c, L);
    return c;
}

Canvas faller() {
    Canvas c(48, 48);
    // A throwing arm of a whole tree on a frame of logs, a boulder in its sling.
    const Ramp& w = L.wood;
    c.capsule({6, 44}, {38, 44}, 2.0, w);
    c.capsule({16, 44}, {22, 28}, 1.8, w);
    c.capsule({30, 44}, {22, 28}, 1.8, w);
    // The arm is two beams meeting at (22, 30), just under the top of the frame: a long one up to
    // the boulder and a short one down to a second stone. Both stones are painted over the ends of
    // their beams.
    c.capsule({22, 30}, {40, 10}, 1.6, w);
    c.capsule({22, 30}, {14, 36}, 1.6, w);
    rock(c, {11, 37}, 4.5, 3.5, Stone);
    rock(c, {41, 8}, 5.5, 4.5, Stone);
    c.line(21, 28, 25, 31, L.leather.base);
    Figure f = troll(39, 46, 27);
    f.front = {-0.35, -0.05};
    f.back = {-0.3, 0.1};
    // The reaches point left, towards the machine, so the lean set by troll() is replaced by a
    // negative one to bend him the same way.
    f.build.hunch = -0.3;
    drawFigure(c, f);
    finish(c, L);
    return c;
}

Canvas horner() {
    Canvas c(48, 48);
    // The rhino has to be painted first, since its seat decides where the rider goes: 1 to the
    // left, with the ground 8 below.
    const QPointF seat = rhino(c, Ramp{rgb(176, 150, 120), rgb(132, 108, 82), rgb(86, 68, 50)}, L.outline);
    Figure f = troll(seat.x() - 1, seat.y() + 8, 26);
    f.legs = Legs::Sit;
    f.front = {0.35, -0.25};
    f.back = {0.3, 0.25};
    Joints j = drawFigure(c, f);
    spear(c, j.handF, 60, 5, 10, L);
    finish(c, L);
    return c;
}

Canvas mimer() {
    Canvas c(48, 48);
    // Hiding as a boulder: only the eyes, a nose and a fist give him away.
    c.ellipse(24, 32, 17, 13, Stone);
    for (int i = 0; i < 4; ++i) c.ellipse(14 + i * 5, 20 + (i % 2), 2.5, 1.6, L.hair);
    c.line(12, 30, 18, 36, Stone.shadow);
    c.line(30, 24, 34, 38, Stone.shadow);
    c.rect(24, 30, 2, 2, L.eye);
    c.rect(30, 30, 2, 2, L.eye);
    // Each eye is a square of two by two pixels and the pupil takes its lower right one, so both
    // eyes look the same way. If an eye moves, its pupil has to move with it.
    c.plot(25, 31, L.outline);
    c.plot(31, 31, L.outline);
    c.ellipse(39.5, 37, 3.5, 3, L.skin);
    finish(c, L);
    return c;
}

Canvas chieftain() {
    Canvas c(48, 48);
    Figure f = troll(22, 46, 40);
    f.head = Head::Crown;
    f.hornsOnHead = true;
    f.cape = true;
    f.tabard = true;
    f.front = {0.2, 0.0};
    f.back = {-0.1, 0.2};
    // Both parts below depend on these joints: the staff on the front hand, the necklace on the
    // shoulder row, 3 below it. The beads are 2 columns apart around x + 1, so an x of 22 gives
    // 19, 21, 23, 25 and 27. They come after the figure, or the tabard would cover them.
    Joints j = drawFigure(c, f);
    staff(c, j.handF, 14, 13, L.wood, L.trim, true);
    // A necklace of bones.
    for (int k = -2; k <= 2; ++k)
        c.plot(static_cast<int>(f.x + 1 + k * 2), static_cast<int>(j.shoulderY + 3), rgb(255, 252, 236));
    finish(c, L);
    return c;
}

Canvas sculptor() {
    Canvas c(48, 48);
    // A stone idol taking shape, hammer and chisel at work on it.
    c.rect(30, 14, 14, 32, Stone.base);
    // The block covers columns 30 to 43 and rows 14 to 45. Its first column is lightened and its
    // last one darkened, which makes it look solid and lit from the left.
    c.vline(30, 14, 45, Stone.light);
    c.vline(43, 14, 45, Stone.shadow);
    c.ellipse(37, 14, 7, 5, Stone);
    c.rect(32, 20, 3, 2, Stone.shadow);
    c.rect(39, 20, 3, 2, Stone.shadow);
    c.polygon({{36, 22}, {38, 22}, {37.5, 27}, {35.5, 27}}, Stone.light);
    c.hline(33, 41, 30, Stone.shadow);
    c.hline(34, 40, 31, Stone.shadow);
    c.ellipse(34, 43, 2, 1.2, Stone.light);
    Figure f = troll(15, 46, 38);
    f.front = {0.42, -0.05};
    f.back = {0.5, 0.05};
    Joints j = drawFigure(c, f);
    // The chisel starts at the far hand and points 5 to the right. That arm has the longer reach,
    // 0.5 against 0.42, to bring the point to the idol. The idol is painted first so that tools
    // and hands lie over it.
    c.capsule(j.handB, j.handB + QPointF(5, -1), 0.7,
              Ramp{rgb(220, 220, 228), rgb(150, 150, 160), rgb(90, 90, 100)});
    warhammer(c, j.handF, 100, 7, L, 0.7);
    finish(c, L);
    // Two chips flying off just past the chisel's point, which is 5 from the hand. They are added
    // after finish() and stay single white pixels.
    c.plot(static_cast<int>(j.handB.x() + 7), static_cast<int>(j.handB.y() - 3), rgb(255, 255, 255));
    c.plot(static_cast<int>(j.handB.x() + 8), static_cast<int>(j.handB.y() + 1), rgb(255, 255, 255));
    return c;
}

}  // namespace

// Selects the picture by troop number and paints it anew on each call. Everything outside 0 to 9
// gives the sculptor, who is meant for number 10, so a wrong number goes unnoticed here.
Canvas trollTroop(int j) {
    switch (j) {
        case 0:
            return raider();
        case 1:
            return slinger();
        case 2:
            return rocker();
        case 3:
            return jumper();
        case 4:
            return roller();
        case 5:
            return rockMole();
        case 6:
            return faller();
        case 7:
            return horner();
        case 8:
            return mimer();
        case 9:
            return chieftain();
        default:
            return sculptor();
    }
}

}  // namespace vrk::picgen
