// The movement arrows and pointing hands (Imagebar) and the battle bombs (ImgBombe), 32 x 32 icons.
#include "Markers.h"
#include "Canvas.h"
#include "Picture.h"

namespace vrk::picgen {

namespace {

constexpr int S = 32;
const QRgb Ink = rgb(0, 0, 0);

// Lit from the upper left whichever way the shape points: the edge pixels facing the light turn white,
// those facing away dark blue.
Canvas relief(const Canvas& shape) {
    Canvas c(S, S);
    const QRgb body = rgb(0, 64, 255), lit = rgb(255, 255, 255), dark = rgb(0, 0, 128),
               inner = rgb(96, 160, 255);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            if (!shape.opaque(x, y))
                continue;
            const bool litEdge =
                !shape.opaque(x - 1, y) || !shape.opaque(x, y - 1) || !shape.opaque(x - 1, y - 1);
            const bool darkEdge =
                !shape.opaque(x + 1, y) || !shape.opaque(x, y + 1) || !shape.opaque(x + 1, y + 1);
            const bool second = !shape.opaque(x - 2, y) || !shape.opaque(x, y - 2);
            c.plot(x, y, litEdge && !darkEdge ? lit : darkEdge ? dark : second ? inner : body);
        }
    c.outline(rgb(0, 0, 40));
    return c;
}

Canvas arrowRight() {
    Canvas shape(S, S);
    shape.rect(3, 12, 15, 8, Ink);
    shape.polygon({{15, 4}, {29.5, 16}, {15, 28}}, Ink);
    return shape;
}

}  // namespace

Canvas pointingHandUp() {
    Canvas c(S, S);
    const QRgb glove = rgb(255, 255, 255), crease = rgb(128, 128, 128);
    // Fingers first, then the palm over their roots, then the thumb.
    c.capsule({12.5, 4}, {12.5, 16}, 2.0, glove);
    c.capsule({16.5, 12}, {16.5, 18}, 2.0, glove);
    c.capsule({20.5, 13}, {20.5, 19}, 2.0, glove);
    c.capsule({24, 15}, {24, 20}, 1.9, glove);
    c.polygon({{10.5, 15}, {26, 17}, {26, 24}, {22.5, 28.5}, {13, 28.5}, {10.5, 25}}, glove);
    c.capsule({6.5, 19}, {11, 24}, 2.0, glove);
    c.rect(13, 28, 10, 3, rgb(40, 80, 200));
    c.outline(Ink);
    c.vline(14, 17, 20, crease);
    c.vline(18, 18, 21, crease);
    c.vline(22, 19, 22, crease);
    return c;
}

Pictures markerPictures() {
    Pictures p;
    const Canvas right = arrowRight();
    // Up, right, down, left: the shape is turned, the relief is lit afresh.
    const int arrowTurns[] = {3, 0, 1, 2};
    for (int i = 0; i < 4; ++i)
        p.push_back({QStringLiteral("Imagebar/%1.png").arg(i + 1),
                     relief(right.rotated(arrowTurns[i])).image(), Storage::Palette16});
    const Canvas up = pointingHandUp();
    for (int i = 0; i < 4; ++i)
        p.push_back(
            {QStringLiteral("Imagebar/%1.png").arg(i + 5), up.rotated(i).image(), Storage::Palette16});

    const Ramp colours[] = {{rgb(120, 255, 120), rgb(0, 190, 0), rgb(0, 100, 0)},
                            {rgb(255, 255, 160), rgb(240, 220, 0), rgb(160, 130, 0)},
                            {rgb(255, 130, 120), rgb(230, 0, 0), rgb(130, 0, 0)}};
    for (int i = 0; i < 3; ++i) {
        Canvas c(S, S);
        const Ramp& m = colours[i];
        c.ellipse(14.5, 19.5, 10.5, 10.5, m);
        c.ellipse(10.5, 15, 2.2, 2.2, rgb(255, 255, 255));
        c.rect(18, 7, 5, 4, rgb(96, 96, 96));
        c.hline(18, 22, 7, rgb(160, 160, 160));
        c.outline(Ink);
        // The fuse and its flame.
        c.line(21, 6, 23, 4, rgb(120, 80, 40));
        c.line(23, 4, 25, 3, rgb(120, 80, 40));
        const QRgb flame = rgb(255, 140, 0), core = rgb(255, 255, 0);
        c.rect(25, 0, 3, 5, flame);
        c.rect(24, 1, 5, 3, flame);
        c.plot(26, 2, core);
        c.plot(26, 1, core);
        c.plot(30, 0, core);
        c.plot(30, 4, core);
        c.plot(22, 0, core);
        p.push_back({QStringLiteral("ImgBombe/%1.png").arg(i + 1), c.image(), Storage::Palette16});
    }
    return p;
}

Pictures captionButtonPictures() {
    Pictures p;
    for (int i = 1; i <= 3; ++i) {
        // A raised button face; its grey is not the mask colour, so it shows whole wherever it is drawn.
        Canvas c(16, 14, rgb(212, 208, 200));
        c.hline(0, 15, 0, rgb(255, 255, 255));
        c.vline(0, 0, 13, rgb(255, 255, 255));
        c.hline(1, 14, 12, rgb(128, 128, 128));
        c.vline(14, 1, 12, rgb(128, 128, 128));
        c.hline(0, 15, 13, rgb(64, 64, 64));
        c.vline(15, 0, 13, rgb(64, 64, 64));
        const QRgb glyph = rgb(0, 0, 0);
        if (i == 1) {
            c.rect(4, 9, 6, 2, glyph);
        } else if (i == 2) {
            c.frame(3, 2, 9, 9, glyph);
            c.hline(3, 11, 3, glyph);
        } else {
            for (int k = 0; k < 7; ++k) {
                c.rect(4 + k, 3 + k, 2, 1, glyph);
                c.rect(10 - k, 3 + k, 2, 1, glyph);
            }
        }
        p.push_back({QStringLiteral("imgBottoni/%1.png").arg(i), c.image(), Storage::Rgb24});
    }
    return p;
}

}  // namespace vrk::picgen
