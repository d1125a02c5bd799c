#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace vrk {

// One troop type as the gallery's tooltip shows it: every field is text, the numbers as decimal digits.
struct TroopTypeInfo {
    QString Name;  // race word in capitals, two blanks, type name: "HUMAN  Crowd"
    QString Level;
    QString BR;
    QString Move;
    QString Cost;
    QString Vision;
    QString Special;  // the special code exactly as stored: "1x5", "-", "!*R"
};

constexpr int TroopTypeCount = 66;

// The statistics of the game's troop types, row k for picture k of the gallery (1-based).
struct TroopTypeTable {
    std::array<TroopTypeInfo, TroopTypeCount> rows;

    // Row k for k in 1..66; any other index gives an empty row.
    const TroopTypeInfo& row(int index) const;
};

// Stores row index (1..66) of the table; an index outside the table stores nothing. The special code comes
// before the numbers here, while the row keeps it last.
void SetTroopType(TroopTypeTable& table, std::int16_t index, const QString& name, const QString& special,
                  std::int16_t level, std::int16_t br, std::int16_t move, std::int16_t cost,
                  std::int16_t vision);

// Fills all 66 rows with the game's built-in statistics.
void LoadTroopTypes(TroopTypeTable& table);

}  // namespace vrk
