#include "model/BattleResults.h"

#include <initializer_list>

namespace vrk {

namespace {

// The leading number of a short text as the log writes a row: blanks skipped, digits read up to the first
// other character, 0 when there is none.
int leadingNumber(std::string_view text) {
    int number = 0;
    bool negative = false, signSeen = false, digitsSeen = false;
    for (char c : text) {
        if (c == ' ' || c == '\t')
            continue;
        if (!signSeen && !digitsSeen && (c == '-' || c == '+')) {
            negative = c == '-';
            signSeen = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
        digitsSeen = true;
    }
    return negative ? -number : number;
}

// One scan: each keyword is tried from the current start only when the ones before it in the list are not
// found from there.
void scan(std::string_view text, std::initializer_list<std::string_view> keywords, int16_t result,
          GameModel& model) {
    constexpr std::size_t npos = std::string_view::npos;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = npos;
        for (std::string_view keyword : keywords) {
            p = text.find(keyword, start);
            if (p != npos)
                break;
        }
        if (p == npos)
            return;
        start = p + 1;
        const std::size_t q = text.find('(', start);
        // Without a "(" further on, neither this keyword nor any later one names a cell.
        if (q == npos || q + 1 >= text.size())
            return;
        const int col = static_cast<unsigned char>(text[q + 1]) - 'A';
        const int row = (q + 3 < text.size() ? leadingNumber(text.substr(q + 3, 2)) : 0) - 1;
        if (col >= 0 && col < MaxCols && row >= 0 && row < MaxRows)
            model.Cells[col][row].Battle = result;
    }
}

}  // namespace

void MarkBattles(std::string_view logText, GameModel& model) {
    scan(logText, {"VITTORIA", "VICTORY"}, 1, model);
    scan(logText, {"SCONFITTA", "DEFEAT ", "ATTACK DEFEAT"}, -1, model);
}

}  // namespace vrk
