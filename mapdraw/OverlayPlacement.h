#pragma once

#include "mapdraw/MapSurface.h"
#include "mapdraw/PictureList.h"

namespace vrk {

// Picture `index` of `list` with its top-left corner at (imageX, imageY) in whole points. A path or a log can
// name a place far off the map: a picture that cannot touch the surface is not drawn at all, so that no
// position ever reaches the pixel arithmetic beyond what it can hold.
inline void drawOverlayPicture(MapSurface& surface, const PictureList& list, int index, int imageX,
                               int imageY) {
    const double x = imageX, y = imageY;
    const double w = MapSurface::toPoints(list.width()), h = MapSurface::toPoints(list.height());
    if (!(x + w > 0 && y + h > 0 && x < surface.widthPt() + 1 && y < surface.heightPt() + 1))
        return;
    list.draw(surface, x, y, index);
}

}  // namespace vrk
