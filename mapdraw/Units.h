#pragma once

namespace vrk {

// At 96 dots per inch a pixel is 15 twips; window sizes and the controls inside frames are measured in
// twips, and every conversion of them goes through this one figure.
inline constexpr double TwipsPerPixel = 15;

}  // namespace vrk
