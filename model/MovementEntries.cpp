#include "model/MovementEntries.h"

#include <cmath>
#include <string>

#include "model/TextSearch.h"
#include "model/ValueReader.h"

namespace vrk {

namespace {

struct MovementForm {
    std::string_view start;    // start keyword, searched from character 9
    std::string_view pathEnd;  // first at or after the start keyword
    std::string_view destination;
    std::size_t nameFirst;        // 1-based position of the troop name
    std::size_t nameLengthShift;  // the name is s - nameLengthShift characters long
    std::size_t blankNameLength;  // a name of exactly this many blanks is the unnamed troop
};

constexpr MovementForm Italian{"mossa a:", "fino", "ino a:", 15, 22, 11};
constexpr MovementForm English{"he path:", "up t", "up to:", 12, 26, 10};

// The destination row as the line writes it: a number as a whole, blanks around it allowed, whose value is
// whole ("5." is row 5). A destination is a cell, so a fraction such as ".5" is no row and the line adds no
// movement rather than an arrow that ends between two rows.
bool wholeNumber(std::string_view text, double& number) {
    return parseDecimal(text, number) && number == std::floor(number);
}

}  // namespace

bool ParseMovement(std::string_view line, GameModel& model) {
    if (model.MoveCount < 0 || model.MoveCount >= MaxMovements)
        return false;
    constexpr std::size_t npos = std::string_view::npos;

    // Positions below are 1-based, as the line forms are written; index = position - 1.
    const MovementForm* form = &Italian;
    std::size_t found = findIgnoringCase(line, Italian.start, 8);
    if (found == npos) {
        form = &English;
        found = findIgnoringCase(line, English.start, 8);
        if (found == npos)
            return false;
    }
    const std::size_t s = found + 1;
    if (s < form->nameLengthShift)
        return false;  // no room for the troop name

    const std::size_t pathEndIndex = findIgnoringCase(line, form->pathEnd, found);
    if (pathEndIndex == npos)
        return false;
    const std::size_t e = pathEndIndex + 1;
    if (e < s + 10)
        return false;

    const std::size_t destinationIndex = findIgnoringCase(line, form->destination, found);
    if (destinationIndex == npos)
        return false;
    const std::size_t d = destinationIndex + 1;
    if (line.size() < d + 9)
        return false;  // neither column nor row
    const std::string_view rowText = line.size() >= d + 10 ? line.substr(d + 8, 2) : line.substr(d + 8, 1);
    double row = 0;
    if (!wholeNumber(rowText, row))
        return false;

    MoveRecord& entry = model.Movements[model.MoveCount];
    entry.Path.assign(line.substr(s + 8, e - s - 10));
    entry.Col = static_cast<int16_t>(static_cast<unsigned char>(line[d + 6]) - 'A');
    entry.Row = row - 1;

    std::string item(line.substr(form->nameFirst - 1, s - form->nameLengthShift));
    if (item.size() == form->blankNameLength && item.find_first_not_of(' ') == std::string::npos)
        item = "??? " + std::to_string(model.MoveCount + 1);
    model.MovementItems.push_back(std::move(item));
    ++model.MoveCount;
    return true;
}

}  // namespace vrk
