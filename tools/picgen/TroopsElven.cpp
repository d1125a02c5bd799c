// The elves: tall and slim, golden hair, leaf green with white and silver.
#include "Troops.h"

namespace vrk::picgen {

namespace {

// Bound once while the program starts and only read from then on. Figures and mounts below keep
// pointers into it, so it has to outlive every drawing call.
const Look& L = lookOf(Race::Elven);
// Serves several things in this file: the horses' coats, the wings of the silver archer, the veins
// on the shield and the runner's speed lines. A change of tone here shows in all of them.
const Ramp White{rgb(255, 255, 255), rgb(228, 234, 242), rgb(156, 168, 186)};

// Sets what the elves have in common, long hair and pointed ears included. Body, head and legs
// keep the defaults of Figure unless the caller sets them before drawFigure().
Figure elf(double x, double ground, double height) {
    Figure f;
    f.look = &L;
    f.x = x;
    f.ground = ground;
    f.height = height;
    f.build = {0.85, 0.95, 0.5, 0, 1.0};
    f.pointedEars = true;
    f.longHair = true;
    return f;
}

// The pair behind stands on rows 40 and 41, the one in front on row 47 and two pixels taller. He
// comes last so that he and his cape cover the others. The first elf's bow needs both hand joints,
// so both of her reaches shape it.
Canvas clan() {
    Canvas c(48, 48);
    Figure a = elf(12, 40, 28);
    a.front = {0.3, -0.02};
    a.back = {0.12, 0.02};
    Joints ja = drawFigure(c, a);
    bow(c, ja.handF, 7, L.wood, rgb(240, 240, 230), ja.handB, true);
    Figure b = elf(36, 41, 28);
    b.front = {0.2, 0.15};
    Joints jb = drawFigure(c, b);
    spear(c, jb.handF, 88, 5, 15, L);
    Figure m = elf(24, 47, 30);
    m.legs = Legs::Walk;
    m.front = {0.22, 0.18};
    m.cape = true;
    Joints jm = drawFigure(c, m);
    spear(c, jm.handF, 80, 6, 16, L);
    finish(c, L);
    return c;
}

Canvas launcher() {
    Canvas c(48, 48);
    // A bolt thrower on a tripod: a great bow across the front of its stock, a bolt laid ready.
    const Ramp& w = L.wood;
    // The three legs spread from one point under the stock down to row 46, the same row the elf
    // stands on.
    c.capsule({21, 30}, {14, 46}, 1.0, w);
    c.capsule({21, 30}, {29, 46}, 1.0, w);
    c.capsule({21, 30}, {22, 46}, 1.0, w);
    c.capsule({8, 31}, {38, 25}, 1.6, w);
    c.capsule({36, 15}, {38, 25}, 1.1, L.metal);
    c.capsule({38, 25}, {36, 35}, 1.1, L.metal);
    // Both halves of the string run from the bow's tips back to (12, 29), which makes the bow look
    // drawn. The bolt starts one row above that point and rises to (43, 22), where its head takes
    // over. The stock's centre line is at about 30.2 in column 12, so the bolt lies on top of the
    // stock.
    c.line(35, 15, 12, 29, rgb(240, 240, 230));
    c.line(35, 35, 12, 29, rgb(240, 240, 230));
    c.line(12, 28, 43, 22, L.wood.shadow);
    c.polygon({{42, 20}, {46.5, 21.5}, {43, 24}}, L.metal);
    Figure f = elf(8, 46, 30);
    f.front = {0.25, 0.1};
    f.back = {0.2, 0.15};
    // The returned joints are dropped, since this elf holds nothing that would have to be fixed to
    // a hand.
    drawFigure(c, f);
    finish(c, L);
    return c;
}

Canvas runner() {
    Canvas c(48, 48);
    Figure f = elf(24, 46, 40);
    f.legs = Legs::Run;
    f.body = Body::Leather;
    // Changes one number of the build that elf() filled in and keeps the rest, so this elf has the
    // race's proportions with a different posture.
    f.build.hunch = 0.2;
    f.front = {0.22, 0.12};
    f.back = {-0.3, 0.1};
    Joints j = drawFigure(c, f);
    spear(c, j.handF, 30, 10, 12, L);
    finish(c, L);
    // Added after finish(), so the lines stay out of whatever that pass does to the figure. Moving
    // them above it would treat them as part of the body.
    speedLines(c, 7, 16, 31, White.base);
    return c;
}

Canvas frontguard() {
    Canvas c(48, 48);
    Figure f = elf(24, 46, 41);
    f.body = Body::Mail;
    f.head = Head::Helm;
    f.longHair = true;
    f.tabard = true;
    f.front = {0.2, 0.15};
    f.back = {0.05, 0.3};
    Joints j = drawFigure(c, f);
    spear(c, j.handF, 90, 10, 30, L);
    // A tall leaf-shaped shield.
    const QPointF s = j.handB + QPointF(-4, -4);
    // The outline is 12 wide and 27 high around s, with its points at 13 above and 14 below. It is
    // painted after the figure and the spear, so it covers them.
    c.polygon({{s.x(), s.y() - 13},
               {s.x() + 6, s.y() - 4},
               {s.x() + 5, s.y() + 8},
               {s.x(), s.y() + 14},
               {s.x() - 5, s.y() + 8},
               {s.x() - 6, s.y() - 4}},
              L.cloth);
    c.vline(static_cast<int>(s.x()), static_cast<int>(s.y() - 10), static_cast<int>(s.y() + 11), White.light);
    // Four pairs of veins, at k = -6, -2, 2 and 6, each rising 3 pixels to either side of the
    // middle rib. With s at (20, 30) the first pair starts at (20, 24) and ends at (23, 21) and
    // (17, 21). A reach of 3 stays within the half width of 6.
    for (int k = -6; k <= 6; k += 4) {
        c.line(static_cast<int>(s.x()), static_cast<int>(s.y() + k), static_cast<int>(s.x() + 3),
               static_cast<int>(s.y() + k - 3), White.base);
        c.line(static_cast<int>(s.x()), static_cast<int>(s.y() + k), static_cast<int>(s.x() - 3),
               static_cast<int>(s.y() + k - 3), White.base);
    }
    finish(c, L);
    return c;
}

Canvas elvenhorse() {
    Canvas c(48, 48);
    Mount m{White, Ramp{rgb(255, 248, 176), rgb(238, 208, 92), rgb(172, 138, 42)}};
    // The mount holds only a pointer to the cloth colours, which live in the shared look and so
    // are still there when horse() reads them.
    m.blanket = &L.cloth;
    m.hoof = rgb(150, 140, 120);
    const QPointF seat = horse(c, 22, m, L);
    // The rider is placed from the seat that horse() returns, so the horse comes first. The ground
    // value lies 13 below the seat because he sits and does not stand on it.
    Figure f = elf(seat.x() - 2, seat.y() + 13, 29);
    f.legs = Legs::Sit;
    f.body = Body::Leather;
    f.front = {0.5, 0.0};
    f.back = {0.28, 0.04};
    Joints j = drawFigure(c, f);
    bow(c, j.handF, 9, L.wood, rgb(240, 240, 230), j.handB, true);
    finish(c, L);
    return c;
}

// One pose serves two troops. With silver set, the elf gains plate, helm and tabard, a metal bow
// and wings; without it he keeps the defaults and a wooden bow. A change to the reaches or the
// height alters both pictures.
Canvas archer(bool silver) {
    Canvas c(48, 48);
    Figure f = elf(18, 46, 42);
    f.legs = Legs::Wide;
    f.front = {0.42, 0.0};
    f.back = {0.1, 0.04};
    if (silver) {
        f.body = Body::Plate;
        f.head = Head::Helm;
        f.tabard = true;
        // Painted before the figure so that the body covers the roots of the wings.
        wings(c, {17, 16}, 13, White);
    }
    Joints j = drawFigure(c, f);
    bow(c, j.handF, 16, silver ? L.metal : L.wood, rgb(240, 240, 230), j.handB, true);
    finish(c, L);
    return c;
}

Canvas bodyguard() {
    Canvas c(48, 48);
    Figure f = elf(22, 46, 42);
    f.body = Body::Plate;
    f.head = Head::Plumed;
    f.armouredLegs = true;
    f.cape = true;
    f.tabard = true;
    f.front = {0.22, -0.05};
    f.back = {0.2, 0.1};
    Joints j = drawFigure(c, f);
    // A glaive: a long curved blade on a staff, held across the body.
    const QPointF top = along(j.handF, 65, 20), butt = along(j.handF, 245, 12);
    c.capsule(butt, top, 0.6, L.wood);
    // The first two corners lie at 65 plus and minus a quarter turn, 1.2 to each side, and form a
    // base 2.4 wide across the staff. The third is the tip, 9 further on. The last bulges 3.5 to
    // one side only, which gives the blade its curve.
    c.polygon(
        {along(top, 155, 1.2), along(top, 335, 1.2), along(top, 65, 9), along(along(top, 65, 5), 155, 3.5)},
        L.metal);
    finish(c, L);
    return c;
}

Canvas trappers() {
    Canvas c(48, 48);
    Figure f = elf(16, 46, 40);
    f.legs = Legs::Kneel;
    f.head = Head::Hood;
    f.body = Body::Leather;
    f.front = {0.4, 0.25};
    f.back = {0.3, 0.3};
    Joints j = drawFigure(c, f);
    // The open jaws of a trap on the ground before the hands, and a coil of rope.
    const Ramp iron{rgb(220, 220, 228), rgb(150, 150, 160), rgb(90, 90, 100)};
    c.hline(27, 44, 45, iron.shadow);
    c.ellipse(35.5, 44, 8, 2, iron);
    // Six teeth, starting at columns 28, 31, 34, 37, 40 and 43. Each goes up to row 38 in the
    // light tone and down again in the base tone, so it looks lit from the left.
    for (int x = 28; x <= 43; x += 3) {
        c.line(x, 43, x + 1, 38, iron.light);
        c.line(x + 1, 38, x + 2, 43, iron.base);
    }
    c.ellipse(36, 44, 2, 1.2, rgb(40, 30, 20));
    c.ellipse(9, 43, 4, 2.5, L.leather);
    c.ellipse(9, 43, 2, 1.2, L.leather.shadow);
    // The rope runs from the front hand to a fixed point by the first teeth. Only its near end
    // follows the pose.
    c.line(static_cast<int>(j.handF.x()), static_cast<int>(j.handF.y()), 30, 40, L.leather.light);
    finish(c, L);
    return c;
}

Canvas prince() {
    Canvas c(48, 48);
    Mount m{White, Ramp{rgb(255, 248, 176), rgb(238, 208, 92), rgb(172, 138, 42)}};
    m.blanket = &L.cloth;
    m.wings = true;
    m.hoof = rgb(226, 178, 40);
    // The same seating as in elvenhorse(), one pixel further right. The wings belong to the mount,
    // so they are painted within this call, before the rider.
    const QPointF seat = horse(c, 22, m, L);
    Figure f = elf(seat.x() - 1, seat.y() + 13, 29);
    f.legs = Legs::Sit;
    f.head = Head::Crown;
    f.front = {0.3, -0.3};
    f.back = {0.25, 0.2};
    Joints j = drawFigure(c, f);
    sword(c, j.handF, 70, 11, L);
    finish(c, L);
    return c;
}

Canvas hunters() {
    Canvas c(48, 48);
    hound(c, 31, Ramp{rgb(236, 226, 210), rgb(196, 180, 156), rgb(136, 120, 96)}, L.outline);
    Figure f = elf(16, 46, 42);
    f.head = Head::Hood;
    f.body = Body::Leather;
    f.cape = true;
    f.legs = Legs::Walk;
    f.front = {0.2, 0.3};
    f.back = {-0.05, 0.35};
    Joints j = drawFigure(c, f);
    // The bow is shifted 1 right and 2 up from the hand, while the hand itself is passed as the
    // second point. The other bows in this file get the far hand there and true at the end,
    // because those are being drawn to shoot.
    bow(c, j.handF + QPointF(1, -2), 13, L.wood, rgb(240, 240, 230), j.handF, false);
    finish(c, L);
    return c;
}

}  // namespace

// Picks the picture by troop number. Numbers 5 and 7 share archer() and differ only in its flag.
// Anything outside 0 to 9, negative numbers too, ends in the default and gives the hunters.
Canvas elvenTroop(int j) {
    switch (j) {
        case 0:
            return clan();
        case 1:
            return launcher();
        case 2:
            return runner();
        case 3:
            return frontguard();
        case 4:
            return elvenhorse();
        case 5:
            return archer(false);
        case 6:
            return bodyguard();
        case 7:
            return archer(true);
        case 8:
            return trappers();
        case 9:
            return prince();
        default:
            return hunters();
    }
}

}  // namespace vrk::picgen
