/*
 * Holds one fixed palette per race and hands it out by race. The palettes are built once, at
 * namespace scope, and lookOf returns references to them, so a caller may keep the address, as
 * Figure::look does, without owning anything. Their initialisers are positional and follow the
 * field order of Look: seven ramps from skin to wood, then eye, then outline. Swapping two entries
 * of the same type still compiles and only shows in the pictures.
 */
#include "Troops.h"

namespace vrk::picgen {

namespace {

// Fixes the order of the three tones as light, base, shadow; tones passed the other way round
// would turn the shading inside out.
Ramp r3(QRgb light, QRgb base, QRgb shadow) {
    return {light, base, shadow};
}

// The eye comes before the outline, and both are plain QRgb values, so nothing but their order
// tells them apart.
const Look Human{r3(rgb(240, 196, 156), rgb(212, 156, 114), rgb(156, 104, 72)),   // skin
                 r3(rgb(156, 104, 58), rgb(112, 72, 38), rgb(72, 44, 22)),        // hair
                 r3(rgb(96, 146, 255), rgb(40, 86, 216), rgb(22, 44, 132)),       // cloth: royal blue
                 r3(rgb(255, 255, 255), rgb(226, 228, 236), rgb(150, 154, 170)),  // trim: white
                 r3(rgb(240, 244, 252), rgb(176, 184, 200), rgb(106, 114, 134)),  // metal: steel
                 r3(rgb(172, 120, 66), rgb(126, 84, 44), rgb(82, 54, 28)),        // leather
                 r3(rgb(190, 140, 80), rgb(142, 98, 52), rgb(94, 62, 32)),        // wood
                 rgb(24, 24, 56),
                 rgb(20, 18, 30)};

// Beard and gold trim are kept apart mainly by green: 112 against 178 in the base tones, with red
// nearly equal.
const Look Dwarven{r3(rgb(250, 188, 152), rgb(224, 140, 104), rgb(162, 90, 64)),
                   r3(rgb(255, 168, 64), rgb(218, 112, 28), rgb(142, 64, 16)),    // beards: fiery orange
                   r3(rgb(240, 84, 66), rgb(188, 34, 28), rgb(114, 18, 16)),      // cloth: red
                   r3(rgb(255, 240, 130), rgb(226, 178, 40), rgb(150, 104, 18)),  // trim: gold
                   r3(rgb(236, 232, 224), rgb(158, 152, 144), rgb(92, 88, 84)),   // metal: dark iron
                   r3(rgb(152, 102, 62), rgb(110, 70, 40), rgb(68, 42, 24)),
                   r3(rgb(190, 140, 80), rgb(142, 98, 52), rgb(94, 62, 32)),
                   rgb(30, 20, 20),
                   rgb(34, 16, 12)};

// Trim and metal lie close together, their base tones differing by 18, 18 and 8, so darkening one
// or lightening the other soon merges them.
const Look Elven{r3(rgb(255, 238, 220), rgb(238, 206, 176), rgb(186, 148, 120)),
                 r3(rgb(255, 248, 176), rgb(238, 208, 92), rgb(172, 138, 42)),    // hair: gold
                 r3(rgb(150, 238, 120), rgb(66, 180, 66), rgb(28, 112, 42)),      // cloth: leaf green
                 r3(rgb(255, 255, 255), rgb(222, 232, 240), rgb(150, 164, 180)),  // trim: white
                 r3(rgb(252, 254, 255), rgb(204, 214, 232), rgb(130, 142, 168)),  // metal: silver
                 r3(rgb(216, 178, 122), rgb(172, 132, 82), rgb(112, 82, 46)),
                 r3(rgb(224, 194, 134), rgb(180, 142, 86), rgb(118, 90, 48)),
                 rgb(20, 96, 44),
                 rgb(14, 36, 22)};

// The hair shadow (38, 28, 22) is nearly as dark as the outline (30, 16, 30); darker hair would
// run into the line around it.
const Look HalfGiant{r3(rgb(216, 162, 112), rgb(174, 118, 74), rgb(114, 72, 42)),
                     r3(rgb(96, 74, 62), rgb(62, 46, 38), rgb(38, 28, 22)),
                     r3(rgb(196, 116, 228), rgb(134, 62, 176), rgb(80, 32, 108)),   // cloth: purple
                     r3(rgb(255, 238, 124), rgb(226, 192, 62), rgb(152, 122, 32)),  // trim: yellow
                     r3(rgb(204, 204, 212), rgb(130, 130, 142), rgb(74, 74, 86)),   // metal: dark iron
                     r3(rgb(140, 124, 108), rgb(98, 84, 72), rgb(60, 50, 42)),      // leather and fur: dark
                     r3(rgb(172, 122, 72), rgb(126, 86, 46), rgb(82, 54, 28)),
                     rgb(22, 16, 10),
                     rgb(30, 16, 30)};

// The metal ramp is a warm stone grey, so whatever is painted with this look's metal comes out as
// stone.
const Look Troll{r3(rgb(180, 192, 208), rgb(126, 138, 160), rgb(80, 88, 108)),    // skin: blue-grey stone
                 r3(rgb(120, 164, 78), rgb(76, 112, 46), rgb(44, 68, 28)),        // hair: moss
                 r3(rgb(240, 154, 72), rgb(194, 102, 40), rgb(122, 60, 24)),      // cloth: orange hide
                 r3(rgb(255, 252, 236), rgb(226, 216, 186), rgb(160, 148, 116)),  // trim: bone
                 r3(rgb(196, 190, 176), rgb(144, 138, 126), rgb(92, 88, 80)),     // metal: their stone
                 r3(rgb(172, 122, 82), rgb(128, 86, 54), rgb(82, 54, 32)),
                 r3(rgb(154, 112, 72), rgb(110, 78, 46), rgb(70, 48, 28)),
                 rgb(255, 220, 0),
                 rgb(20, 22, 32)};

// The skin ramp doubles as bone. The outline is the darkest of the six, which keeps it distinct
// from the very dark cloth shadow (34, 24, 46).
const Look Undead{r3(rgb(252, 248, 228), rgb(216, 208, 178), rgb(150, 140, 114)),  // skin: bone
                  r3(rgb(204, 204, 204), rgb(152, 152, 152), rgb(102, 102, 102)),
                  r3(rgb(114, 92, 136), rgb(66, 48, 86), rgb(34, 24, 46)),      // cloth: black-violet
                  r3(rgb(206, 44, 54), rgb(144, 20, 30), rgb(82, 10, 18)),      // trim: blood red
                  r3(rgb(172, 172, 178), rgb(112, 112, 120), rgb(62, 62, 70)),  // metal: dark iron
                  r3(rgb(122, 102, 82), rgb(86, 70, 56), rgb(54, 44, 34)),
                  r3(rgb(132, 112, 92), rgb(94, 78, 62), rgb(60, 48, 38)),
                  rgb(255, 40, 40),
                  rgb(10, 8, 12)};

}  // namespace

// The switch has no default, so compilers that check enum switches can point out a race added
// without a look.
const Look& lookOf(Race race) {
    switch (race) {
        case Race::Human:
            return Human;
        case Race::Dwarven:
            return Dwarven;
        case Race::Elven:
            return Elven;
        case Race::HalfGiant:
            return HalfGiant;
        case Race::Troll:
            return Troll;
        case Race::Undead:
            return Undead;
    }
    // Reached only by a value outside the enumerators, such as a bad cast from int; it still gives
    // a valid reference.
    return Human;
}

}  // namespace vrk::picgen
