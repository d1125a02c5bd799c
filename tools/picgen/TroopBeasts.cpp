// Mounts and beasts of the troop pictures.
#include "Troops.h"

namespace vrk::picgen {

// The numbers are laid out for a horse at x = 22 and P shifts them by x - 22, so x = 30 moves the
// beast 8 pixels to the right while its height on the canvas stays fixed. Later parts paint over
// earlier ones, so the order of the calls decides what stands in front. The returned point, (21,
// 25) before the shift, lies on the back: the body ellipse begins at 29 - 6.5 = 22.5, just above
// it.
QPointF horse(Canvas& c, double x, const Mount& m, const Look& rider) {
    const double dx = x - 22;
    auto P = [dx](double px, double py) { return QPointF(px + dx, py); };
    // A hoof colour of 0 counts as not set and gives way to dark brown.
    const QRgb hoof = m.hoof ? m.hoof : rgb(40, 30, 24);
    const Ramp far{m.coat.base, m.coat.shadow, scaled(m.coat.shadow, 0.75)};
    // A bony mount takes its legs from the rider's skin ramp, while body, neck and head keep the
    // coat and get bones drawn over them further down.
    const Ramp& legs = m.bony ? rider.skin : m.coat;
    const Ramp farLegs =
        m.bony ? Ramp{rider.skin.base, rider.skin.shadow, scaled(rider.skin.shadow, 0.75)} : far;
    // The far legs first, then the tail, body, neck and head, then the near legs.
    c.capsule(P(31, 31), P(33, 38), 1.5, farLegs);
    c.capsule(P(33, 38), P(33, 44.5), 1.2, farLegs);
    c.capsule(P(14, 31), P(11, 38), 1.6, farLegs);
    c.capsule(P(11, 38), P(13, 44.5), 1.2, farLegs);
    c.rect(static_cast<int>(32 + dx), 44, 3, 2, hoof);
    c.rect(static_cast<int>(12 + dx), 44, 3, 2, hoof);
    c.capsule(P(10, 25), P(6, 31), 1.8, m.mane);
    c.capsule(P(6, 31), P(7, 37), 1.3, m.mane);
    // The wing has to come before the body, whose ellipse then covers part of its root.
    if (m.wings) {
        const Ramp feather{rgb(255, 255, 255), rgb(226, 232, 244), rgb(160, 172, 196)};
        c.polygon({P(18, 24), P(8, 8), P(12, 6), P(20, 10), P(24, 3), P(28, 8), P(27, 22)}, feather);
        c.line(static_cast<int>(13 + dx), 9, static_cast<int>(20 + dx), 21, feather.shadow);
        c.line(static_cast<int>(24 + dx), 7, static_cast<int>(24 + dx), 21, feather.shadow);
    }
    c.ellipse(21 + dx, 29, 12.5, 6.5, m.coat);
    c.ellipse(31 + dx, 27.5, 5.5, 6, m.coat);
    c.polygon({P(29, 26), P(33, 17), P(37, 14), P(40, 18), P(37, 24), P(35, 30)}, m.coat);
    c.polygon({P(36, 13), P(40, 11.5), P(45.5, 17), P(45, 20), P(41.5, 20.5), P(37.5, 18)}, m.coat);
    c.polygon({P(36.5, 13.5), P(37.5, 9.5), P(39, 12)}, m.coat);
    c.plot(static_cast<int>(39 + dx), 14, m.bony ? rider.eye : rgb(20, 16, 14));
    c.plot(static_cast<int>(44 + dx), 19, scaled(m.coat.shadow, 0.7));
    c.capsule(P(36, 13), P(31, 21), 1.3, m.mane);
    c.capsule(P(31, 21), P(29, 25), 1.2, m.mane);
    if (m.bony) {
        // Four ribs at 17, 20, 23 and 26 before the shift; they must follow the body ellipse,
        // which would paint them out.
        for (int i = 0; i < 4; ++i) c.vline(static_cast<int>(17 + i * 3 + dx), 27, 33, rider.skin.light);
        c.hline(static_cast<int>(15 + dx), static_cast<int>(28 + dx), 26, rider.skin.base);
    }
    // The blanket lies over the ribs and hides them. Its rows 34 and 35 become a hem in the
    // rider's trim, and the near legs, drawn later, cross its lower edge.
    if (m.blanket) {
        c.polygon({P(12, 24), P(30, 24), P(33, 29), P(31, 35), P(13, 35), P(10, 29)}, *m.blanket);
        c.hline(static_cast<int>(13 + dx), static_cast<int>(30 + dx), 34, rider.trim.base);
        c.hline(static_cast<int>(13 + dx), static_cast<int>(30 + dx), 35, rider.trim.shadow);
    }
    if (m.barded)
        c.polygon({P(37, 13), P(41, 12), P(45, 17), P(41, 17), P(38, 16)}, rider.metal);
    c.capsule(P(30, 32), P(29, 38), 1.6, legs);
    c.capsule(P(29, 38), P(30, 44.5), 1.3, legs);
    c.capsule(P(16, 32), P(16, 38), 1.7, legs);
    c.capsule(P(16, 38), P(16, 44.5), 1.3, legs);
    c.rect(static_cast<int>(29 + dx), 44, 3, 2, hoof);
    c.rect(static_cast<int>(15 + dx), 44, 3, 2, hoof);
    return P(21, 25);
}

// It uses the same layout as the horse, with numbers made for x = 22 and shifted by the
// difference. The returned point is 2 pixels below the top of the body ellipse, which is at 32 - 7
// = 25.
QPointF ram(Canvas& c, double x, const Ramp& wool, const Look& rider) {
    const double dx = x - 22;
    auto P = [dx](double px, double py) { return QPointF(px + dx, py); };
    const Ramp horn{rgb(250, 236, 200), rgb(208, 186, 140), rgb(140, 118, 80)};
    const Ramp far{wool.base, wool.shadow, scaled(wool.shadow, 0.75)};
    const Ramp legs{rgb(120, 96, 76), rgb(84, 66, 50), rgb(54, 42, 30)};
    c.capsule(P(30, 34), P(31, 45), 1.4, far);
    c.capsule(P(14, 34), P(13, 45), 1.4, far);
    c.ellipse(22 + dx, 32, 12, 7, wool);
    // Tufts of wool in a zigzag: the columns are 3 apart and the rows alternate between 30 and 33.
    for (int i = 0; i < 6; ++i) c.plot(static_cast<int>(14 + i * 3 + dx), 30 + (i % 2) * 3, wool.light);
    c.ellipse(10 + dx, 30, 2, 2, wool);
    c.polygon({P(30, 30), P(33, 24), P(37, 22), P(39, 28), P(35, 34)}, wool);
    c.ellipse(38 + dx, 27, 4, 3.2, legs);
    c.polygon({P(39, 27), P(44, 29), P(44, 31), P(39, 31)}, legs);
    c.plot(static_cast<int>(39 + dx), 26, rgb(250, 220, 80));
    // The horn curls back and round below the ear.
    c.ellipse(35 + dx, 25, 4, 4, horn);
    // The small dark disc leaves a ring of horn around it. Because it sits half a pixel lower, the
    // ring is 2.9 thick above and 1.9 below.
    c.ellipse(35 + dx, 25.5, 1.6, 1.6, horn.shadow);
    c.capsule(P(40, 31), P(40, 34), 0.8, legs);  // the beard
    c.capsule(P(28, 35), P(29, 45), 1.5, legs);
    c.capsule(P(16, 35), P(16, 45), 1.5, legs);
    c.rect(static_cast<int>(28 + dx), 44, 3, 2, rgb(30, 24, 20));
    c.rect(static_cast<int>(15 + dx), 44, 3, 2, rgb(30, 24, 20));
    (void)rider;
    return P(21, 27);
}

// Here x is added to the numbers directly, with no 22 taken off, so x is near the hind legs: the
// tail tip lies at x - 4 and the muzzle at x + 16.
void hound(Canvas& c, double x, const Ramp& coat, QRgb outline) {
    auto P = [x](double px, double py) { return QPointF(x + px, py); };
    const Ramp far{coat.base, coat.shadow, scaled(coat.shadow, 0.75)};
    c.capsule(P(9, 39), P(10, 45), 1.0, far);
    c.capsule(P(1, 39), P(0, 45), 1.0, far);
    c.capsule(P(-1, 37), P(-4, 33), 0.8, coat);
    c.ellipse(x + 4.5, 38, 6, 3, coat);
    c.polygon({P(8, 37), P(10, 31), P(14, 31), P(16, 34), P(12, 36)}, coat);
    c.polygon({P(10, 32), P(10, 28.5), P(12, 31)}, coat);
    c.plot(static_cast<int>(x + 12), 32, outline);
    c.capsule(P(8, 40), P(8, 45), 1.0, coat);
    c.capsule(P(2, 40), P(2, 45), 1.0, coat);
}

void speedLines(Canvas& c, int x, int y0, int y1, QRgb colour) {
    // Even strokes run from x - 4 to x and odd ones from x - 6 to x + 1, which staggers them. With
    // y1 below y0 in value nothing is drawn.
    for (int y = y0, i = 0; y <= y1; y += 5, ++i) c.hline(x - 4 - (i % 2) * 2, x + (i % 2), y, colour);
}

void wings(Canvas& c, QPointF s, double span, const Ramp& feather) {
    for (int side : {-1, 1}) {
        // k carries the sign of the side and is used for x alone, while y uses the plain span;
        // that mirrors the second wing instead of turning it upside down. The span is the reach of
        // one wing.
        const double k = side * span;
        c.polygon({{s.x(), s.y() + 2},
                   {s.x() + k * 0.5, s.y() - span * 0.55},
                   {s.x() + k, s.y() - span * 0.75},
                   {s.x() + k * 0.95, s.y() - span * 0.2},
                   {s.x() + k * 0.8, s.y() + span * 0.25},
                   {s.x() + k * 0.45, s.y() + span * 0.35}},
                  feather);
        // Two feather lines from the root. With a span of 20 on the right side they start 4 pixels
        // out and end at (9, 2.5) and (14, 0) from s, before the cut to whole pixels.
        for (double t : {0.45, 0.7})
            c.line(static_cast<int>(s.x() + k * 0.2), static_cast<int>(s.y()),
                   static_cast<int>(s.x() + k * t), static_cast<int>(s.y() + span * (0.35 - t * 0.5)),
                   feather.shadow);
    }
}

void batWings(Canvas& c, QPointF s, double span, const Ramp& skin) {
    for (int side : {-1, 1}) {
        const double k = side * span;
        // Past the tip the lower edge swings between 0 and 0.3 of the span, which gives the
        // scalloped skin between the fingers.
        c.polygon({{s.x(), s.y() - 2},
                   {s.x() + k * 0.45, s.y() - span * 0.5},
                   {s.x() + k, s.y() - span * 0.35},
                   {s.x() + k * 0.9, s.y() + span * 0.1},
                   {s.x() + k * 0.7, s.y()},
                   {s.x() + k * 0.55, s.y() + span * 0.25},
                   {s.x() + k * 0.35, s.y() + span * 0.1},
                   {s.x() + k * 0.2, s.y() + span * 0.3},
                   {s.x(), s.y() + 3}},
                  skin);
        // The bone ends at 0.48 of the span where the corner is at 0.5, so the light line stays
        // just under the upper edge.
        c.line(static_cast<int>(s.x()), static_cast<int>(s.y() - 1), static_cast<int>(s.x() + k * 0.45),
               static_cast<int>(s.y() - span * 0.48), skin.light);
        c.line(static_cast<int>(s.x() + k * 0.45), static_cast<int>(s.y() - span * 0.48),
               static_cast<int>(s.x() + k * 0.7), static_cast<int>(s.y()), skin.shadow);
    }
}

// This beast has no x: its place on the canvas is fixed. The returned point is one pixel below the
// top of the body, 28 - 11 = 17.
QPointF mammoth(Canvas& c, const Ramp& hair, QRgb outline) {
    const Ramp far{hair.base, hair.shadow, scaled(hair.shadow, 0.75)};
    const Ramp tusk{rgb(255, 252, 236), rgb(230, 220, 190), rgb(164, 150, 118)};
    c.capsule({33, 34}, {33, 45}, 2.6, far);
    c.capsule({12, 34}, {11, 45}, 2.6, far);
    c.ellipse(21, 28, 16, 11, hair);
    c.ellipse(33, 21, 8, 8.5, hair);
    // Shaggy fringe along the belly.
    for (int x = 8; x < 36; x += 3) c.polygon({{x + 0.0, 36}, {x + 3.0, 36}, {x + 1.5, 40}}, hair);
    c.capsule({39, 24}, {43, 31}, 2.4, hair);
    c.capsule({43, 31}, {42, 38}, 1.8, hair);
    c.capsule({42, 38}, {44, 40}, 1.3, hair);
    // The tusk follows the trunk so that it crosses in front of it.
    c.capsule({38, 28}, {46, 30}, 1.1, tusk);
    c.capsule({46, 30}, {47, 26}, 0.9, tusk);
    c.ellipse(29, 20, 3.5, 5, hair.shadow);
    c.plot(36, 19, outline);
    c.capsule({28, 35}, {28, 45}, 2.8, hair);
    c.capsule({16, 35}, {17, 45}, 2.8, hair);
    c.capsule({5, 25}, {3, 31}, 0.8, hair);
    return {20, 18};
}

void bomb(Canvas& c, QPointF centre, double r) {
    c.ellipse(centre.x(), centre.y(), r, r, Ramp{rgb(110, 110, 124), rgb(46, 46, 54), rgb(20, 20, 24)});
    c.plot(static_cast<int>(centre.x() - r * 0.45), static_cast<int>(centre.y() - r * 0.45),
           rgb(220, 220, 230));
    // The cap's place scales with r, but cap, fuse and flame have fixed pixel sizes. For a centre
    // of (20, 30) and r = 10, top is (25, 21), the flame fills rows 14 to 16 and the sparks reach
    // row 13, so a bomb needs 8 free rows above top.
    const QPoint top(static_cast<int>(centre.x() + r * 0.5), static_cast<int>(centre.y() - r * 0.9));
    c.rect(top.x() - 1, top.y() - 1, 3, 2, rgb(96, 96, 104));
    c.line(top.x(), top.y() - 1, top.x() + 2, top.y() - 4, rgb(140, 100, 50));
    c.rect(top.x() + 2, top.y() - 7, 2, 3, rgb(255, 140, 0));
    c.plot(top.x() + 2, top.y() - 6, rgb(255, 255, 120));
    c.plot(top.x() + 4, top.y() - 8, rgb(255, 220, 0));
    c.plot(top.x() + 1, top.y() - 8, rgb(255, 220, 0));
}

// Fixed in place like the mammoth, with the returned point one pixel below the top of the body at
// 31 - 9 = 22.
QPointF rhino(Canvas& c, const Ramp& hide, QRgb outline) {
    const Ramp far{hide.base, hide.shadow, scaled(hide.shadow, 0.75)};
    const Ramp horn{rgb(255, 252, 236), rgb(226, 216, 186), rgb(160, 148, 116)};
    c.capsule({32, 36}, {33, 45}, 2.2, far);
    c.capsule({11, 36}, {10, 45}, 2.2, far);
    c.ellipse(21, 31, 15, 9, hide);
    c.ellipse(35, 31, 7, 6.5, hide);
    c.polygon({{38, 26}, {46, 31}, {46.5, 35}, {40, 37}}, hide);
    c.polygon({{42, 29}, {46.5, 20}, {45, 30}}, horn);
    c.polygon({{39, 27}, {40.5, 23}, {41, 27}}, horn);
    c.polygon({{35, 26}, {34, 22}, {37, 25}}, hide);
    c.plot(39, 29, outline);
    // Slanting folds start at 12, 17, 22 and 27; the near legs are painted afterwards.
    for (int x = 12; x < 30; x += 5) c.line(x, 26, x + 2, 34, hide.shadow);
    c.capsule({27, 37}, {27, 45}, 2.4, hide);
    c.capsule({15, 37}, {15, 45}, 2.4, hide);
    c.capsule({6, 28}, {4, 33}, 0.8, hide);
    return {21, 23};
}

}  // namespace vrk::picgen
