// The terrain tiles, 60 x 50: grassland, forest, mountain, black, their dark variants and the unknown land.
#include "Canvas.h"
#include "Picture.h"
#include "Random.h"

#include <cmath>

namespace vrk::picgen {

namespace {

constexpr int W = 60, H = 50;
const QRgb Mask = rgb(192, 192, 192);

Canvas grassland(std::uint64_t seed) {
    Canvas c(W, H, rgb(86, 138, 46));
    Random rnd(seed);
    const QRgb speckle[] = {rgb(118, 126, 44), rgb(58, 106, 34), rgb(124, 166, 66),
                            rgb(148, 152, 64), rgb(70, 120, 40), rgb(100, 150, 52)};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int r = rnd.below(100);
            if (r < 34)
                c.plot(x, y, speckle[rnd.below(6)]);
        }
    // Tufts: short upright strokes with a lit tip.
    for (int i = 0; i < 40; ++i) {
        const int x = rnd.below(W), y = rnd.between(1, H - 1);
        c.plot(x, y, rgb(52, 96, 30));
        c.plot(x, y - 1, rgb(132, 172, 70));
    }
    return c;
}

Canvas forest() {
    Canvas c = grassland(22);
    Random rnd(23);
    const Ramp leaf{rgb(92, 156, 52), rgb(46, 110, 34), rgb(26, 72, 24)};
    const QRgb deep = rgb(18, 50, 18);
    const QRgb bark = rgb(98, 66, 34), barkDark = rgb(66, 42, 22);
    // Rows of trees from the back to the front, so that each row hides the trunks of the row behind.
    for (int row = 0; row < 6; ++row) {
        const double y = 4 + row * 8.4;
        const double shift = (row % 2) * 5.0;
        for (double x = -2 + shift; x < W + 4; x += 10) {
            const double cx = x + rnd.between(-2, 2), cy = y + rnd.between(-1, 1);
            const double r = 5.2 + rnd.below(3) * 0.5;
            c.rect(static_cast<int>(cx) - 1, static_cast<int>(cy + r - 2), 3, 5, bark);
            c.vline(static_cast<int>(cx) + 1, static_cast<int>(cy + r - 2), static_cast<int>(cy + r + 2),
                    barkDark);
            c.ellipse(cx + 0.8, cy + 0.8, r, r * 0.9, deep);
            c.ellipse(cx, cy, r, r * 0.88, leaf);
            for (int k = 0; k < 5; ++k)
                c.plot(static_cast<int>(cx) + rnd.between(-3, 3), static_cast<int>(cy) + rnd.between(-3, 3),
                       k % 2 ? leaf.light : deep);
        }
    }
    // The bottom strip shows the trunks of the front row standing on the grass.
    const int trunkX[] = {3, 13, 24, 35, 46, 56};
    for (int x : trunkX) {
        c.rect(x, 45, 3, 5, bark);
        c.vline(x + 2, 45, 49, barkDark);
    }
    // Four pixels of the mask colour between the two trunks of the lower left: the ground seen through.
    c.plot(7, 47, Mask);
    c.plot(8, 47, Mask);
    c.plot(7, 48, Mask);
    c.plot(8, 48, Mask);
    return c;
}

Canvas mountain() {
    Canvas c = grassland(33);
    const std::vector<QPointF> massif = {{1, 47}, {9, 30},  {15, 23}, {22, 6},  {27, 13}, {31, 10},
                                         {38, 4}, {45, 15}, {50, 21}, {55, 31}, {59, 47}};
    const QRgb rock = rgb(138, 134, 126), lit = rgb(176, 172, 164), shade = rgb(94, 90, 86);
    const QRgb crack = rgb(66, 64, 62);
    c.polygon(massif, rock);
    // Faces turned to the light on the left of each peak, shadowed faces on the right.
    c.polygon({{9, 30}, {15, 23}, {22, 6}, {20, 24}, {13, 38}, {5, 42}}, lit);
    c.polygon({{31, 10}, {38, 4}, {35, 18}, {30, 30}, {26, 24}}, lit);
    c.polygon({{22, 6}, {27, 13}, {26, 30}, {21, 40}, {23, 24}}, shade);
    c.polygon({{38, 4}, {45, 15}, {50, 21}, {55, 31}, {59, 47}, {46, 47}, {42, 32}, {39, 18}}, shade);
    Random rnd(34);
    for (int i = 0; i < 70; ++i) {
        const int x = rnd.between(4, 56), y = rnd.between(8, 46);
        if (insidePolygon(massif, x + 0.5, y + 0.5))
            c.plot(x, y, i % 3 ? crack : lit);
    }
    c.line(22, 6, 21, 22, crack);
    c.line(38, 4, 40, 20, crack);
    c.line(40, 20, 44, 34, crack);
    c.line(21, 22, 17, 34, crack);
    // Grass and boulders at its foot.
    c.ellipse(8, 46, 5, 2.5, shade);
    c.ellipse(50, 47, 6, 2.5, shade);
    // 38 snow specks in the mask colour around the summits, all in the upper half.
    const int specks[38][2] = {{22, 7},  {21, 8},  {23, 8},  {22, 9},  {20, 10}, {24, 10}, {21, 11}, {23, 12},
                               {19, 13}, {25, 13}, {20, 15}, {22, 14}, {18, 17}, {24, 16}, {38, 5},  {37, 6},
                               {39, 6},  {38, 7},  {36, 8},  {40, 8},  {37, 9},  {39, 10}, {35, 11}, {41, 11},
                               {38, 12}, {34, 14}, {42, 14}, {36, 15}, {40, 16}, {31, 11}, {30, 12}, {32, 13},
                               {29, 14}, {44, 17}, {46, 19}, {17, 20}, {33, 17}, {43, 21}};
    for (const auto& s : specks) c.plot(s[0], s[1], Mask);
    return c;
}

Canvas darkened(const Canvas& light) {
    Canvas c = light;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) c.plot(x, y, scaled(light.at(x, y), 0.3));
    return c;
}

Canvas unknownLand() {
    Canvas c(W, H, rgb(0, 0, 0));
    Random rnd(88);
    const QRgb greys[] = {rgb(128, 128, 128), rgb(96, 96, 96), rgb(64, 64, 64)};
    // Streaks running from the lower left to the upper right, of uneven length and shade.
    for (int start = -H; start < W; start += 5) {
        int x = start + rnd.below(2);
        const QRgb g = greys[rnd.below(3)];
        for (int y = H - 1; y >= 0; --y, ++x)
            if (rnd.below(100) < 80)
                c.plot(x, y, g);
    }
    return c;
}

}  // namespace

Pictures terrainPictures() {
    const Canvas grass = grassland(11), trees = forest(), rocks = mountain();
    Pictures p;
    auto add = [&](int i, const Canvas& c, Storage s) {
        p.push_back({QStringLiteral("terralist/%1.png").arg(i), c.image(), s});
    };
    add(1, grass, Storage::Palette256);
    add(2, trees, Storage::Palette256);
    add(3, rocks, Storage::Palette256);
    add(4, Canvas(W, H, rgb(0, 0, 0)), Storage::Palette256);
    add(5, darkened(grass), Storage::Palette256);
    add(6, darkened(trees), Storage::Palette256);
    add(7, darkened(rocks), Storage::Palette256);
    add(8, unknownLand(), Storage::Palette16);
    return p;
}

}  // namespace vrk::picgen
