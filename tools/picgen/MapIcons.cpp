// The city, mine and marker icons of the map, 32 x 32 with their own transparency.
#include "Canvas.h"
#include "Picture.h"

namespace vrk::picgen {

namespace {

// Draws the ten map icons from flat rectangles, polygons and ellipses on square canvases and
// returns them as numbered pictures. Small helpers paint houses, towers and flags at a given
// corner, and the icon functions stack these from back to front, because a later shape replaces
// the pixels beneath it. Nine of the icons finish with one outline call, which needs the complete
// silhouette.
constexpr int S = 32;
const QRgb Ink = rgb(36, 26, 18);
const Ramp Wall{rgb(240, 226, 188), rgb(212, 190, 146), rgb(160, 136, 98)};
const Ramp Roof{rgb(220, 84, 52), rgb(176, 50, 32), rgb(116, 30, 20)};
const Ramp Wood{rgb(176, 124, 64), rgb(134, 88, 44), rgb(88, 56, 28)};
const Ramp Stone{rgb(196, 196, 188), rgb(150, 150, 146), rgb(102, 102, 100)};
const QRgb Door = rgb(70, 44, 24);

// A house: walls with a door and a window under a gabled roof; x, y is the top-left of the walls.
void house(Canvas& c, int x, int y, int w, int h) {
    c.rect(x, y, w, h, Wall.base);
    c.vline(x + w - 1, y, y + h - 1, Wall.shadow);
    c.hline(x, x + w - 1, y, Wall.light);
    c.rect(x + 1, y + h - 4, 2, 4, Door);
    // The door takes columns x + 1 and x + 2. At w = 7 the window starts at x + 3, just clear of
    // it; at w = 6 it would start at x + 2, in a door column.
    if (w >= 7)
        c.rect(x + w - 4, y + 2, 2, 2, Door);
    const double mid = x + w / 2.0;
    c.polygon({{x - 1.0, y + 0.0}, {mid, y - h * 0.8}, {x + w + 1.0, y + 0.0}}, Roof);
    // The eaves go on last, one pixel past the walls on both sides, and replace the top row of the
    // wall.
    c.hline(x - 1, x + w, y, Roof.shadow);
}

void flag(Canvas& c, int x, int y, QRgb cloth) {
    c.vline(x, y, y + 6, Ink);
    c.rect(x + 1, y, 4, 3, cloth);
}

// A round tower with a pointed roof and a flag: x is its left edge, y the top of its walls.
void tower(Canvas& c, int x, int y, int w, int h, const Ramp& walls, const Ramp& roof, QRgb cloth) {
    c.rect(x, y, w, h, walls.base);
    c.vline(x, y, y + h - 1, walls.light);
    c.vline(x + w - 1, y, y + h - 1, walls.shadow);
    c.rect(x + w / 2 - 1, y + 3, 2, 3, Ink);
    c.polygon({{x - 1.0, y + 0.5}, {x + w / 2.0, y - 7.0}, {x + w + 1.0, y + 0.5}}, roof);
    // The roof's tip is at y - 7 and the pole covers y - 12 to y - 6, so its foot sinks into the
    // roof and leaves no gap.
    flag(c, x + w / 2, y - 12, cloth);
}

// A square tower with battlements.
void keepTower(Canvas& c, int x, int y, int w, int h, QRgb cloth) {
    c.rect(x, y, w, h, Stone.base);
    c.vline(x, y, y + h - 1, Stone.light);
    c.vline(x + w - 1, y, y + h - 1, Stone.shadow);
    for (int i = x; i < x + w; i += 2) c.rect(i, y - 2, 1, 2, Stone.base);
    c.rect(x + w / 2 - 1, y + 3, 2, 3, Ink);
    flag(c, x + w / 2, y - 9, cloth);
}

Canvas village() {
    Canvas c(S, S);
    house(c, 3, 14, 9, 7);
    house(c, 17, 10, 10, 8);
    house(c, 10, 22, 10, 7);
    // Only transparent pixels take the ink, so the overlapping houses get one line around their
    // joint shape and none where they meet.
    c.outline(Ink);
    return c;
}

Canvas town() {
    Canvas c(S, S);
    house(c, 4, 10, 9, 8);
    house(c, 18, 7, 9, 9);
    tower(c, 13, 6, 5, 10, Wall, Roof, rgb(250, 230, 40));
    // The palisade: pointed stakes with a gate in the middle.
    for (int x = 1; x < 31; x += 3) {
        c.polygon({{x + 0.0, 19}, {x + 1.5, 16}, {x + 3.0, 19}, {x + 3.0, 29}, {x + 0.0, 29}}, Wood);
        c.vline(x + 2, 19, 28, Wood.shadow);
    }
    // The rails cross the finished stakes, and the gate follows them: it starts at row 22, so it
    // cuts the lower rail at 26 while the upper one at 21 runs on above it.
    c.hline(1, 30, 21, Wood.shadow);
    c.hline(1, 30, 26, Wood.shadow);
    c.rect(13, 22, 6, 7, Door);
    c.outline(Ink);
    return c;
}

Canvas walledCity() {
    Canvas c(S, S);
    house(c, 9, 10, 7, 6);
    house(c, 16, 8, 8, 8);
    const Ramp pale{rgb(236, 228, 204), rgb(200, 190, 162), rgb(150, 140, 116)};
    // The houses end at row 15, directly above this wall, and the battlements in rows 14 and 15
    // then stand in front of them.
    c.rect(2, 16, 28, 13, pale.base);
    c.hline(2, 29, 16, pale.light);
    for (int x = 2; x < 30; x += 3) c.rect(x, 14, 2, 2, pale.base);
    for (int y = 19; y < 29; y += 3) c.hline(2, 29, y, pale.shadow);
    c.ellipse(16, 24, 3, 4, Door);
    c.rect(13, 24, 6, 5, Door);
    // The towers come after the wall to cover its ends, including the last battlement, which
    // reaches column 30, one past the wall.
    tower(c, 0, 12, 6, 17, pale, Roof, rgb(40, 80, 240));
    tower(c, 26, 12, 6, 17, pale, Roof, rgb(40, 80, 240));
    c.outline(Ink);
    return c;
}

Canvas castle() {
    Canvas c(S, S);
    keepTower(c, 11, 8, 10, 21, rgb(230, 30, 30));
    // The curtain wall hides the keep from row 18 down, which puts the keep behind it; the corner
    // towers and the gate then go in front.
    c.rect(3, 18, 26, 11, Stone.base);
    c.hline(3, 28, 18, Stone.light);
    for (int x = 3; x < 29; x += 2) c.rect(x, 16, 1, 2, Stone.base);
    for (int y = 21; y < 29; y += 3) c.hline(3, 28, y, Stone.shadow);
    keepTower(c, 1, 13, 6, 16, rgb(240, 220, 30));
    keepTower(c, 25, 13, 6, 16, rgb(240, 220, 30));
    c.ellipse(16, 24, 3, 3, Ink);
    c.rect(13, 24, 6, 5, Ink);
    c.outline(Ink);
    return c;
}

// A mine: an arched entrance on a mound of grey ground, with ore heaped before it.
Canvas mine(const Ramp& arch, const Ramp& ore) {
    Canvas c(S, S);
    const Ramp ground{rgb(176, 176, 172), rgb(136, 136, 132), rgb(96, 96, 94)};
    c.ellipse(16, 24, 15, 7, ground);
    c.ellipse(16, 16, 10, 10, arch);
    c.ellipse(16, 17, 6, 7, rgb(16, 12, 10));
    // This paints out the round lower halves of both ellipses. The next three calls rebuild them
    // with straight sides: pillars in columns 6 to 9 and 22 to 25, and the dark opening between
    // them, matching the ellipses' radii of 10 and 6 around x = 16.
    c.rect(6, 17, 20, 8, ground.base);
    c.rect(6, 17, 4, 8, arch.base);
    c.rect(22, 17, 4, 8, arch.shadow);
    c.rect(10, 17, 12, 7, rgb(16, 12, 10));
    c.hline(6, 25, 24, ground.shadow);
    // Each row is centre x, centre y and radius. The two lumps at y = 28 come last so that they
    // lie in front.
    const double lumps[][3] = {{11, 26, 3}, {16, 25, 3.5}, {21, 26, 3}, {14, 28, 2.5}, {19, 28, 2.5}};
    for (const auto& l : lumps) c.ellipse(l[0], l[1], l[2], l[2] * 0.8, ore);
    c.outline(Ink);
    return c;
}

Canvas pennant() {
    Canvas c(S, S);
    const Ramp staff{rgb(240, 70, 60), rgb(200, 30, 24), rgb(130, 16, 12)};
    const Ramp cloth{rgb(255, 250, 150), rgb(250, 220, 30), rgb(190, 150, 10)};
    c.polygon({{6, 3}, {18, 6.5}, {6, 11}}, cloth);
    c.capsule({4.5, 2}, {4.5, 25}, 1.2, staff);
    c.ellipse(4.5, 2, 1.8, 1.8, cloth);
    c.outline(Ink);
    return c;
}

Canvas frameMarker() {
    Canvas c(S, S);
    c.rect(9, 10, 14, 12, rgb(0, 255, 255));
    c.rect(11, 12, 10, 8, rgb(255, 0, 0));
    c.rect(14, 15, 4, 2, rgb(255, 255, 255));
    return c;
}

}  // namespace

Pictures mapIconPictures() {
    const Ramp darkRed{rgb(170, 30, 30), rgb(128, 0, 0), rgb(80, 0, 0)};
    const Ramp rust{rgb(190, 96, 60), rgb(140, 60, 36), rgb(90, 36, 22)};
    const Ramp grey{rgb(200, 200, 200), rgb(150, 150, 150), rgb(100, 100, 100)};
    const Ramp coal{rgb(96, 96, 104), rgb(58, 58, 64), rgb(30, 30, 34)};
    const Ramp yellow{rgb(255, 255, 140), rgb(240, 220, 0), rgb(170, 140, 0)};
    const Canvas flagMarker = pennant();
    const Canvas pictures[] = {village(),           town(),           walledCity(),         castle(),
                               mine(darkRed, rust), mine(grey, coal), mine(yellow, yellow), flagMarker,
                               flagMarker,          frameMarker()};
    Pictures p;
    // The position in the array sets the file number, so reordering the array renames the icons.
    // The bound must match the array's length. Palette16 leaves room for fifteen colours besides
    // transparent; the town needs at most twelve.
    for (int i = 0; i < 10; ++i)
        p.push_back(
            {QStringLiteral("cityiconlist/%1.png").arg(i + 1), pictures[i].image(), Storage::Palette16});
    return p;
}

}  // namespace vrk::picgen
