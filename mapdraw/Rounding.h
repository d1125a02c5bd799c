#pragma once

#include <cmath>
#include <limits>

namespace vrk {

// A fraction made whole the way the game's own figures were: to the nearest integer, a half to the even
// neighbour (1.5 -> 2, 2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Whatever is not a finite number gives 0, and what
// lies beyond an int gives the nearest end, so that no value read from outside turns into undefined
// behaviour.
inline int roundHalfEven(double value) {
    if (!std::isfinite(value))
        return 0;
    // nearbyint rounds halves to even under the default rounding mode, which this program never changes.
    const double whole = std::nearbyint(value);
    if (whole >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

}  // namespace vrk
