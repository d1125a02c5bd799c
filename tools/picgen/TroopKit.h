#pragma once

// The parts every troop picture is built from: a race's colours, a posable figure with its armour and
// headgear, and the things figures hold. Sizes are in pixels of the 48 x 48 picture; a figure is laid out
// from its height, so the same figure serves a lone soldier, a crowd or a rider.
#include "Canvas.h"

namespace vrk::picgen {

// The colours that tell a race at a glance: skin, its cloth and banner, and the metal it forges.
struct Look {
    Ramp skin, hair, cloth, trim, metal, leather, wood;
    QRgb eye;
    QRgb outline;
};

enum class Body { Tunic, Leather, Mail, Plate, Robe, Bare, Bones, Rags };
enum class Head { Bare, Cap, Hood, Helm, GreatHelm, Horned, Plumed, Crown, Skull, HelmCrown };
enum class Legs { Stand, Walk, Wide, Run, Sit, Kneel, None };

// Proportions: shoulder width, head size, the share of the height that is legs, how far the head sinks
// forward (trolls) and the reach of the arms.
struct Build {
    double width = 1.0;
    double head = 1.0;
    double legs = 0.45;
    double hunch = 0.0;
    double arms = 1.0;
};

struct Figure {
    const Look* look = nullptr;
    double x = 24, ground = 46, height = 40;
    Build build;
    Body body = Body::Tunic;
    Head head = Head::Bare;
    Legs legs = Legs::Stand;
    // Hands as offsets from their shoulders, in heights of the figure: front is the arm on the right
    // (the weapon arm of a figure facing right), back the one on the left.
    QPointF front{0.2, 0.4};
    QPointF back{-0.2, 0.4};
    bool beard = false, longHair = false, pointedEars = false, tusks = false, bigNose = false;
    bool oneEye = false, cape = false, tabard = false, fangs = false, hornsOnHead = false, bald = false;
    bool armouredLegs = false;
    QRgb eyes = 0;  // 0: the race's eye colour
};

// Where the parts of a drawn figure ended up, for the things it holds.
struct Joints {
    QPointF head;
    double headR;
    QPointF shoulderF, shoulderB, elbowF, elbowB, handF, handB;
    QPointF hipF, hipB, kneeF, kneeB, footF, footB;
    double shoulderY, hipY, halfShoulders, halfWaist, armR, legR;
};

Joints layout(const Figure& f);
// The figure without its outline: whoever composes the picture outlines it once at the end.
Joints drawFigure(Canvas& c, const Figure& f);

// The outline of a finished picture: a dark line round every part, in the race's outline colour.
void finish(Canvas& c, const Look& look);

// Things held in a hand at `h`. Angles are in degrees, 0 pointing right, 90 up.
QPointF along(QPointF from, double degrees, double length);
void shaft(Canvas& c, QPointF from, QPointF to, const Ramp& wood);
void spear(Canvas& c, QPointF hand, double degrees, double below, double above, const Look& l);
void sword(Canvas& c, QPointF hand, double degrees, double length, const Look& l, bool broad = false);
void axe(Canvas& c, QPointF hand, double degrees, double length, const Look& l, bool doubleBit = false);
void warhammer(Canvas& c, QPointF hand, double degrees, double length, const Look& l, double headSize = 1);
void club(Canvas& c, QPointF hand, double degrees, double length, const Ramp& wood, bool spiked);
void halberd(Canvas& c, QPointF hand, double below, double above, const Look& l);
void pitchfork(Canvas& c, QPointF hand, double below, double above, const Look& l);
void pick(Canvas& c, QPointF hand, double degrees, double length, const Look& l);
void staff(Canvas& c, QPointF hand, double below, double above, const Ramp& wood, const Ramp& top,
           bool skull);
// A bow held upright in the hand at `grip`, bent towards the right; `drawn` pulls the string to `pull`.
void bow(Canvas& c, QPointF grip, double halfLength, const Ramp& wood, QRgb string, QPointF pull, bool drawn);
void crossbow(Canvas& c, QPointF hand, const Look& l);
void roundShield(Canvas& c, QPointF centre, double r, const Ramp& face, const Ramp& rim, QRgb boss);
void kiteShield(Canvas& c, QPointF top, double w, double h, const Ramp& face, QRgb sign);
void towerShield(Canvas& c, QPointF topLeft, double w, double h, const Ramp& face, const Ramp& rim,
                 QRgb sign);
// A standard on a pole held at `hand`: the pole's top at `top`, the cloth flying to the right.
void banner(Canvas& c, QPointF hand, QPointF top, double w, double h, const Ramp& cloth, QRgb sign,
            const Ramp& pole);
void rock(Canvas& c, QPointF centre, double rx, double ry, const Ramp& stone);

}  // namespace vrk::picgen
