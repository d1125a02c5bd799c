#pragma once

namespace vrk {

// The application-wide mouse pointer: the hourglass or the default. It is a state, not a stack: any number
// of calls with true is undone by one call with false.
void setHourglass(bool on);
bool hourglassShown();

}  // namespace vrk
