#pragma once

#include "Canvas.h"

namespace vrk::picgen {

// A white glove pointing up with its fingertip at (12, 2): the list's hand and the link pointer.
Canvas pointingHandUp();

}  // namespace vrk::picgen
