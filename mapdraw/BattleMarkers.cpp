#include "mapdraw/BattleMarkers.h"

#include <cmath>

#include "mapdraw/OverlayPlacement.h"
#include "mapdraw/Rounding.h"

namespace vrk {

namespace {

constexpr int GreenBomb = 1, RedBomb = 3;
constexpr double VictoryShiftPt = 10;

struct MarkerPass {
    std::string_view keywords[3];
    int picture;
    double shift;
};

const MarkerPass Victories{{"VITTORIA", "VICTORY"}, GreenBomb, VictoryShiftPt};
const MarkerPass Defeats{{"SCONFITTA", "DEFEAT ", "ATTACK DEFEAT"}, RedBomb, 0};

bool isSkippedInNumber(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// The leading number of a short text, read the way the log's writers meant a row: blanks, tabs and line
// feeds ignored, an optional sign, digits and one decimal point; 0 when it does not begin with a number.
double leadingNumber(std::string_view text) {
    double number = 0, scale = 0;
    bool negative = false, started = false;
    for (char c : text) {
        if (isSkippedInNumber(c))
            continue;
        if (!started && (c == '-' || c == '+')) {
            negative = c == '-';
            started = true;
        } else if (c >= '0' && c <= '9') {
            started = true;
            if (scale == 0) {
                number = 10 * number + (c - '0');
            } else {
                number += (c - '0') * scale;
                scale /= 10;
            }
        } else if (c == '.' && scale == 0) {
            started = true;
            scale = 0.1;
        } else {
            break;
        }
    }
    return negative ? -number : number;
}

}  // namespace

std::optional<BattleCell> battleCellAfter(std::string_view text, std::size_t keywordAt) {
    const std::size_t open = text.find('(', keywordAt + 1);
    if (open == std::string_view::npos || open + 1 >= text.size())
        return std::nullopt;
    BattleCell cell;
    cell.X = static_cast<unsigned char>(text[open + 1]) - 65;
    const std::size_t rowAt = open + 3;  // past the letter and the separator, whatever that is
    const std::string_view row = rowAt < text.size() ? text.substr(rowAt, 2) : std::string_view();
    cell.Y = roundHalfEven(leadingNumber(row) - 1);
    return cell;
}

bool DrawBattles(MapSurface& surface, std::string logText, const PictureList& ImgBombe, const CellGeometry& g,
                 const BattleMarkerHooks& hooks) {
    auto setHourglass = [&hooks](bool on) {
        if (hooks.setHourglass)
            hooks.setHourglass(on);
    };
    setHourglass(true);
    const std::string_view text = logText;
    const double w = g.CellW, h = g.CellH;
    for (const MarkerPass* pass : {&Victories, &Defeats}) {
        for (std::string_view keyword : pass->keywords) {
            if (keyword.empty())
                continue;
            // Every occurrence counts, however far into the log it stands.
            for (std::size_t at = text.find(keyword); at != std::string_view::npos;
                 at = text.find(keyword, at + 1)) {
                const std::optional<BattleCell> cell = battleCellAfter(text, at);
                // No "(" after it: neither this occurrence nor any later one of the keyword names a cell.
                if (!cell)
                    break;
                // The list's picture size enters as if it were points: the markers sit where players know
                // them, about 12 points below the cell's middle line.
                const double listW = ImgBombe.width(), listH = ImgBombe.height();
                const double left = w * cell->X + w / 2 + (w / 2 - listW) / 2 + pass->shift;
                const double top = h * cell->Y + h / 2 + (h / 2 - listH) / 2;
                drawOverlayPicture(surface, ImgBombe, pass->picture, roundHalfEven(left), roundHalfEven(top));
                if (hooks.pause && !hooks.pause()) {
                    setHourglass(false);
                    return false;
                }
            }
        }
    }
    if (hooks.refresh)
        hooks.refresh();
    setHourglass(false);
    return true;
}

}  // namespace vrk
