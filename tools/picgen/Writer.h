#pragma once

#include "Picture.h"

#include <QString>

namespace vrk::picgen {

// Writes one picture under the folder; false, with the reason in `error`, when it cannot.
bool writePicture(const QString& folder, const Picture& picture, QString& error);

// The Qt resource file that embeds every picture, paths as given, in the order given.
QByteArray resourceFile(const Pictures& pictures);

}  // namespace vrk::picgen
