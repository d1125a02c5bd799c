#pragma once

#include <cmath>

#include "mapdraw/MapSurface.h"
#include "mapdraw/PictureList.h"

namespace vrk {

// The overlays place their pictures at whole points, rounded to the nearest with halves to even.
inline double roundHalfEven(double value) {
    const double down = std::floor(value), diff = value - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

// Picture `index` of `list` with its top-left corner at (x, y) in whole points. A path or a log can name a
// place far off the map: a picture that cannot touch the surface is not drawn at all, so that no position
// ever reaches the pixel arithmetic beyond what it can hold.
inline void drawOverlayPicture(MapSurface& surface, const PictureList& list, int index, double x, double y) {
    const double w = MapSurface::toPoints(list.width()), h = MapSurface::toPoints(list.height());
    if (!(x + w > 0 && y + h > 0 && x < surface.widthPt() + 1 && y < surface.heightPt() + 1))
        return;
    list.draw(surface, x, y, index);
}

}  // namespace vrk
