// The splash background, 333 x 361: a battle at dusk below a burning castle, painted in strokes.
#include "Picture.h"
#include "Random.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace vrk::picgen {

namespace {

// Paints the splash scene from back to front with one QPainter: sky, ridges and castle, smoke,
// then the two armies. A last pass breaks the finished picture up into short brush dabs. One
// seeded random stream runs through all the steps after the sky, so adding, removing or moving a
// single draw changes everything painted after it. The figure helpers take the ground point under
// the figure and a scale, and they leave the painter without a pen, which later shapes rely on.
constexpr int W = 333, H = 361;

void sky(QPainter& p) {
    QLinearGradient g(0, 0, 0, 190);
    g.setColorAt(0.0, QColor(14, 14, 40));
    g.setColorAt(0.45, QColor(52, 28, 70));
    g.setColorAt(0.8, QColor(170, 62, 40));
    g.setColorAt(1.0, QColor(236, 140, 60));
    p.fillRect(0, 0, W, 190, g);
    QRadialGradient sun(250, 176, 70);
    sun.setColorAt(0.0, QColor(255, 230, 150, 230));
    sun.setColorAt(0.25, QColor(255, 170, 80, 150));
    sun.setColorAt(1.0, QColor(255, 120, 40, 0));
    // The last colour stop is fully transparent and also applies beyond the radius of 70, so the
    // rectangle shows no edge against the sky.
    p.fillRect(150, 90, 183, 150, sun);
}

// Builds a filled outline from the bottom left corner, along a jagged crest and down to the bottom
// right. Crest points lie between base - amplitude and base, one random number each; step must be
// positive.
QPainterPath ridge(Random& rnd, double base, double amplitude, double step) {
    QPainterPath path(QPointF(0, H));
    // Running on to W + step puts the last crest point at or past the right edge. With a step of
    // 18 it lands on 342; stopping at W would end at 324 and leave a slanting gap.
    for (double x = 0; x <= W + step; x += step) path.lineTo(x, base - amplitude * rnd.unit());
    path.lineTo(W, H);
    path.closeSubpath();
    return path;
}

// Both ridges are filled down to the bottom of the image, so they also cover the black below the
// sky, which ends at y = 190.
void land(QPainter& p, Random& rnd) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 36, 66));
    p.drawPath(ridge(rnd, 168, 34, 18));
    p.setBrush(QColor(44, 26, 44));
    p.drawPath(ridge(rnd, 196, 22, 12));
    // The castle on its hill at the left, black against the sky, with fire in its windows.
    p.setBrush(QColor(22, 16, 24));
    QPainterPath hill(QPointF(-10, 260));
    hill.cubicTo(20, 190, 120, 180, 170, 250);
    hill.lineTo(-10, 260);
    p.drawPath(hill);
    p.drawRect(28, 150, 70, 80);
    p.drawRect(20, 124, 18, 106);
    p.drawRect(88, 132, 16, 98);
    p.drawRect(52, 110, 22, 50);
    // One loop sets the battlements of three roofs, each 5 above its wall top: 119 for the left
    // tower at 124, 127 for the right one at 132, and 145 for the hall at 150. Those that fall
    // inside a tower vanish, as the colour is the same.
    for (int x = 20; x < 104; x += 6) p.drawRect(x, x < 38 || x >= 88 ? (x < 38 ? 119 : 127) : 145, 4, 6);
    p.drawPolygon(QPolygonF({QPointF(50, 110), QPointF(63, 84), QPointF(76, 110)}));
    p.setBrush(QColor(255, 150, 40));
    for (const QPointF& w :
         {QPointF(27, 140), QPointF(94, 150), QPointF(60, 124), QPointF(45, 170), QPointF(78, 172)})
        p.drawRect(QRectF(w, QSizeF(3, 5)));
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygonF({QPointF(63, 84), QPointF(63, 70), QPointF(78, 74), QPointF(63, 78)}));
    // The field of battle.
    QLinearGradient field(0, 220, 0, H);
    field.setColorAt(0, QColor(58, 40, 30));
    field.setColorAt(1, QColor(20, 14, 12));
    p.setBrush(field);
    // The plain comes last here so that it covers the foot of the hill and of the ridges.
    QPainterPath plain(QPointF(0, 250));
    plain.cubicTo(100, 226, 220, 222, W, 236);
    plain.lineTo(W, H);
    plain.lineTo(0, H);
    p.drawPath(plain);
}

// Sets no pen of its own and relies on land() having switched it off; otherwise each puff would
// get an outline.
void smoke(QPainter& p, Random& rnd) {
    for (int i = 0; i < 26; ++i) {
        // The column climbs and drifts right as it widens: from y = 100 with radius 14 at i = 0 to
        // y = 0 with radius 44 at i = 25, where the drift has reached 75.
        const double x = 40 + rnd.unit() * 40 + i * 3.0 + rnd.unit() * 20, y = 100 - i * 4.0;
        const double r = 14 + i * 1.2;
        QRadialGradient g(x, y, r);
        g.setColorAt(0, QColor(70, 60, 70, 90));
        g.setColorAt(1, QColor(70, 60, 70, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // Haze low over the field, painted before the armies so that they stand in front of it.
    for (int i = 0; i < 30; ++i) {
        const double x = rnd.unit() * W, y = 230 + rnd.unit() * 50, r = 16 + rnd.unit() * 20;
        QRadialGradient g(x, y, r);
        g.setColorAt(0, QColor(120, 90, 80, 70));
        g.setColorAt(1, QColor(120, 90, 80, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

// One soldier seen from the side: body, head, helmet, spear and shield; `facing` is +1 or -1.
void soldier(QPainter& p, double x, double y, double s, int facing, const QColor& cloth, const QColor& rim,
             Random& rnd) {
    const QColor dark(16, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawRect(QRectF(x - 2.5 * s, y - 11 * s, 5 * s, 8 * s));  // body
    p.drawRect(QRectF(x - 2.5 * s, y - 3 * s, 2 * s, 3 * s));   // legs
    p.drawRect(QRectF(x + 0.5 * s, y - 3 * s, 2 * s, 3 * s));
    p.drawEllipse(QPointF(x, y - 13 * s), 2.2 * s, 2.2 * s);  // head
    p.setBrush(cloth);
    p.drawRect(QRectF(x - 2 * s, y - 10 * s, 4 * s, 5 * s));
    p.setBrush(rim);
    // The strip runs inwards from the back edge, and its width takes the sign of facing: at s = 1
    // and facing -1 it goes from x + 2.5 to x + 1.5.
    p.drawRect(QRectF(x - facing * 2.5 * s, y - 11 * s, facing * 1.0 * s, 7 * s));  // light from the fire
    // The pen never gets thinner than one pixel; at the smallest scale, 0.7, it would otherwise be
    // 0.49 wide and fade out.
    QPen spear(QColor(40, 30, 24), std::max(1.0, 0.7 * s));
    p.setPen(spear);
    const double lean = 6 + rnd.unit() * 10;
    p.drawLine(QPointF(x + facing * 2 * s, y - 4 * s), QPointF(x + facing * lean * s, y - 24 * s));
    p.setPen(QPen(QColor(210, 200, 190), std::max(1.0, 0.7 * s)));
    p.drawLine(QPointF(x + facing * lean * s, y - 24 * s),
               QPointF(x + facing * (lean + 0.6) * s, y - 27 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(cloth.darker(130));
    p.drawEllipse(QPointF(x + facing * 3 * s, y - 8 * s), 2.6 * s, 3.4 * s);  // shield
}

// y is the ground under the hooves. Multiplying the sideways offsets of neck, tail and lance by
// facing mirrors the figure. It takes no random numbers, so adding a rider leaves the rest of the
// scene unchanged.
void rider(QPainter& p, double x, double y, double s, int facing, const QColor& cloth, const QColor& rim) {
    const QColor dark(18, 12, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(QPointF(x, y - 10 * s), 9 * s, 5 * s);
    for (double lx : {-6.0, -3.5, 4.0, 6.5}) p.drawRect(QRectF(x + lx * s, y - 7 * s, 1.6 * s, 7 * s));
    QPainterPath neck;
    neck.moveTo(x + facing * 6 * s, y - 13 * s);
    neck.lineTo(x + facing * 12 * s, y - 21 * s);
    neck.lineTo(x + facing * 15 * s, y - 19 * s);
    neck.lineTo(x + facing * 9 * s, y - 9 * s);
    neck.closeSubpath();
    p.drawPath(neck);
    p.drawEllipse(QPointF(x - facing * 10 * s, y - 11 * s), 2 * s, 4 * s);
    p.drawRect(QRectF(x - 2 * s, y - 24 * s, 4 * s, 10 * s));
    p.drawEllipse(QPointF(x, y - 26 * s), 2.4 * s, 2.4 * s);
    p.setBrush(cloth);
    p.drawRect(QRectF(x - 1.6 * s, y - 22 * s, 3.2 * s, 6 * s));
    p.setBrush(rim);
    p.drawRect(QRectF(x - facing * 2 * s, y - 24 * s, facing * 1 * s, 9 * s));
    p.setPen(QPen(QColor(60, 44, 30), std::max(1.0, 0.8 * s)));
    p.drawLine(QPointF(x - facing * 6 * s, y - 14 * s), QPointF(x + facing * 22 * s, y - 30 * s));
    p.setPen(Qt::NoPen);
}

// x, y is the foot of the pole, and the cloth flies towards facing. Its lower edge is traced back
// to the pole, 10 * s below the top.
void banner(QPainter& p, double x, double y, double s, const QColor& cloth, int facing) {
    p.setPen(QPen(QColor(30, 22, 18), std::max(1.0, 0.8 * s)));
    p.drawLine(QPointF(x, y), QPointF(x, y - 40 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    QPainterPath flag;
    flag.moveTo(x, y - 40 * s);
    flag.cubicTo(x + facing * 8 * s, y - 43 * s, x + facing * 12 * s, y - 36 * s, x + facing * 20 * s,
                 y - 38 * s);
    flag.lineTo(x + facing * 18 * s, y - 30 * s);
    flag.cubicTo(x + facing * 12 * s, y - 28 * s, x + facing * 8 * s, y - 33 * s, x, y - 30 * s);
    flag.closeSubpath();
    p.drawPath(flag);
}

void armies(QPainter& p, Random& rnd) {
    const QColor blue(40, 70, 170), red(170, 30, 30), rim(255, 160, 70);
    // The glow of fires where the lines meet, behind the fighting.
    QRadialGradient fire(166, 300, 90);
    fire.setColorAt(0, QColor(255, 130, 40, 120));
    fire.setColorAt(1, QColor(255, 90, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawEllipse(QPointF(166, 300), 90, 70);
    // Back ranks small and high, front ranks large and low. The back ranks stand apart; the front ranks
    // have closed and fight in the middle.
    for (int rank = 0; rank < 5; ++rank) {
        const double s = 0.7 + rank * 0.35, y = 246 + rank * 24;
        const int count = 13 - rank * 2;
        // The middle is at 166.5. In rank 0 the last left soldier stands at 146.6 plus up to 6,
        // short of it; in rank 2 he stands at 166.4 plus up to 6, so the two sides mingle.
        const double reach = rank < 2 ? 148 : 168 + rank * 4;
        for (int i = 0; i < count; ++i) {
            const double xl = 10 + i * (reach / count) + rnd.unit() * 6;
            const double xr = W - 10 - i * (reach / count) - rnd.unit() * 6;
            soldier(p, xl, y + rnd.unit() * 4, s, +1, blue, rim, rnd);
            soldier(p, xr, y + rnd.unit() * 4, s, -1, red, rim, rnd);
        }
        // Banners and riders are drawn straight after their rank, so they stand before it and the
        // nearer ranks still overlap them.
        if (rank == 1) {
            banner(p, 40, y, s, blue.lighter(130), +1);
            banner(p, W - 40, y, s, red.lighter(130), -1);
        }
        if (rank == 2) {
            rider(p, 120, y + 2, s, +1, blue.lighter(140), rim);
            rider(p, W - 120, y + 2, s, -1, red.lighter(140), rim);
        }
    }
    // The fallen, and shields dropped in the mud of the foreground.
    for (int i = 0; i < 9; ++i) {
        const double x = 20 + i * 36 + rnd.unit() * 10, y = 345 + rnd.unit() * 12;
        p.setBrush(QColor(26, 18, 14));
        p.drawEllipse(QPointF(x, y), 8 + rnd.unit() * 4, 2.5);
        p.setBrush(i % 2 ? blue.darker(160) : red.darker(160));
        p.drawEllipse(QPointF(x + 6, y - 2), 3.5, 2.5);
    }
    rider(p, 70, 352, 2.1, +1, blue.lighter(140), rim);
    rider(p, W - 70, 354, 2.1, -1, red.lighter(140), rim);
}

// Dabs of paint over the whole scene, each in the colour beneath it, so that it reads as brushwork.
void brushwork(QImage& image, Random& rnd) {
    // Colours are read from this untouched copy, so a dab never picks up the paint of an earlier
    // one.
    const QImage source = image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 9000; ++i) {
        const int x = rnd.below(W), y = rnd.below(H);
        QColor c = source.pixelColor(x, y);
        // Partly transparent, so that overlapping dabs blend and the drawing beneath still shows
        // through.
        c.setAlpha(110);
        // About 29 to 63 degrees; the minus sign before the sine makes the strokes rise to the
        // right, as y grows downwards.
        const double angle = 0.5 + rnd.unit() * 0.6, len = 2 + rnd.unit() * 4;
        p.setPen(QPen(c, 1.5 + rnd.unit() * 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + std::cos(angle) * len, y - std::sin(angle) * len));
    }
}

}  // namespace

Pictures splashPictures() {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::black);
    Random rnd(361);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p);
        land(p, rnd);
        smoke(p, rnd);
        armies(p, rnd);
    }
    brushwork(image, rnd);
    return {{QStringLiteral("ui/splash.jpg"), image, Storage::Jpeg}};
}

}  // namespace vrk::picgen
