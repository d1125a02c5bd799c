#pragma once

#include <cmath>

namespace vrk {

// Converting a fraction to a whole number rounds to the nearest one, and a half to the even neighbour
// (2.5 gives 2, 3.5 gives 4), as the game's own figures were computed. std::nearbyint does exactly that
// under the default rounding mode, which this program never changes.
inline int roundHalvesToEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace vrk
