/*
 * Turns a stored value into display text, looks up players with a bounds check and resets the
 * tables for a load.
 */
#include "model/GameModel.h"

#include <charconv>
#include <cmath>

namespace vrk {

std::string ReportValue::display() const {
    switch (kind) {
        case Kind::Empty:
            return {};
        case Kind::Text:
            return text;
        case Kind::Number: {
            char buffer[32];
            // Without a format, to_chars writes the shortest text that reads back as the same
            // double, at most 24 characters, so the buffer suffices.
            auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
            return std::string(buffer, result.ptr);
        }
    }
    return {};
}

TroopNameTable emptyTroopNames() {
    TroopNameTable names;
    names[0] = "Leader";
    return names;
}

GameModel::GameModel() {}

const PlayerRecord& GameModel::player(int index) const {
    static const PlayerRecord nobody;
    // MaxPlayers itself is a valid index: Players has slots 0 to 8.
    if (index < 0 || index > MaxPlayers)
        return nobody;
    return Players[index];
}

// NCols, NRows, CityCount, PlayerCount, GameTitle, Turn and GameNumber keep their values.
void GameModel::erase() {
    for (auto& column : Cells) column.fill(CellRecord{});
    Armies.fill(ArmyRecord{});
    Members.fill(MemberRecord{});
    Players.fill(PlayerRecord{});
    Movements.fill(MoveRecord{});
    MoveCount = 0;
    MovementItems.clear();
    LogText.clear();
}

}  // namespace vrk
