/*
 * Builds standing, riding or kneeling figures and the gear they hold out of ellipses, capsules and
 * polygons. The proportions and pose of a figure are first turned into joints, then the body is
 * painted from back to front along them, and the same joints are returned so that gear can be
 * placed at the hands. Weapons are laid out from a hand point, many of them by stepping along an
 * angle. Nothing is remembered between calls except the pixels on the canvas, so the order of the
 * calls decides what covers what.
 */
#include "TroopKit.h"

#include <algorithm>
#include <cmath>

namespace vrk::picgen {

namespace {

constexpr double Pi = 3.14159265358979323846;

// These two ramps do not depend on the Look: crowns and the banner's knob are the same gold for
// each figure, and horns, tusks and fangs the same ivory.
const Ramp Gold{rgb(255, 240, 130), rgb(226, 178, 40), rgb(150, 104, 18)};
const Ramp Horn{rgb(255, 252, 236), rgb(226, 216, 186), rgb(160, 148, 116)};

// Darker by one step: the far arm and leg, so that they stand apart from the near ones.
Ramp behind(const Ramp& m) {
    // The light tone drops out and the others move up one place. Applied twice, as happens to most
    // far boots, the last tone is 0.78 * 0.78, about 0.61, of the first shadow.
    return {m.base, m.shadow, scaled(m.shadow, 0.78)};
}

// The middle joint of a limb of two equal bones of `length` in all, bent to the side that `prefer` points to.
QPointF bend(QPointF from, QPointF to, double length, QPointF prefer) {
    // The two bones and the line between the ends form an isosceles triangle, so the joint lies on
    // the perpendicular through the middle. From (0, 0) to (6, 0) with length 10 the height is
    // sqrt(25 - 9) = 4, and the candidates are (3, 4) and (3, -4).
    const QPointF mid = (from + to) * 0.5;
    const double vx = to.x() - from.x(), vy = to.y() - from.y();
    const double d = std::hypot(vx, vy);
    // A target out of reach gives a straight limb that is stretched to it, and keeps the root
    // below from going negative. Equal ends would divide by zero further down; layout produces
    // them for Legs::None.
    if (d >= length || d == 0)
        return mid;
    const double h = std::sqrt((length / 2) * (length / 2) - (d / 2) * (d / 2));
    const QPointF perp(-vy / d, vx / d);
    const QPointF a = mid + perp * h, b = mid - perp * h;
    const auto score = [&](QPointF e) {
        return (e.x() - mid.x()) * prefer.x() + (e.y() - mid.y()) * prefer.y();
    };
    // With prefer (1, 0.6) the example scores 2.4 against -2.4 and takes (3, 4), the lower one on
    // the canvas, where y grows downwards. A tie goes to a.
    return score(a) >= score(b) ? a : b;
}

// The ramps are filled in by position in materialsOf, so a change of their order here has to be
// made in each of its lists too.
struct Materials {
    Ramp torso, sleeve, forearm, hand, leg, boot;
};

Materials materialsOf(const Figure& f) {
    const Look& l = *f.look;
    // These are the tunic's materials, and they also stand for a body the switch does not name.
    // f.look must point to a Look, as it is read without a test.
    Materials m{l.cloth, l.cloth, l.skin, l.skin, l.leather, behind(l.leather)};
    switch (f.body) {
        case Body::Tunic:
            break;
        case Body::Leather:
            m = {l.leather, l.leather, l.skin, l.skin, l.cloth, behind(l.leather)};
            break;
        case Body::Mail:
            m = {l.metal, l.metal, l.metal, l.skin, l.leather, behind(l.leather)};
            break;
        case Body::Plate:
            m = {l.metal, l.metal, l.metal, l.metal, l.metal, behind(l.metal)};
            break;
        case Body::Robe:
            m = {l.cloth, l.cloth, l.cloth, l.skin, l.cloth, l.cloth};
            break;
        case Body::Bare:
            m = {l.skin, l.skin, l.skin, l.skin, l.skin, l.skin};
            break;
        case Body::Bones:
            m = {l.skin, l.skin, l.skin, l.skin, l.skin, l.skin};
            break;
        case Body::Rags:
            m = {l.cloth, l.skin, l.skin, l.skin, l.cloth, l.skin};
            break;
    }
    // This comes after the switch so that metal legs win over whatever the body chose.
    if (f.armouredLegs) {
        m.leg = l.metal;
        m.boot = behind(l.metal);
    }
    return m;
}

// Fills the part of the head ellipse above `limitY` (the hair or a helmet's dome).
void headCap(Canvas& c, QPointF centre, double rx, double ry, double limitY, const Ramp& m) {
    // Rows are whole numbers and the test is y < limitY, so a limit of 10.4 still fills row 10
    // while 10.0 stops after row 9.
    for (int y = static_cast<int>(std::floor(centre.y() - ry)); y < limitY; ++y)
        for (int x = static_cast<int>(std::floor(centre.x() - rx));
             x <= static_cast<int>(std::ceil(centre.x() + rx)); ++x) {
            // The centre of the pixel in units of the radii, so that the ellipse becomes the unit
            // circle.
            const double u = (x + 0.5 - centre.x()) / rx, v = (y + 0.5 - centre.y()) / ry;
            if (u * u + v * v > 1.0)
                continue;
            // The light comes from the upper left. At u = -0.5, v = -0.7 the sum is 0.3 + 0.56 =
            // 0.86, which is light; the shadow band on the right, u > 0.55, can never reach 0.75.
            const double lit = -0.6 * u - 0.8 * v;
            c.plot(x, y, lit > 0.75 ? m.light : u > 0.55 ? m.shadow : m.base);
        }
}

// Contour strokes go down first and 0.75 wider, so that the sleeve and forearm painted over them
// leave a rim. The rim starts 35 per cent down the upper arm, which keeps the shoulder joined to
// the torso. The far arm skips it, so contour has no effect there.
void drawArm(Canvas& c, QPointF shoulder, QPointF elbow, QPointF hand, double r, const Materials& m, bool far,
             QRgb contour) {
    const Ramp sleeve = far ? behind(m.sleeve) : m.sleeve;
    const Ramp forearm = far ? behind(m.forearm) : m.forearm;
    const Ramp fist = far ? behind(m.hand) : m.hand;
    if (!far) {
        // The near arm keeps a dark edge where it crosses the body, so that it never melts into it.
        c.capsule(shoulder + (elbow - shoulder) * 0.35, elbow, r + 0.75, contour);
        c.capsule(elbow, hand, r * 0.9 + 0.75, contour);
    }
    c.capsule(shoulder, elbow, r, sleeve);
    c.capsule(elbow, hand, r * 0.9, forearm);
    // The fist is one flat tone, slightly wider than the forearm it ends.
    c.ellipse(hand.x(), hand.y(), r * 0.95 + 0.2, r * 0.95 + 0.2, fist.base);
}

void drawLeg(Canvas& c, QPointF hip, QPointF knee, QPointF foot, double r, const Materials& m, bool far) {
    const Ramp leg = far ? behind(m.leg) : m.leg;
    const Ramp boot = far ? behind(m.boot) : m.boot;
    c.capsule(hip, knee, r, leg);
    c.capsule(knee, foot, r * 0.92, leg);
    // Both boots are pushed to the right of the ankle, the way the figure faces. At the full leg
    // radius the sole ends 0.1 r below the ground line, since layout sets the foot 0.9 r above it
    // and the ellipse reaches down by r.
    c.ellipse(foot.x() + r * 0.55, foot.y() + r * 0.15, r * 1.3, r * 0.85, boot);
}

// Offsets are multiples of the head radius, so one set of numbers serves all sizes. Hood and skull
// return early and therefore ignore ears, nose, beard, tusks, fangs and horns. For the others the
// order is face, hair, eyes, extras and last the headgear, which may paint over any of them.
void drawHead(Canvas& c, const Figure& f, const Joints& j) {
    const Look& l = *f.look;
    const QPointF h = j.head;
    const double r = j.headR;
    // Eyes of 0 mean that the figure sets none, and the Look's colour is used.
    const QRgb eye = f.eyes ? f.eyes : l.eye;
    const bool covered = f.head == Head::GreatHelm || f.head == Head::Hood;

    // Long hair goes down before the face, which covers its front, but after the torso, so that it
    // falls over the shoulder on the left.
    if (f.longHair && !covered)
        c.polygon({{h.x() - r * 0.95, h.y() - r * 0.3},
                   {h.x() + r * 0.2, h.y() - r * 0.9},
                   {h.x() + r * 0.1, h.y() + r * 1.9},
                   {h.x() - r * 1.25, h.y() + r * 2.0}},
                  l.hair);
    if (f.head == Head::Hood) {
        // The hood falls to the shoulders; the face looks out of it, turned to the right.
        c.polygon({{h.x() - r * 1.25, h.y() + r * 1.6},
                   {h.x() - r * 1.1, h.y() - r * 0.4},
                   {h.x(), h.y() - r * 1.2},
                   {h.x() + r * 1.1, h.y() - r * 0.5},
                   {h.x() + r * 1.25, h.y() + r * 1.6}},
                  l.cloth);
        c.ellipse(h.x(), h.y() - r * 0.1, r * 1.12, r * 1.1, l.cloth);
        // The face is moved 0.3 r to the right within the cloth, which leaves a thicker edge of
        // hood behind it.
        c.ellipse(h.x() + r * 0.3, h.y() + r * 0.15, r * 0.62, r * 0.72, l.skin);
        c.plot(static_cast<int>(h.x() + r * 0.05), static_cast<int>(h.y()), eye);
        c.plot(static_cast<int>(h.x() + r * 0.6), static_cast<int>(h.y()), eye);
        return;
    }
    if (f.head == Head::Skull) {
        c.ellipse(h.x(), h.y() - r * 0.1, r * 0.95, r * 0.9, l.skin);
        c.rect(static_cast<int>(h.x() - r * 0.45), static_cast<int>(h.y() + r * 0.5),
               static_cast<int>(r * 1.1) + 1, static_cast<int>(r * 0.5) + 1, l.skin.base);
        const int ey = static_cast<int>(h.y());
        const int e1 = static_cast<int>(h.x() - r * 0.45), e2 = static_cast<int>(h.x() + r * 0.25);
        // Sockets are 2 pixels square from a radius of 4 on, and the eye colour fills the lower
        // right pixel. On a smaller skull the socket is one pixel and the eye covers it
        // completely.
        const int es = r >= 4 ? 2 : 1;
        c.rect(e1, ey - es + 1, es, es, l.outline);
        c.rect(e2, ey - es + 1, es, es, l.outline);
        c.plot(e1 + es - 1, ey, eye);
        c.plot(e2 + es - 1, ey, eye);
        c.plot(static_cast<int>(h.x()), static_cast<int>(h.y() + r * 0.45), l.skin.shadow);
        // A step of 2 leaves gaps between the teeth. With h.x = 20 and r = 4 they fall on columns
        // 18 and 20.
        for (int x = static_cast<int>(h.x() - r * 0.35); x <= static_cast<int>(h.x() + r * 0.45); x += 2)
            c.plot(x, static_cast<int>(h.y() + r * 0.8), l.skin.shadow);
        return;
    }
    if (f.pointedEars) {
        // One ear, on the side turned away from the face; the face ellipse follows and hides its
        // root.
        c.polygon({{h.x() - r * 0.7, h.y() - r * 0.1},
                   {h.x() - r * 1.7, h.y() - r * 0.9},
                   {h.x() - r * 0.6, h.y() + r * 0.5}},
                  l.skin);
    }
    c.ellipse(h.x(), h.y(), r * 0.92, r, l.skin);
    if (f.bigNose)
        c.ellipse(h.x() + r * 0.95, h.y() + r * 0.3, r * 0.42, r * 0.38, l.skin);

    // The five kinds that bring a metal dome. A crown is not among them, so the hair under it is
    // still drawn.
    const bool helmet = f.head == Head::Helm || f.head == Head::Horned || f.head == Head::Plumed ||
                        f.head == Head::HelmCrown || f.head == Head::GreatHelm;
    if (!f.bald && !helmet && f.head != Head::Cap)
        headCap(c, h, r * 0.98, r * 1.04, h.y() - r * 0.3, l.hair);
    // One column of hair down the back of the head; long hair already covers that side.
    if (!f.bald && !helmet && !f.longHair && f.head != Head::Cap)
        c.rect(static_cast<int>(h.x() - r * 0.95), static_cast<int>(h.y() - r * 0.3), 1,
               static_cast<int>(r * 0.7), l.hair.base);

    // Eyes, looking to the right.
    const int ey = static_cast<int>(std::floor(h.y() + 0.1));
    // The single eye has fixed pixel sizes, whatever the radius: a white ball, a two-pixel iris
    // with a dark pixel on its right, and a brow two rows above.
    if (f.oneEye) {
        const int ex = static_cast<int>(h.x() + r * 0.1);
        c.ellipse(ex + 0.5, ey + 0.5, 2.2, 1.8, rgb(250, 250, 240));
        c.rect(ex, ey, 2, 1, eye);
        c.plot(ex + 1, ey, l.outline);
        c.hline(ex - 2, ex + 2, ey - 2, l.outline);
    } else if (f.head != Head::GreatHelm) {
        // For h.x = 20 and r = 4 the eyes take columns 20 and 22. On a very small head both can
        // land on one pixel: with r = 1.5 the second is at 20.825, again column 20.
        const int e1 = static_cast<int>(std::floor(h.x() + r * 0.0)),
                  e2 = static_cast<int>(std::floor(h.x() + r * 0.55));
        c.plot(e1, ey, eye);
        c.plot(e2, ey, eye);
    }
    if (f.tusks) {
        c.plot(static_cast<int>(h.x() - r * 0.05), static_cast<int>(h.y() + r * 0.55), Horn.light);
        c.plot(static_cast<int>(h.x() + r * 0.6), static_cast<int>(h.y() + r * 0.55), Horn.light);
        c.plot(static_cast<int>(h.x() - r * 0.05), static_cast<int>(h.y() + r * 0.55) - 1, Horn.base);
        c.plot(static_cast<int>(h.x() + r * 0.6), static_cast<int>(h.y() + r * 0.55) - 1, Horn.base);
    }
    if (f.fangs) {
        c.hline(static_cast<int>(h.x() + r * 0.0), static_cast<int>(h.x() + r * 0.5),
                static_cast<int>(h.y() + r * 0.55), rgb(120, 20, 30));
        // The fangs hang one row below the mouth line, so they remain visible against it.
        c.plot(static_cast<int>(h.x() + r * 0.05), static_cast<int>(h.y() + r * 0.55) + 1, Horn.light);
        c.plot(static_cast<int>(h.x() + r * 0.45), static_cast<int>(h.y() + r * 0.55) + 1, Horn.light);
    }
    // The tip hangs 2.5 r below the centre of the head and lies over the chest, because drawFigure
    // paints the torso first.
    if (f.beard)
        c.polygon({{h.x() - r * 0.95, h.y() + r * 0.15},
                   {h.x() + r * 1.0, h.y() + r * 0.15},
                   {h.x() + r * 0.85, h.y() + r * 1.5},
                   {h.x() + r * 0.15, h.y() + r * 2.5},
                   {h.x() - r * 0.7, h.y() + r * 1.7}},
                  l.hair);
    // A one-eyed head gets a single horn in the middle, other heads a mirrored pair. The lower
    // bounds keep horns visible on small heads: at r = 3 the pair would be 0.66 thick and is drawn
    // with 0.8.
    if (f.hornsOnHead && f.oneEye) {
        c.capsule({h.x(), h.y() - r * 0.8}, {h.x() + r * 0.2, h.y() - r * 1.7}, std::max(0.9, r * 0.3), Horn);
    } else if (f.hornsOnHead) {
        c.capsule({h.x() - r * 0.6, h.y() - r * 0.7}, {h.x() - r * 1.2, h.y() - r * 1.6},
                  std::max(0.8, r * 0.22), Horn);
        c.capsule({h.x() + r * 0.6, h.y() - r * 0.7}, {h.x() + r * 1.2, h.y() - r * 1.6},
                  std::max(0.8, r * 0.22), Horn);
    }

    switch (f.head) {
        case Head::Cap:
            // The dome must repeat the hair's shape slightly larger, as no hair was drawn under a
            // cap. The line below it runs 0.2 r further to the right, as a peak over the face.
            headCap(c, h, r * 1.02, r * 1.08, h.y() - r * 0.25, l.cloth);
            c.hline(static_cast<int>(h.x() - r), static_cast<int>(h.x() + r * 1.2),
                    static_cast<int>(h.y() - r * 0.3), l.cloth.shadow);
            break;
        case Head::Helm:
        case Head::Horned:
        case Head::Plumed:
        case Head::HelmCrown:
            // Four kinds share this dome, rim and nose guard, and the tests below add what sets
            // each apart. With h.x = 20 and r = 4 the guard is on column 21, between the eyes on
            // 20 and 22.
            headCap(c, h, r * 1.08, r * 1.12, h.y() - r * 0.1, l.metal);
            c.hline(static_cast<int>(h.x() - r * 1.05), static_cast<int>(h.x() + r * 1.05),
                    static_cast<int>(h.y() - r * 0.15), l.metal.shadow);
            c.vline(static_cast<int>(h.x() + r * 0.3), static_cast<int>(h.y() - r * 0.1),
                    static_cast<int>(h.y() + r * 0.35), l.metal.base);
            if (f.head == Head::Horned) {
                const double t = std::max(0.8, r * 0.25);
                // Each horn is two capsules: a thick one outwards and a thinner one that turns
                // back in at the tip.
                c.capsule({h.x() - r * 0.9, h.y() - r * 0.5}, {h.x() - r * 1.5, h.y() - r * 1.4}, t, Horn);
                c.capsule({h.x() - r * 1.5, h.y() - r * 1.4}, {h.x() - r * 1.3, h.y() - r * 2.0}, t * 0.7,
                          Horn);
                c.capsule({h.x() + r * 0.9, h.y() - r * 0.5}, {h.x() + r * 1.5, h.y() - r * 1.4}, t, Horn);
                c.capsule({h.x() + r * 1.5, h.y() - r * 1.4}, {h.x() + r * 1.3, h.y() - r * 2.0}, t * 0.7,
                          Horn);
            }
            if (f.head == Head::Plumed) {
                c.capsule({h.x(), h.y() - r * 1.1}, {h.x() - r * 0.6, h.y() - r * 1.7},
                          std::max(0.9, r * 0.3), l.trim);
                c.capsule({h.x() - r * 0.6, h.y() - r * 1.7}, {h.x() - r * 1.5, h.y() - r * 1.2},
                          std::max(0.9, r * 0.28), l.trim);
            }
            if (f.head == Head::HelmCrown) {
                // The band is one row at y0 with three points of two pixels standing on it.
                const int y0 = static_cast<int>(h.y() - r * 1.15);
                for (double dx : {-0.7, 0.0, 0.7})
                    c.rect(static_cast<int>(h.x() + dx * r), y0 - 2, 1, 2, Gold.light);
                c.hline(static_cast<int>(h.x() - r * 0.8), static_cast<int>(h.x() + r * 0.8), y0, Gold.base);
            }
            break;
        case Head::GreatHelm:
            // The helm covers the face drawn before it, so the slit and one eye have to be painted
            // again on top. The rectangle squares off the lower half of the ellipse.
            c.ellipse(h.x(), h.y(), r * 1.05, r * 1.1, l.metal);
            c.rect(static_cast<int>(h.x() - r * 1.0), static_cast<int>(h.y()), static_cast<int>(r * 2.0) + 1,
                   static_cast<int>(r * 1.0), l.metal.base);
            c.vline(static_cast<int>(h.x() + r * 0.8), static_cast<int>(h.y()), static_cast<int>(h.y() + r),
                    l.metal.shadow);
            c.hline(static_cast<int>(h.x() - r * 0.2), static_cast<int>(h.x() + r * 0.95),
                    static_cast<int>(h.y() - r * 0.05), l.outline);
            c.plot(static_cast<int>(h.x() + r * 0.3), static_cast<int>(h.y() - r * 0.05), eye);
            c.vline(static_cast<int>(h.x() + r * 0.35), static_cast<int>(h.y() + r * 0.35),
                    static_cast<int>(h.y() + r * 0.8), l.metal.shadow);
            break;
        case Head::Crown: {
            // This band is two rows high, y0 and y0 - 1, so the points begin one row higher than
            // on the crowned helm.
            const int y0 = static_cast<int>(h.y() - r * 0.85);
            c.hline(static_cast<int>(h.x() - r * 0.85), static_cast<int>(h.x() + r * 0.85), y0, Gold.base);
            c.hline(static_cast<int>(h.x() - r * 0.85), static_cast<int>(h.x() + r * 0.85), y0 - 1,
                    Gold.light);
            for (double dx : {-0.8, 0.0, 0.8})
                c.rect(static_cast<int>(h.x() + dx * r), y0 - 3, 1, 2, Gold.light);
            break;
        }
        default:
            break;
    }
}

}  // namespace

// Works out the joints without drawing anything. Lengths are shares of the height H, and y grows
// downwards. With ground 46, H = 40, legs 0.5 and head 1, the hip is at 26, the top at 6, the head
// radius is 5 and the shoulders are at 6 + 10 + 0.8 = 16.8. Names ending in F belong to the near
// limb on the right, those in B to the far one on the left.
Joints layout(const Figure& f) {
    Joints j{};
    const double H = f.height, w = f.build.width;
    const double standingHip = f.ground - f.build.legs * H;
    // Kneeling lowers the whole upper body.
    const double drop = f.legs == Legs::Kneel ? f.build.legs * H - 0.27 * H : 0;
    // In the same example kneeling drops the body by 20 - 10.8 = 9.2, which puts the hip at 35.2.
    // Whatever the leg share, a kneeling hip ends up 0.27 H above the ground.
    const double top = f.ground - H + drop;
    j.headR = 0.125 * H * f.build.head;
    j.shoulderY = top + 2 * j.headR + 0.02 * H;
    // A hunch moves the head forward and down but leaves the shoulders alone: 0.5 at H = 40 gives
    // 3.2 to the right and 2.4 down.
    j.head = {f.x + f.build.hunch * 0.16 * H, top + j.headR + f.build.hunch * 0.12 * H};
    j.hipY = standingHip + drop;
    j.halfShoulders = 0.17 * H * w;
    j.halfWaist = 0.125 * H * w;
    // The lower bounds keep limbs of small figures from vanishing; at H = 20 and width 1 the arm
    // would be 0.96 and becomes 1.1.
    j.armR = std::max(1.1, 0.048 * H * w);
    j.legR = std::max(1.2, 0.06 * H * w);
    // The joints sit inside the shoulder line by 0.8 of the arm's radius, so that arm and torso
    // overlap without a gap.
    j.shoulderF = {f.x + j.halfShoulders - j.armR * 0.8, j.shoulderY + j.armR};
    j.shoulderB = {f.x - j.halfShoulders + j.armR * 0.8, j.shoulderY + j.armR};
    // A pose gives each hand as an offset from its shoulder in shares of the height. A front of
    // (0.3, -0.2) at H = 40 is 12 pixels to the right and 8 up. A hand beyond the arm's length is
    // still reached, since bend then returns the middle.
    j.handF = j.shoulderF + f.front * H;
    j.handB = j.shoulderB + f.back * H;
    const double arm = 0.42 * H * f.build.arms;
    // The elbows prefer to drop and to point away from the body, the near one to the right and the
    // far one to the left.
    j.elbowF = bend(j.shoulderF, j.handF, arm, {1, 0.6});
    j.elbowB = bend(j.shoulderB, j.handB, arm, {-1, 0.6});

    j.hipF = {f.x + 0.075 * H * w, j.hipY};
    j.hipB = {f.x - 0.075 * H * w, j.hipY};
    const double fy = f.ground - j.legR * 0.9;
    // A touch shorter than hip to ground, so that standing legs stand straight.
    const double leg = (f.ground - standingHip) * 0.97;
    switch (f.legs) {
        case Legs::Stand:
            j.footF = {j.hipF.x() + 0.02 * H, fy};
            j.footB = {j.hipB.x() - 0.02 * H, fy};
            break;
        case Legs::Walk:
            j.footF = {f.x + 0.16 * H, fy};
            j.footB = {f.x - 0.13 * H, fy};
            break;
        case Legs::Wide:
            j.footF = {f.x + 0.2 * H * w, fy};
            j.footB = {f.x - 0.18 * H * w, fy};
            break;
        case Legs::Run:
            // The front foot is off the ground by 0.16 H; its height ignores fy, which the other
            // poses with legs use.
            j.footF = {f.x + 0.24 * H, f.ground - 0.16 * H};
            j.footB = {f.x - 0.22 * H, fy - 0.02 * H};
            break;
        case Legs::Sit:
            j.footF = {j.hipF.x() + 0.16 * H, fy};
            j.footB = {j.hipB.x() + 0.12 * H, fy};
            break;
        case Legs::Kneel:
            j.footF = {j.hipF.x() + 0.2 * H, fy};
            j.footB = {j.hipB.x() - 0.2 * H, fy};
            break;
        case Legs::None:
            // Feet on the hips give limbs of no length, and drawFigure paints no legs for this
            // pose.
            j.footF = {j.hipF.x(), j.hipY};
            j.footB = {j.hipB.x(), j.hipY};
            break;
    }
    // Both knees bend to the right, the way the figure faces.
    j.kneeF = bend(j.hipF, j.footF, leg, {1, 0});
    j.kneeB = bend(j.hipB, j.footB, leg, {1, 0});
    // Sitting and kneeling set the knees by hand, so these lines must come after the calls to
    // bend. A seated thigh runs almost level and the shin hangs from it.
    if (f.legs == Legs::Sit) {
        j.kneeF = {j.hipF.x() + 0.2 * H, j.hipY + 0.02 * H};
        j.kneeB = {j.hipB.x() + 0.17 * H, j.hipY + 0.02 * H};
    }
    if (f.legs == Legs::Kneel) {
        // The near thigh is level with the shin upright under it, while the far knee rests on the
        // ground almost below its hip.
        j.kneeF = {j.footF.x(), j.hipY};
        j.kneeB = {j.hipB.x() + 0.02 * H, fy};
    }
    return j;
}

// Paints cape, far arm, legs, torso, head and near arm in that order, each over the last, and
// returns the joints it used. The contour is left to finish, so gear can still be added in
// between.
Joints drawFigure(Canvas& c, const Figure& f) {
    const Look& l = *f.look;
    const Joints j = layout(f);
    const Materials m = materialsOf(f);
    const double H = f.height, x = f.x;
    const double hs = j.halfShoulders, hw = j.halfWaist, sy = j.shoulderY, hy = j.hipY;

    // The cape comes first so that the body covers its middle; its lower corner swings out to the
    // left, behind the figure.
    if (f.cape)
        c.polygon({{x - hs + 1, sy - 0.5},
                   {x + hs - 1, sy - 0.5},
                   {x + hs + 0.03 * H, hy + 0.2 * H},
                   {x - hs - 0.16 * H, f.ground - 0.04 * H},
                   {x - hs - 0.05 * H, hy}},
                  l.trim);

    const bool bones = f.body == Body::Bones;
    // Bones use half the radius, with a floor. The joints returned keep the full values.
    const double armR = bones ? std::max(0.75, j.armR * 0.5) : j.armR;
    const double legR = bones ? std::max(0.8, j.legR * 0.5) : j.legR;
    drawArm(c, j.shoulderB, j.elbowB, j.handB, armR, m, true, l.outline);
    if (f.legs != Legs::None && f.body != Body::Robe) {
        drawLeg(c, j.hipB, j.kneeB, j.footB, legR, m, true);
        drawLeg(c, j.hipF, j.kneeF, j.footF, legR, m, false);
    }
    if (f.body == Body::Robe) {
        // An empty robe stops 0.08 H above the ground, which is just the length of the rags added
        // below, so their tips end on the ground line.
        const double hem = f.legs == Legs::None ? f.ground - 0.08 * H : f.ground - 0.02 * H;
        c.polygon({{x - hw, hy - 1}, {x + hw, hy - 1}, {x + hw + 0.12 * H, hem}, {x - hw - 0.1 * H, hem}},
                  l.cloth);
        c.hline(static_cast<int>(x - hw - 0.1 * H + 1), static_cast<int>(x + hw + 0.12 * H - 1),
                static_cast<int>(hem) - 1, l.trim.base);
        if (f.legs == Legs::None) {
            // A robe with no one in it trails off in rags.
            for (int i = 0; i < 4; ++i) {
                // The rags divide the hem's spread into four. With H = 40 and hw = 5 they start
                // 4.1 apart and are 2.8 wide, leaving gaps of 1.3.
                const double tx = x - hw - 0.06 * H + i * (2 * hw + 0.16 * H) / 4;
                c.polygon({{tx, hem - 1}, {tx + 0.07 * H, hem - 1}, {tx + 0.02 * H, hem + 0.08 * H}},
                          l.cloth);
            }
        }
    }

    if (bones) {
        // A skeleton: spine, ribs and pelvis with the light showing between them.
        c.capsule({x, sy}, {x, hy}, 0.7, l.skin);
        // Four ribs, at 0.12, 0.32, 0.52 and 0.72 of the way down, shrinking from 0.94 to 0.64 of
        // the shoulder width.
        for (double t = 0.12; t < 0.75; t += 0.2) {
            const double y = sy + (hy - sy) * t, half = hs * (1.0 - t * 0.5);
            c.hline(static_cast<int>(x - half), static_cast<int>(x + half), static_cast<int>(y), l.skin.base);
        }
        c.hline(static_cast<int>(x - hs), static_cast<int>(x + hs), static_cast<int>(sy), l.skin.light);
        c.ellipse(x, hy, hw * 0.9, 1.4, l.skin);
    } else {
        // The outline is kept in a variable because the mail pattern tests its pixels against the
        // same shape. That pattern uses each second row, and py / 2 grows by one per row used,
        // which shifts the dots by a pixel and makes a chequer.
        const std::vector<QPointF> torso = {{x - hs + 0.6, sy - 0.6}, {x + hs - 0.6, sy - 0.6},
                                            {x + hs, sy + 1.0},       {x + hw, hy + 0.5},
                                            {x - hw, hy + 0.5},       {x - hs, sy + 1.0}};
        c.polygon(torso, m.torso);
        if (f.body == Body::Mail)
            for (int py = static_cast<int>(sy) + 1; py < hy; py += 2)
                for (int px = static_cast<int>(x - hs); px <= x + hs; ++px)
                    if ((px + py / 2) % 2 == 0 && insidePolygon(torso, px + 0.5, py + 0.5))
                        c.plot(px, py, l.metal.shadow);
        if (f.body == Body::Plate) {
            c.hline(static_cast<int>(x - hw + 1), static_cast<int>(x + hw - 1),
                    static_cast<int>(sy + (hy - sy) * 0.55), l.metal.shadow);
            // The shoulder plates cover the torso's upper corners; the near arm is painted later
            // and crosses the right one.
            c.ellipse(x - hs + 0.5, sy + 1.5, j.armR * 1.25, j.armR * 1.1, l.metal);
            c.ellipse(x + hs - 0.5, sy + 1.5, j.armR * 1.25, j.armR * 1.1, l.metal);
        }
        if (f.body == Body::Rags)
            for (int i = 0; i < 3; ++i) {
                // Three teeth share the waist: for hw = 6 they start at x - 6, x - 2 and x + 2,
                // each 4 wide with its tip in the middle.
                const double tx = x - hw + i * (2 * hw) / 3;
                c.polygon({{tx, hy}, {tx + 2 * hw / 3, hy}, {tx + hw / 3, hy + 0.1 * H}}, l.cloth);
            }
        if (f.tabard) {
            // The cloth hangs 0.12 H below the hip, over the legs, which are already on the
            // canvas.
            c.polygon({{x - hw * 0.62, sy},
                       {x + hw * 0.62, sy},
                       {x + hw * 0.7, hy + 0.12 * H},
                       {x - hw * 0.7, hy + 0.12 * H}},
                      l.cloth);
            c.rect(static_cast<int>(x) - 1, static_cast<int>(sy + (hy - sy) * 0.3), 2, 2, l.trim.light);
        }
        if (f.body == Body::Bare) {
            // A strap across the chest and a loincloth in the race's colour.
            c.capsule({x + hs - 1.5, sy + 0.5}, {x - hw + 1, hy - 1.5}, std::max(0.6, 0.025 * H), l.leather);
            c.polygon({{x - hw, hy - 1},
                       {x + hw, hy - 1},
                       {x + hw * 0.8, hy + 0.13 * H},
                       {x - hw * 0.8, hy + 0.13 * H}},
                      l.cloth);
        }
        if (f.body != Body::Robe)
            c.hline(static_cast<int>(std::ceil(x - hw)), static_cast<int>(x + hw), static_cast<int>(hy) - 1,
                    l.leather.shadow);
    }
    // The head follows the torso so that beard and hair fall over the chest, and the near arm is
    // last so that it passes in front of both.
    drawHead(c, f, j);
    drawArm(c, j.shoulderF, j.elbowF, j.handF, armR, m, false, l.outline);
    return j;
}

// The contour is a step of its own because gear drawn after drawFigure has to be on the canvas
// before it.
void finish(Canvas& c, const Look& look) {
    c.outline(look.outline);
}

// Angles run anticlockwise from the right, as the sine is subtracted: from (10, 10), 90 degrees
// and 4 lead to (10, 6). Adding 180 or passing a negative length steps backwards.
QPointF along(QPointF from, double degrees, double length) {
    const double a = degrees * Pi / 180.0;
    return {from.x() + std::cos(a) * length, from.y() - std::sin(a) * length};
}

namespace {
// Rounds down where a plain cast would cut towards zero, so -0.5 becomes -1 and shapes keep their
// form across the left and upper edges.
QPoint px(QPointF p) {
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}
}  // namespace

void shaft(Canvas& c, QPointF from, QPointF to, const Ramp& wood) {
    const QPoint a = px(from), b = px(to);
    c.line(a.x(), a.y(), b.x(), b.y(), wood.base);
}

// The head adds 4.5 beyond above. Held upright at (20, 30) with above = 15, the wood ends at y =
// 15 and the point is at 10.5.
void spear(Canvas& c, QPointF hand, double deg, double below, double above, const Look& l) {
    const QPointF butt = along(hand, deg + 180, below), end = along(hand, deg, above);
    shaft(c, butt, end, l.wood);
    const QPointF tip = along(end, deg, 4.5);
    c.polygon({along(end, deg + 90, 1.6), tip, along(end, deg - 90, 1.6)}, l.metal);
    c.line(px(end).x(), px(end).y(), px(tip).x(), px(tip).y(), l.metal.light);
}

// The length is counted from the hand to the tip, of which the first 1.5 lies below the guard. The
// guard is painted after the blade so that it crosses it.
void sword(Canvas& c, QPointF hand, double deg, double length, const Look& l, bool broad) {
    const QPointF tip = along(hand, deg, length);
    const QPointF guard = along(hand, deg, 1.5);
    c.capsule(guard, tip, broad ? 1.1 : 0.6, l.metal);
    const QPoint g1 = px(along(guard, deg + 90, 2.2)), g2 = px(along(guard, deg - 90, 2.2));
    c.line(g1.x(), g1.y(), g2.x(), g2.y(), l.metal.shadow);
    const QPoint p = px(along(hand, deg + 180, 1.5));
    c.plot(p.x(), p.y(), l.metal.shadow);
}

void axe(Canvas& c, QPointF hand, double deg, double length, const Look& l, bool doubleBit) {
    const QPointF end = along(hand, deg, length);
    c.capsule(along(hand, deg + 180, 2), end, 0.6, l.wood);
    const QPointF blade = along(end, deg + 180, 2.5);
    const double sides[] = {-90, 90};
    for (double side : sides) {
        // A single blade sits on the side of deg - 90, which is the right when the haft points
        // straight up.
        if (!doubleBit && side > 0)
            continue;
        const QPointF out = along(blade, deg + side, 4.5);
        // The blade flares from 3 pixels at the haft to 6.4 at its edge.
        c.polygon({along(blade, deg, 1.5), along(out, deg, 3.2), along(out, deg + 180, 3.2),
                   along(blade, deg + 180, 1.5)},
                  l.metal);
    }
}

void warhammer(Canvas& c, QPointF hand, double deg, double length, const Look& l, double size) {
    const QPointF end = along(hand, deg, length);
    c.capsule(along(hand, deg + 180, 2), end, 0.6, l.wood);
    // Only the head scales with size: it is 7 * size across and 4.4 * size deep, centred on the
    // end of the haft, so it reaches 2.2 * size past the given length.
    const QPointF a = along(end, deg - 90, 3.5 * size), b = along(end, deg + 90, 3.5 * size);
    c.polygon({along(a, deg, 2.2 * size), along(b, deg, 2.2 * size), along(b, deg + 180, 2.2 * size),
               along(a, deg + 180, 2.2 * size)},
              l.metal);
}

void club(Canvas& c, QPointF hand, double deg, double length, const Ramp& wood, bool spiked) {
    const int steps = 6;
    // Seven overlapping discs grow from radius 0.9 behind the hand to 2.8 at the far end.
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        c.ellipse(along(hand, deg, -1.5 + length * t).x(), along(hand, deg, -1.5 + length * t).y(),
                  0.9 + 1.9 * t, 0.9 + 1.9 * t, wood);
    }
    if (spiked) {
        const Ramp iron{rgb(230, 230, 236), rgb(170, 172, 180), rgb(100, 100, 110)};
        for (double a : {-60.0, 0.0, 60.0, 120.0}) {
            // At 3.4 from a centre near the thick end the spikes clear the last disc.
            const QPoint s = px(along(along(hand, deg, length - 1), deg + a, 3.4));
            c.plot(s.x(), s.y(), iron.light);
        }
    }
}

// There is no angle here: the pole is upright, with the blade to the right and the hook to the
// left.
void halberd(Canvas& c, QPointF hand, double below, double above, const Look& l) {
    const QPointF top = {hand.x(), hand.y() - above};
    shaft(c, {hand.x(), hand.y() + below}, top, l.wood);
    c.polygon({{top.x() + 0.5, top.y() + 2},
               {top.x() + 5, top.y() + 0.5},
               {top.x() + 5.5, top.y() + 5},
               {top.x() + 0.5, top.y() + 6}},
              l.metal);
    c.polygon({{top.x() + 0.5, top.y() + 3}, {top.x() - 2.5, top.y() + 2}, {top.x() + 0.5, top.y() + 4.5}},
              l.metal);
    c.polygon({{top.x() - 0.5, top.y()}, {top.x() + 0.5, top.y() - 4}, {top.x() + 1.5, top.y()}}, l.metal);
}

void pitchfork(Canvas& c, QPointF hand, double below, double above, const Look& l) {
    const QPointF top = {hand.x(), hand.y() - above};
    shaft(c, {hand.x(), hand.y() + below}, top, l.wood);
    // The pixel is fixed once and the prongs are counted from it, so the gaps between them stay
    // one pixel wide.
    const QPoint t = px(top);
    c.hline(t.x() - 2, t.x() + 2, t.y(), l.metal.shadow);
    for (int dx : {-2, 0, 2}) c.vline(t.x() + dx, t.y() - 4, t.y(), l.metal.light);
}

void pick(Canvas& c, QPointF hand, double deg, double length, const Look& l) {
    const QPointF end = along(hand, deg, length);
    c.capsule(along(hand, deg + 180, 2), end, 0.6, l.wood);
    // Both tips lie 1.5 back towards the hand, which gives the head its curve.
    const QPointF a = along(along(end, deg - 90, 4.5), deg + 180, 1.5),
                  b = along(along(end, deg + 90, 4.5), deg + 180, 1.5);
    c.capsule(end, a, 0.8, l.metal);
    c.capsule(end, b, 0.8, l.metal);
}

void staff(Canvas& c, QPointF hand, double below, double above, const Ramp& wood, const Ramp& top,
           bool skull) {
    const QPointF end = {hand.x(), hand.y() - above};
    c.capsule({hand.x(), hand.y() + below}, end, 0.6, wood);
    if (skull) {
        c.ellipse(end.x(), end.y() - 2, 2.6, 2.4, top);
        c.plot(static_cast<int>(end.x()) - 1, static_cast<int>(end.y() - 2), rgb(20, 10, 10));
        c.plot(static_cast<int>(end.x()) + 1, static_cast<int>(end.y() - 2), rgb(20, 10, 10));
    } else {
        c.ellipse(end.x(), end.y() - 2, 2.4, 2.4, top);
    }
}

void bow(Canvas& c, QPointF grip, double half, const Ramp& wood, QRgb string, QPointF pull, bool drawn) {
    // This local name hides the function bend within the bow. The limbs follow a parabola: for
    // half = 10 the middle is 2.7 to the right of the grip and the ends 1.8 to the left.
    const double bend = half * 0.45;
    QPointF prev;
    for (int i = 0; i <= 16; ++i) {
        const double t = -1.0 + i / 8.0;
        const QPointF p(grip.x() + bend * (1 - t * t) - bend * 0.4, grip.y() + t * half);
        // The first point has no predecessor to join to. The wood is thicker near the grip.
        if (i > 0)
            c.capsule(prev, p, std::abs(t) < 0.5 ? 0.9 : 0.6, wood);
        prev = p;
    }
    const QPointF topEnd(grip.x() - bend * 0.4, grip.y() - half),
        bottomEnd(grip.x() - bend * 0.4, grip.y() + half);
    // An undrawn bow ignores pull and takes a point between the ends, so the two lines form one
    // straight string.
    const QPoint a = px(topEnd), b = px(bottomEnd), m = px(drawn ? pull : QPointF(topEnd.x(), grip.y()));
    c.line(a.x(), a.y(), m.x(), m.y(), string);
    c.line(m.x(), m.y(), b.x(), b.y(), string);
    if (drawn) {
        const QPoint head = px({grip.x() + bend + 3, grip.y()});
        // The arrow flies level, on the row halfway between the pulling hand and the grip: rows 20
        // and 23 give 21, as the division drops the half.
        c.line(m.x(), m.y(), head.x(), m.y() + (head.y() - m.y()) / 2, wood.shadow);
        c.plot(head.x(), m.y() + (head.y() - m.y()) / 2, rgb(230, 230, 235));
        c.plot(head.x() + 1, m.y() + (head.y() - m.y()) / 2, rgb(230, 230, 235));
    }
}

void crossbow(Canvas& c, QPointF hand, const Look& l) {
    c.capsule({hand.x() - 3, hand.y() + 1}, {hand.x() + 8, hand.y() - 1}, 0.9, l.wood);
    const QPointF front(hand.x() + 7, hand.y() - 1);
    c.capsule({front.x() - 1.5, front.y() - 5}, {front.x() + 0.5, front.y()}, 0.7, l.metal);
    c.capsule({front.x() + 0.5, front.y()}, {front.x() - 1.5, front.y() + 5}, 0.7, l.metal);
    // Both halves of the string run back to a point over the stock, so the bow is shown spanned.
    c.line(static_cast<int>(front.x() - 2), static_cast<int>(front.y() - 5), static_cast<int>(hand.x() + 2),
           static_cast<int>(hand.y()), rgb(220, 220, 210));
    c.line(static_cast<int>(front.x() - 2), static_cast<int>(front.y() + 5), static_cast<int>(hand.x() + 2),
           static_cast<int>(hand.y()), rgb(220, 220, 210));
}

void roundShield(Canvas& c, QPointF centre, double r, const Ramp& face, const Ramp& rim, QRgb boss) {
    c.ellipse(centre.x(), centre.y(), r, r, rim);
    // The face leaves 1.1 pixels of rim, so r has to be larger than that. The boss never shrinks
    // below a radius of 1.
    c.ellipse(centre.x(), centre.y(), r - 1.1, r - 1.1, face);
    c.ellipse(centre.x(), centre.y(), std::max(1.0, r * 0.28), std::max(1.0, r * 0.28), boss);
}

// t is the upper left corner. The sides are straight for half the height and then meet in a point
// at the bottom.
void kiteShield(Canvas& c, QPointF t, double w, double h, const Ramp& face, QRgb sign) {
    c.polygon({{t.x(), t.y()},
               {t.x() + w, t.y()},
               {t.x() + w, t.y() + h * 0.5},
               {t.x() + w / 2, t.y() + h},
               {t.x(), t.y() + h * 0.5}},
              face);
    const int cx = static_cast<int>(t.x() + w / 2);
    c.vline(cx, static_cast<int>(t.y() + 1.5), static_cast<int>(t.y() + h * 0.75), sign);
    c.hline(static_cast<int>(t.x() + 1.5), static_cast<int>(t.x() + w - 1.5),
            static_cast<int>(t.y() + h * 0.32), sign);
}

void towerShield(Canvas& c, QPointF tl, double w, double h, const Ramp& face, const Ramp& rim, QRgb sign) {
    // The whole area is filled with rim colour and the face inset by one pixel, which leaves the
    // frame.
    c.rect(static_cast<int>(tl.x()), static_cast<int>(tl.y()), static_cast<int>(w), static_cast<int>(h),
           rim.base);
    c.polygon({{tl.x() + 1, tl.y() + 1},
               {tl.x() + w - 1, tl.y() + 1},
               {tl.x() + w - 1, tl.y() + h - 1},
               {tl.x() + 1, tl.y() + h - 1}},
              face);
    c.vline(static_cast<int>(tl.x()), static_cast<int>(tl.y()), static_cast<int>(tl.y() + h - 1), rim.light);
    const int cx = static_cast<int>(tl.x() + w / 2), cy = static_cast<int>(tl.y() + h * 0.4);
    c.rect(cx - 1, cy - 2, 2, 5, sign);
    c.rect(cx - 2, cy - 1, 4, 2, sign);
}

void banner(Canvas& c, QPointF hand, QPointF top, double w, double h, const Ramp& cloth, QRgb sign,
            const Ramp& pole) {
    c.capsule({hand.x(), hand.y() + 3}, top, 0.6, pole);
    const double x0 = top.x() + 1, y0 = top.y() + 1;
    // The middle of the free edge is drawn in by 2 pixels to make the swallowtail.
    c.polygon({{x0, y0}, {x0 + w, y0 + 1}, {x0 + w - 2, y0 + h * 0.5 + 0.5}, {x0 + w, y0 + h}, {x0, y0 + h}},
              cloth);
    // The sign scales with the cloth but stays at least 2 by 2 pixels.
    c.rect(static_cast<int>(x0 + w * 0.35), static_cast<int>(y0 + h * 0.3),
           std::max(2, static_cast<int>(w * 0.3)), std::max(2, static_cast<int>(h * 0.35)), sign);
    c.ellipse(top.x() + 0.5, top.y(), 1.2, 1.2, Gold);
}

void rock(Canvas& c, QPointF centre, double rx, double ry, const Ramp& stone) {
    c.ellipse(centre.x(), centre.y(), rx, ry, stone);
    c.plot(static_cast<int>(centre.x() + rx * 0.2), static_cast<int>(centre.y() + ry * 0.1), stone.shadow);
    c.plot(static_cast<int>(centre.x() + rx * 0.3), static_cast<int>(centre.y() + ry * 0.3), stone.shadow);
}

}  // namespace vrk::picgen
