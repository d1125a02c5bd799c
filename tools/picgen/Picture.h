#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace vrk::picgen {

// How a picture is stored. The palette kinds are written as indexed PNGs whose colour table holds at most
// that many entries (a transparent entry included), so the colour limit of each list holds in the file.
enum class Storage { Palette16, Palette256, Rgb24, Jpeg };

struct Picture {
    QString path;  // relative to the assets folder, e.g. "terralist/1.png"
    QImage image;  // ARGB32; fully transparent or fully opaque pixels only
    Storage storage;
};

using Pictures = std::vector<Picture>;

// Each part of the generator gives its pictures.
Pictures terrainPictures();
Pictures mapIconPictures();
Pictures markerPictures();
Pictures captionButtonPictures();
Pictures troopPictures();
Pictures uiPictures();
Pictures splashPictures();

}  // namespace vrk::picgen
