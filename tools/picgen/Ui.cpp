// The pictures of the windows: toolbar faces, the log-preview button, the program icons and the link pointer.
#include "Canvas.h"
#include "Markers.h"
#include "Picture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace vrk::picgen {

namespace {

// A picture drawn pixel by pixel: one text row per pixel row, one letter per pixel, "." transparent.
Canvas fromRows(std::initializer_list<const char*> rows, const std::map<char, QRgb>& colours) {
    // The first row sets the width for all, so the list must hold at least one row.
    const int w = static_cast<int>(std::strlen(*rows.begin()));
    Canvas c(w, static_cast<int>(rows.size()));
    int y = 0;
    for (const char* row : rows) {
        // A row of the wrong length stops the whole program instead of giving a skewed picture or
        // a read past the row's end. The row number in the message counts from 0.
        if (static_cast<int>(std::strlen(row)) != w) {
            std::fprintf(stderr, "vrk_picgen: row %d is not %d pixels wide\n", y, w);
            std::abort();
        }
        // The dot is skipped before the lookup, so it needs no entry in the map. Any other letter
        // must have one, since at() throws for a missing key.
        for (int x = 0; x < w; ++x)
            if (row[x] != '.')
                c.plot(x, y, colours.at(row[x]));
        ++y;
    }
    return c;
}

// Black, shared by the letter pictures, where each map ties it to 'K', and by those built from
// shapes.
const QRgb K = rgb(0, 0, 0);

// Lower case y is the lit edge and capital Y the darker body of the folder's back; o is the open
// front flap. A letter has its meaning only in the map of its own picture.
Canvas openFolder() {
    return fromRows({"................",  //
                     "..........GGG...",  //
                     ".........G...G.G",  //
                     "..............GG",  //
                     ".KKK.........GGG",  //
                     "KyyyK...........",  //
                     "KyYYYKKKKKKK....",  //
                     "KyYYYYYYYYYyK...",  //
                     "KyYYYKKKKKKKKKKK",  //
                     "KyYYKooooooooooK",  //
                     "KyYKooooooooooK.",  //
                     "KyKooooooooooK..",  //
                     "KKooooooooooK...",  //
                     "KKKKKKKKKKKKK...",  //
                     "................"},
                    {{'K', K},
                     {'G', rgb(0, 160, 0)},
                     {'y', rgb(255, 240, 160)},
                     {'Y', rgb(224, 184, 48)},
                     {'o', rgb(255, 224, 96)}});
}

// The label's w and l rows and the shutter's s block are enclosed by the body, so the only
// transparent pixels are at the cut lower left corner.
Canvas floppy() {
    return fromRows({"KKKKKKKKKKKKKKKK",  //
                     "KBKwwwwwwwwwwKBK",  //
                     "KBKwllllllllwKBK",  //
                     "KBKwwwwwwwwwwKBK",  //
                     "KBKwllllllllwKBK",  //
                     "KBKwwwwwwwwwwKBK",  //
                     "KBKwwwwwwwwwwKBK",  //
                     "KBBKKKKKKKKKKBBK",  //
                     "KBBBBBBBBBBBBBBK",  //
                     "KBBBsssssssssBBK",  //
                     "KBBBsKKssssssBBK",  //
                     "KBBBsKKssssssBBK",  //
                     "KBBBsKKssssssBBK",  //
                     "KBBBsssssssssBBK",  //
                     ".KBBBBBBBBBBBBBK",  //
                     "..KKKKKKKKKKKKKK"},
                    {{'K', K},
                     {'B', rgb(0, 0, 128)},
                     {'w', rgb(255, 255, 255)},
                     {'l', rgb(128, 128, 128)},
                     {'s', rgb(192, 192, 192)}});
}

// Three materials in pairs, lower case for the lit side and capital for the shaded one: h for the
// handle, s for the metal, p for the bristles.
Canvas paintBrush() {
    return fromRows({".............KK.",  //
                     "............KhHK",  //
                     "...........KhHK.",  //
                     "..........KhHK..",  //
                     ".........KhHK...",  //
                     "........KhHK....",  //
                     ".......KsSK.....",  //
                     "......KsSSK.....",  //
                     ".....KsSSK......",  //
                     "....KppPK.......",  //
                     "...KppPK........",  //
                     "..KpPPK.........",  //
                     ".KpPPK..........",  //
                     "KpPKK...........",  //
                     "KKK............."},
                    {{'K', K},
                     {'h', rgb(200, 128, 56)},
                     {'H', rgb(128, 72, 24)},
                     {'s', rgb(224, 224, 224)},
                     {'S', rgb(136, 136, 136)},
                     {'p', rgb(255, 96, 96)},
                     {'P', rgb(192, 0, 0)}});
}

// The front window simply replaces the lower right of the rear one in the rows. Its title bar is
// blue and the other's grey, as for an active and an inactive window.
Canvas twoWindows() {
    return fromRows({"KKKKKKKKKKK.....",  //
                     "KNNNNNNNNNK.....",  //
                     "KNNNNNNNNNK.....",  //
                     "KwwwwwwwwwK.....",  //
                     "KwwwwwwwwwK.....",  //
                     "KwwwwKKKKKKKKKKK",  //
                     "KwwwwKBBBBBBBBBK",  //
                     "KwwwwKBBBBBBBBBK",  //
                     "KwwwwKwwwwwwwwwK",  //
                     "KKKKKKwwwwwwwwwK",  //
                     ".....KwwwwwwwwwK",  //
                     ".....KwwwwwwwwwK",  //
                     ".....KwwwwwwwwwK",  //
                     ".....KwwwwwwwwwK",  //
                     ".....KKKKKKKKKKK",  //
                     "................"},
                    {{'K', K}, {'N', rgb(128, 128, 128)}, {'B', rgb(0, 0, 128)}, {'w', rgb(255, 255, 255)}});
}

// Here y is white, a highlight, and not the pale yellow it is in the folder; do not carry letters
// over from one map to another.
Canvas questionMark() {
    return fromRows({"....KKKKKKK.....",  //
                     "...KYYYYYYYK....",  //
                     "..KYYyKKKYYYK...",  //
                     "..KYYK...KYYdK..",  //
                     "..KKKK...KYYdK..",  //
                     "........KYYYdK..",  //
                     "......KKYYYdK...",  //
                     ".....KYYYddK....",  //
                     ".....KYYdKK.....",  //
                     ".....KYYdK......",  //
                     ".....KKKKK......",  //
                     "................",  //
                     ".....KKKKK......",  //
                     ".....KYYdK......",  //
                     ".....KYddK......",  //
                     ".....KKKKK......"},
                    {{'K', K}, {'Y', rgb(255, 255, 0)}, {'y', rgb(255, 255, 255)}, {'d', rgb(128, 128, 0)}});
}

Canvas pageUnderGlass() {
    Canvas c(20, 19);
    const QRgb paper = rgb(255, 255, 255), text = rgb(128, 128, 128);
    c.polygon({{0.5, 0.5}, {10.5, 0.5}, {13.5, 3.5}, {13.5, 17.5}, {0.5, 17.5}}, paper);
    // Called while the page is the only thing on the canvas. Put later, it would meet the lens and
    // the handle as well.
    c.outline(K);
    c.line(10, 0, 10, 3, K);
    c.line(10, 3, 13, 3, K);
    // Text on every second row from 3 to 15. Only the line at y 3 is short, ending at x 8, because
    // the folded corner begins at x 10.
    for (int y = 3; y < 16; y += 2) c.hline(2, y < 5 ? 8 : 11, y, text);
    // A black disc with a smaller blue one on it leaves a rim 1.3 wide. Both cover the page and
    // its text, so they must follow them.
    c.ellipse(11.5, 9.5, 5.5, 5.5, K);
    c.ellipse(11.5, 9.5, 4.2, 4.2, rgb(160, 224, 255));
    c.plot(10, 7, paper);
    c.plot(9, 8, paper);
    c.capsule({15.5, 13.5}, {18.2, 16.6}, 1.4, rgb(128, 64, 0));
    return c;
}

// The viewer's icon: a small map of terrain cells, two of them held by players, with a pennant planted in
// the middle one.
Canvas programIcon() {
    Canvas c(32, 32);
    const QRgb grass = rgb(0, 128, 0), light = rgb(0, 255, 0), grey = rgb(128, 128, 128);
    // The black ground of the map. The cells drawn on it are 9 by 8 but stand 10 and 9 apart, so a
    // black line one pixel wide is left between them.
    c.rect(1, 4, 30, 27, K);
    // Cell (r, col) starts at x 2 + 10 * col, y 5 + 9 * r: the middle one at (12, 14), the last at
    // (22, 23). The frames and fills below repeat these corners as plain numbers and must change
    // with the grid.
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            c.rect(2 + col * 10, 5 + r * 9, 9, 8, (r + col) % 2 ? light : grass);
    // A mountain, a forest and the black of unknown land.
    c.polygon({{2, 12.5}, {6.5, 6}, {11, 12.5}}, grey);
    c.plot(6, 6, rgb(255, 255, 255));
    c.plot(7, 7, rgb(255, 255, 255));
    // The forest lies in the left cell of the middle row, where r + col is 1 and the ground is
    // therefore light; the dark green trees would vanish on a grass cell.
    for (const QPoint t : {QPoint(4, 16), QPoint(7, 18), QPoint(4, 20)}) c.rect(t.x(), t.y(), 2, 2, grass);
    // Exactly the last cell, painted over in black.
    c.rect(22, 23, 9, 8, K);
    // Two cells held by players, in their colours.
    c.frame(2, 23, 9, 8, rgb(255, 0, 0));
    c.frame(22, 5, 9, 8, rgb(0, 0, 255));
    // A second frame one pixel further in makes the blue border two pixels thick.
    c.frame(23, 6, 7, 6, rgb(0, 0, 255));
    const Ramp staff{rgb(255, 0, 0), rgb(255, 0, 0), rgb(128, 0, 0)};
    // The pole is drawn after the map and ends at y 21, the bottom row of the middle cell, where
    // the foot is then set over its end.
    c.capsule({15.5, 2}, {15.5, 21}, 1.0, staff);
    c.polygon({{17, 2}, {27, 5.5}, {17, 10}}, rgb(255, 255, 0));
    // A darker line along the pennant's lower edge, drawn over the yellow.
    c.line(17, 10, 26, 6, rgb(128, 128, 0));
    c.plot(15, 0, rgb(255, 255, 0));
    c.plot(16, 0, rgb(255, 255, 0));
    c.rect(13, 21, 6, 2, rgb(128, 0, 0));
    return c;
}

// The icon helper's icon: a knight's helmet on the dark green of its gallery.
Canvas galleryIcon() {
    Canvas c(32, 32);
    c.rect(1, 1, 30, 30, rgb(0, 128, 0));
    c.frame(0, 0, 32, 32, K);
    const Ramp steel{rgb(255, 255, 255), rgb(192, 192, 192), rgb(128, 128, 128)};
    // Only the upper half of this ellipse remains as the dome. It spans x 7 to 25, the same as the
    // rectangle below, so the sides run on without a step.
    c.ellipse(16, 15, 9, 10, steel);
    c.rect(7, 15, 19, 10, steel.base);
    // The flat rectangle covers the shading of the lower half, so a light left edge and a dark
    // right edge bring it back.
    c.vline(7, 15, 24, steel.light);
    c.vline(25, 15, 24, steel.shadow);
    c.rect(9, 14, 15, 2, K);
    // Five breathing slots, at x 11, 14, 17, 20 and 23.
    for (int x = 11; x < 24; x += 3) c.rect(x, 18, 1, 4, K);
    // The ridge ends at y 13, just above the eye slit, which begins at 14.
    c.vline(16, 5, 13, steel.shadow);
    c.polygon({{14, 6}, {16, 1.5}, {19, 2}, {24, 6}, {17, 5}}, rgb(255, 0, 0));
    c.rect(6, 25, 21, 3, rgb(128, 128, 0));
    // A bright line on the top row, y 25, of the collar band, over its full width from x 6 to 26.
    c.hline(6, 26, 25, rgb(255, 255, 0));
    return c;
}

}  // namespace

// Draws the pictures and pairs each with a path and a storage kind. The name becomes the file
// name, "open" giving ui/open.png, and the same path goes into the resource file, so renaming an
// entry changes the path by which a program loads it.
Pictures uiPictures() {
    const std::pair<const char*, Canvas> faces[] = {
        {"open", openFolder()},     {"save", floppy()},          {"redraw", paintBrush()},
        {"topmost", twoWindows()},  {"help", questionMark()},    {"preview", pageUnderGlass()},
        {"program", programIcon()}, {"vrkglyph", galleryIcon()}, {"hand", pointingHandUp()}};
    // Matched to faces by position alone: the third entry belongs to "redraw", the ninth to
    // "hand". A face added or moved needs the same done here. For Palette16 the writer refuses a
    // picture with more than 16 colours, transparent counted as one, and the run then fails.
    const Storage storage[] = {Storage::Palette256, Storage::Palette16, Storage::Palette256,
                               Storage::Palette16,  Storage::Palette16, Storage::Palette16,
                               Storage::Palette16,  Storage::Palette16, Storage::Palette16};
    Pictures p;
    int i = 0;
    for (const auto& [name, canvas] : faces)
        p.push_back({QStringLiteral("ui/%1.png").arg(name), canvas.image(), storage[i++]});
    return p;
}

}  // namespace vrk::picgen
