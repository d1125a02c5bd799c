#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vrk {

// A coloured stretch of the game log: 0-based positions in the CR LF text, rgb as 0xRRGGBB.
struct ColorRange {
    int start = 0;
    int length = 0;
    uint32_t rgb = 0;

    bool operator==(const ColorRange&) const = default;
};

// The stretches the log's two colouring passes colour, in the order they are applied (a later range
// overrides an earlier one where they overlap).
std::vector<ColorRange> battleLogColorRanges(std::string_view logText);

}  // namespace vrk
