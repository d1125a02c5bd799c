#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mapdraw/MapGeometry.h"
#include "mapdraw/MapSurface.h"
#include "mapdraw/PictureList.h"

namespace vrk {

// A cell as a battle line of the log names it, 0-based; it may lie anywhere, on the map or not.
struct BattleCell {
    int X = 0;
    int Y = 0;
    bool operator==(const BattleCell&) const = default;
};

// The cell that the keyword occurrence starting at `keywordAt` (0-based) names: the first "(" after the
// occurrence's first character, the column letter right after it (code - 65), one separator, and the
// leading number of the next two characters minus one as the row. Nothing when no "(" follows or the "("
// ends the text.
std::optional<BattleCell> battleCellAfter(std::string_view text, std::size_t keywordAt);

// What the marker pass asks of the window around it. Every member may be left empty.
struct BattleMarkerHooks {
    // The application-wide pointer: the hourglass (true) or the default (false), a state, not a stack.
    // It is called once more after a pause that said stop, so it must outlive the window.
    std::function<void(bool)> setHourglass;
    // Lets the program's pending events run after each marker. False: the map or its window is gone or
    // about to go, and the pass must stop without touching the surface, the pictures or the hooks' window.
    std::function<bool()> pause;
    // Shows the retained picture on the screen.
    std::function<void()> refresh;
};

// The battle markers: a green bomb (ImgBombe 1) for every occurrence of "VITTORIA" and of "VICTORY", then a
// red bomb (ImgBombe 3) for every occurrence of "SCONFITTA", "DEFEAT " and "ATTACK DEFEAT", each in the
// lower right of the cell that follows it in the text. `logText` is taken as a copy, so that whatever
// runs in a pause cannot change it. Returns false when a pause stopped it.
bool DrawBattles(MapSurface& surface, std::string logText, const PictureList& ImgBombe, const CellGeometry& g,
                 const BattleMarkerHooks& hooks);

}  // namespace vrk
