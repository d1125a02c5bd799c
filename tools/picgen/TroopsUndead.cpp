// The undead: bone and black-violet cloth, blood-red trim, eyes aglow in red.
#include "Troops.h"

namespace vrk::picgen {

namespace {

// The look all troops here start from. Those that need other colours copy it and change the copy,
// because other figures go on reading L.
const Look& L = lookOf(Race::Undead);

// Gives the base figure that the human-shaped troops share: the undead look, a place on the canvas
// and one common build. Callers then set body, head, legs and arms. The figure holds only a
// pointer to its look, so a replacement look must still exist when drawFigure runs; the functions
// below keep theirs in statics.
Figure dead(double x, double ground, double height) {
    Figure f;
    f.look = &L;
    f.x = x;
    f.ground = ground;
    f.height = height;
    f.build = {0.9, 1.0, 0.46, 0, 1.0};
    return f;
}

// A hooded shade: a dark robe with nothing inside but two eyes.
Look shadeLook() {
    // A copy by value, so the recolouring below leaves L as it was.
    Look s = L;
    s.cloth = Ramp{rgb(70, 60, 86), rgb(40, 34, 52), rgb(20, 16, 28)};
    // The skin ramp starts at the cloth's middle tone and goes one step darker, so what lies under
    // the hood is darker than the robe around it.
    s.skin = Ramp{rgb(40, 34, 52), rgb(20, 16, 28), rgb(8, 6, 12)};
    s.trim = s.cloth;
    // Lighter than every tone of the robe, unlike the dark outlines of the other looks set in
    // these functions.
    s.outline = rgb(150, 120, 190);
    return s;
}

Canvas shadows() {
    Canvas c(48, 48);
    static const Look s = shadeLook();
    // Each row is x, ground and height. The two rear shades, at ground 40 and 41, come first; the
    // larger one at 47 stands between them and is drawn last, so it overlaps them. Sorting the
    // rows otherwise would put a rear shade in front.
    const double places[][3] = {{12, 40, 26}, {36, 41, 26}, {24, 47, 29}};
    for (const auto& p : places) {
        Figure f = dead(p[0], p[1], p[2]);
        f.look = &s;
        f.body = Body::Robe;
        f.head = Head::Hood;
        f.legs = Legs::None;
        f.front = {0.25, 0.2};
        f.back = {-0.25, 0.2};
        drawFigure(c, f);
    }
    // A faint glow round the shades, and their eyes.
    finish(c, s);
    return c;
}

// The pose is drawn first and gives back its joints; sword and shield are then hung on the hands
// found there, so changing the arm offsets moves the weapons too.
Canvas skeleton() {
    Canvas c(48, 48);
    Figure f = dead(22, 46, 40);
    f.body = Body::Bones;
    f.head = Head::Skull;
    f.legs = Legs::Walk;
    f.front = {0.22, -0.05};
    f.back = {0.05, 0.25};
    Joints j = drawFigure(c, f);
    sword(c, j.handF, 75, 14, L);
    // The disc sits 2 pixels left of the rear hand and, being drawn after the body, covers part of
    // it.
    roundShield(c, j.handB + QPointF(-2, 0), 6.5, L.cloth, L.metal, L.trim.base);
    finish(c, L);
    return c;
}

Canvas zombie() {
    Canvas c(48, 48);
    // The copy from L happens once, but the three ramps are assigned on every call. They get the
    // same values each time, so a second call draws the same picture.
    static Look rotten = L;
    rotten.skin = Ramp{rgb(176, 200, 140), rgb(128, 154, 98), rgb(82, 104, 62)};
    rotten.hair = Ramp{rgb(90, 80, 60), rgb(60, 52, 40), rgb(36, 30, 24)};
    rotten.cloth = Ramp{rgb(150, 130, 110), rgb(108, 90, 74), rgb(70, 56, 46)};
    Figure f = dead(20, 46, 39);
    f.look = &rotten;
    f.body = Body::Rags;
    f.legs = Legs::Walk;
    // Changes one part of the build that dead() filled in; assigning a whole new build here would
    // lose the other proportions.
    f.build.hunch = 0.3;
    // Both arms reach out to the same side by nearly the same amount, 0.5 and 0.45.
    f.front = {0.5, 0.05};
    f.back = {0.45, 0.12};
    f.eyes = rgb(255, 255, 120);
    drawFigure(c, f);
    finish(c, rotten);
    return c;
}

// Uses no Figure: the bat is put together from plain shapes, mirrored about x = 24. To move a
// point on one side, move its partner to 48 - x; the ear tip at 21, for example, answers the one
// at 27.
Canvas sentryBat() {
    Canvas c(48, 48);
    const Ramp hide{rgb(110, 92, 126), rgb(70, 56, 84), rgb(40, 30, 50)};
    // The wings go first so that the body and head cover their roots.
    batWings(c, {24, 22}, 22, hide);
    c.ellipse(24, 25, 5, 7, hide);
    c.ellipse(24, 16.5, 4, 3.6, hide);
    c.polygon({{20.5, 15}, {21, 9.5}, {23, 14}}, hide);
    c.polygon({{27.5, 15}, {27, 9.5}, {25, 14}}, hide);
    // Eyes and teeth are single pixels and must follow the head's ellipse, which would otherwise
    // paint over them.
    c.plot(22, 16, L.eye);
    c.plot(26, 16, L.eye);
    c.plot(23, 19, rgb(255, 255, 255));
    c.plot(25, 19, rgb(255, 255, 255));
    c.capsule({22, 31}, {21, 35}, 0.8, hide);
    c.capsule({26, 31}, {27, 35}, 0.8, hide);
    finish(c, L);
    return c;
}

Canvas horde() {
    Canvas c(48, 48);
    Mount m{Ramp{rgb(80, 72, 90), rgb(50, 44, 58), rgb(28, 24, 34)},
            Ramp{rgb(60, 50, 70), rgb(34, 28, 42), rgb(16, 12, 20)}};
    m.bony = true;
    m.hoof = rgb(150, 140, 114);
    // A pointer to the shared trim ramp, not a copy; L outlives the mount, so it stays valid while
    // the horse is drawn.
    m.blanket = &L.trim;
    // The horse must be drawn before the rider, both because it returns the seat and because the
    // rider has to lie on top.
    const QPointF seat = horse(c, 22, m, L);
    // The rider is placed from the seat: with a seat at (24, 25) he would stand at x 22 with his
    // ground at 38. Moving the horse therefore carries him along.
    Figure f = dead(seat.x() - 2, seat.y() + 13, 28);
    f.body = Body::Bones;
    f.head = Head::Skull;
    f.legs = Legs::Sit;
    f.front = {0.3, -0.3};
    f.back = {0.2, 0.2};
    Joints j = drawFigure(c, f);
    sword(c, j.handF, 60, 11, L);
    finish(c, L);
    return c;
}

Canvas phantom() {
    Canvas c(48, 48);
    static Look ghost = L;
    ghost.cloth = Ramp{rgb(236, 248, 255), rgb(186, 214, 236), rgb(120, 150, 186)};
    // Skin and trim take the cloth's ramp, so the whole ghost is one pale tone and only eyes,
    // mouth and outline stand out dark.
    ghost.skin = ghost.cloth;
    ghost.trim = ghost.cloth;
    ghost.outline = rgb(30, 40, 80);
    Figure f = dead(24, 42, 38);
    f.look = &ghost;
    f.body = Body::Robe;
    f.legs = Legs::None;
    f.bald = true;
    f.front = {0.32, -0.08};
    f.back = {-0.32, -0.08};
    f.eyes = rgb(20, 30, 70);
    Joints j = drawFigure(c, f);
    // The tail of the wisp, curling away below.
    c.polygon({{16, 36}, {32, 36}, {30, 42}, {24, 46}, {19, 47}, {21, 43}, {17, 40}}, ghost.cloth);
    // The mouth is placed by the head's radius so that it follows the pose. With the head at (24,
    // 12) and radius 5 the sums are 25 and 14.5, and the casts drop the fraction: (25, 14).
    const QPoint m(static_cast<int>(j.head.x() + j.headR * 0.2),
                   static_cast<int>(j.head.y() + j.headR * 0.5));
    c.rect(m.x(), m.y(), 2, 2, ghost.outline);
    finish(c, ghost);
    return c;
}

Canvas vampire() {
    Canvas c(48, 48);
    static Look noble = L;
    noble.skin = Ramp{rgb(255, 248, 244), rgb(226, 214, 214), rgb(160, 146, 150)};
    noble.hair = Ramp{rgb(70, 60, 80), rgb(30, 26, 36), rgb(14, 12, 18)};
    Figure f = dead(24, 46, 41);
    f.look = &noble;
    f.body = Body::Tunic;
    f.fangs = true;
    f.cape = true;
    f.front = {0.3, -0.2};
    f.back = {-0.3, -0.2};
    // The cape spread like wings, red inside.
    c.polygon({{24, 13}, {3, 8}, {6, 20}, {2, 30}, {10, 38}, {24, 30}}, L.cloth);
    // The right half of the cape, each point being 48 - x of the left half.
    c.polygon({{24, 13}, {45, 8}, {42, 20}, {46, 30}, {38, 38}, {24, 30}}, L.cloth);
    // The red lining is a smaller shape over the dark cloth, which stays visible as a border. All
    // four pieces come before drawFigure so that the body stands in front of them.
    c.polygon({{24, 15}, {7, 11}, {9, 21}, {6, 29}, {12, 35}, {24, 29}}, L.trim);
    c.polygon({{24, 15}, {41, 11}, {39, 21}, {42, 29}, {36, 35}, {24, 29}}, L.trim);
    drawFigure(c, f);
    finish(c, noble);
    return c;
}

Canvas nightWalker() {
    Canvas c(48, 48);
    static const Look s = [] {
        Look w = L;
        w.cloth = Ramp{rgb(60, 50, 74), rgb(32, 26, 42), rgb(14, 10, 20)};
        w.skin = Ramp{rgb(32, 26, 42), rgb(14, 10, 20), rgb(4, 2, 8)};
        w.outline = rgb(10, 8, 12);
        return w;
    }();
    // Height equals ground, so the figure takes up the canvas from its ground line to the top
    // edge. It stands left of centre to leave room for the bolt on the right.
    Figure f = dead(21, 44, 44);
    f.look = &s;
    f.body = Body::Robe;
    f.head = Head::Hood;
    f.legs = Legs::None;
    f.front = {0.42, -0.05};
    f.back = {-0.15, 0.3};
    Joints j = drawFigure(c, f);
    // A bolt of red fire leaving the outstretched hand.
    const QPointF h = j.handF;
    c.ellipse(h.x() + 5, h.y() - 0.5, 3.5, 2.2, L.trim);
    // A small bright core, drawn second so that it lies on the red glow.
    c.ellipse(h.x() + 5.5, h.y() - 0.5, 1.6, 1.0, rgb(255, 200, 120));
    finish(c, s);
    // Three sparks trail off to the right, the middle one 2 pixels lower: for a hand at x 30 they
    // fall at 40, 42 and 44. They are plotted after finish, so that step never sees them.
    for (int i = 0; i < 3; ++i)
        c.plot(static_cast<int>(h.x() + 10 + i * 2), static_cast<int>(h.y() - 1 + (i % 2) * 2), L.trim.light);
    return c;
}

Canvas nemesis() {
    Canvas c(48, 48);
    static Look black = L;
    black.metal = Ramp{rgb(110, 104, 124), rgb(58, 54, 68), rgb(28, 26, 34)};
    Figure f = dead(22, 46, 42);
    f.look = &black;
    f.body = Body::Plate;
    f.head = Head::Horned;
    f.armouredLegs = true;
    f.cape = true;
    f.legs = Legs::Wide;
    f.front = {0.25, -0.05};
    f.back = {0.1, 0.15};
    Joints j = drawFigure(c, f);
    // The helm's face is a skull's, and the great blade burns.
    c.plot(static_cast<int>(j.head.x()), static_cast<int>(j.head.y()), L.eye);
    // The second eye sits 0.55 of the radius to the right of the first, which is at the head's
    // centre, so the face looks to the right.
    c.plot(static_cast<int>(j.head.x() + j.headR * 0.55), static_cast<int>(j.head.y()), L.eye);
    // Only the sword gets this red metal; the figure and finish keep the dark one in black.
    Look blade = black;
    blade.metal = Ramp{rgb(255, 200, 190), rgb(210, 40, 40), rgb(120, 14, 20)};
    sword(c, j.handF, 60, 16, blade, true);
    finish(c, black);
    return c;
}

Canvas lich() {
    Canvas c(48, 48);
    Figure f = dead(22, 46, 42);
    f.body = Body::Robe;
    f.head = Head::Skull;
    f.cape = true;
    f.front = {0.25, -0.05};
    f.back = {-0.2, -0.25};
    f.eyes = rgb(120, 255, 120);
    Joints j = drawFigure(c, f);
    // A crown on the skull and a staff crowned with green fire.
    const int y0 = static_cast<int>(j.head.y() - j.headR * 0.95);
    const Ramp gold{rgb(255, 240, 130), rgb(226, 178, 40), rgb(150, 104, 18)};
    c.hline(static_cast<int>(j.head.x() - j.headR * 0.8), static_cast<int>(j.head.x() + j.headR * 0.8), y0,
            gold.base);
    // Three points stand on the band at both ends and the middle. With the head at (22, 10) and
    // radius 5, the band is row 5 from x 18 to 26 and the points fill rows 3 and 4 at x 18, 22 and
    // 26.
    for (double dx : {-0.8, 0.0, 0.8})
        c.rect(static_cast<int>(j.head.x() + dx * j.headR), y0 - 2, 1, 2, gold.light);
    staff(c, j.handF, 16, 12, L.wood, Ramp{rgb(200, 255, 190), rgb(70, 220, 90), rgb(20, 130, 50)}, false);
    // A spell in the other hand.
    c.ellipse(j.handB.x(), j.handB.y() - 3, 2.2, 2.2,
              Ramp{rgb(200, 255, 190), rgb(70, 220, 90), rgb(20, 130, 50)});
    finish(c, L);
    return c;
}

Canvas terrorEye() {
    Canvas c(48, 48);
    const Ramp hide{rgb(110, 92, 126), rgb(70, 56, 84), rgb(40, 30, 50)};
    batWings(c, {24, 20}, 21, hide);
    // Tentacles hanging from the eye.
    for (int i = 0; i < 4; ++i) {
        // Even and odd tentacles sway opposite ways. The first runs from x 17 to 15 to 14, the
        // second from 21.5 to 23.5 to 22.5. Their upper ends at y 28 are then hidden by the
        // eyeball, so it must be drawn after this loop.
        const double x = 17 + i * 4.5;
        c.capsule({x, 28}, {x - 2 + (i % 2) * 4, 38}, 1.3, L.trim);
        c.capsule({x - 2 + (i % 2) * 4, 38}, {x + (i % 2 ? 1 : -3), 45}, 0.9, L.trim);
    }
    // Ball, iris, pupil and glint are laid on one another in this order. Iris and pupil are set a
    // little right of the ball's centre, which turns the gaze that way.
    c.ellipse(24, 22, 10, 10, L.skin);
    c.ellipse(25.5, 22.5, 5.5, 5.5, Ramp{rgb(255, 120, 120), rgb(220, 20, 30), rgb(120, 10, 16)});
    c.ellipse(26, 23, 2.6, 3.8, rgb(10, 8, 12));
    c.plot(24, 20, rgb(255, 255, 255));
    c.line(15, 17, 19, 20, L.trim.base);
    c.line(16, 27, 20, 25, L.trim.base);
    finish(c, L);
    return c;
}

}  // namespace

// Maps a troop's index to its picture. Any index other than 0 to 9, negative ones included, gives
// the eye, so a wrong index shows up as a wrong picture and not as an error.
Canvas undeadTroop(int j) {
    switch (j) {
        case 0:
            return shadows();
        case 1:
            return skeleton();
        case 2:
            return zombie();
        case 3:
            return sentryBat();
        case 4:
            return horde();
        case 5:
            return phantom();
        case 6:
            return vampire();
        case 7:
            return nightWalker();
        case 8:
            return nemesis();
        case 9:
            return lich();
        default:
            return terrorEye();
    }
}

}  // namespace vrk::picgen
