/*
 * Holds the built-in troop statistics and turns them into the text rows that the tooltips read.
 * LoadTroopTypes walks the compiled-in definitions and hands each one to SetTroopType, which
 * writes the numbers as decimal text; row() then gives read access. Callers count from 1 while the
 * arrays count from 0, so 1 is subtracted once the index is known to lie in 1..66. A row that has
 * not been stored yet holds empty texts.
 */
#include "iconhelper/TroopTypeTable.h"

#include "mapdraw/Rounding.h"

namespace vrk {

namespace {

// Definitions fills these fields by position, so a new field order needs the same change in all
// its rows: swapping br and move here alone would still compile and silently exchange the two
// figures. Plain pointers and numbers let the table be a compile-time constant; the texts become
// QString only on loading.
struct TroopTypeDefinition {
    const char* name;
    const char* special;
    std::int16_t level;
    std::int16_t br;
    std::int16_t move;
    double cost;  // the game defines some costs as fractions; the table keeps whole numbers
    std::int16_t vision;
};

// The six races in gallery order, 11 types each: the eight regular types (levels 0, 1, 1, 2, 2, 3, 3, 4),
// then the three special types (levels 2, 3, 4).
constexpr TroopTypeDefinition Definitions[TroopTypeCount] = {
    {"HUMAN  Crowd", "1x5", 0, 30, 3, 2, 1},
    {"HUMAN  Light Infantry", "-", 1, 60, 5, 2, 1},
    {"HUMAN  Archers", "L", 1, 55, 6, 3, 2},
    {"HUMAN  Heavy infantry", "-", 2, 100, 4, 3, 1},
    {"HUMAN  Explorer", "SM", 2, 70, 8, 30, 3},
    {"HUMAN  Heavvy Cavalry", "M", 3, 120, 6, 5, 1},
    {"HUMAN  Artillery", "A", 3, 150, 2, 12, 2},
    {"HUMAN  Imperial Guard", "MS", 4, 160, 8, 10, 2},
    {"HUMAN  Engineer", "^", 2, 80, 12, 0.01, 2},
    {"HUMAN  Teambuilder", "O", 3, 130, 10, 50.01, 2},
    {"HUMAN  Elite Archer", "L)", 4, 150, 8, 0.005, 4},
    {"DWARVEN  Band", "1x5", 0, 40, 5, 3, 1},
    {"DWARVEN  Blacksmith", "-", 1, 75, 3, 4, 1},
    {"DWARVEN  Sentry", "S", 1, 60, 6, 20, 3},
    {"DWARVEN  Crossbowman", "L", 2, 100, 4, 7, 2},
    {"DWARVEN  Hammerer", "-", 2, 100, 6, 7, 1},
    {"DWARVEN  Rockhead", "A", 3, 120, 3, 8, 1},
    {"DWARVEN  Snoozer", "MFS", 3, 100, 8, 25, 3},
    {"DWARVEN  Royal thrower", "L", 4, 150, 7, 10, 2},
    {"DWARVEN  Buildmaster", "^S", 2, 90, 10, 0.005, 2},
    {"DWARVEN  Sergeant", "OSH", 3, 110, 8, 60.01, 2},
    {"DWARVEN  Armored Inf.", "A]", 4, 150, 5, 0.008, 1},
    {"ELVES  Clan", "1x6", 0, 40, 4, 3, 1},
    {"ELVES  Launcher", "AL", 1, 60, 4, 4, 2},
    {"ELVES  Runner", "-", 1, 70, 6, 3, 1},
    {"ELVES  Frontguard", "S", 2, 90, 8, 15, 3},
    {"ELVES  Elvenhorse", "ML", 2, 90, 8, 10, 1},
    {"ELVES  Elven archer", "L", 3, 110, 5, 9, 2},
    {"ELVES  Bodyguard", "-", 3, 120, 6, 9, 1},
    {"ELVES  Silver archer", "FL", 4, 150, 5, 16, 2},
    {"ELVES  Trappers", "!", 2, 80, 6, 0.004, 2},
    {"ELVES  Elven Prince", "MFO", 3, 140, 10, 100.008, 3},
    {"ELVES  Hunters", "HSL)", 4, 120, 8, 0.01, 3},
    {"HALF-GIANT  Brute", "1x4", 0, 50, 4, 3, 1},
    {"HALF-GIANT  Knocker", "-", 1, 80, 4, 5, 1},
    {"HALF-GIANT  Berserker", "M", 1, 100, 6, 8, 1},
    {"HALF-GIANT  Gatekepeer", "S", 2, 80, 5, 20, 3},
    {"HALF-GIANT  Pummeler", "L", 2, 110, 5, 12, 2},
    {"HALF-GIANT  Destroyer", "A", 3, 130, 3, 16, 2},
    {"HALF-GIANT  Defender", "-", 3, 150, 4, 12, 1},
    {"HALF-GIANT  Mammuth", "M", 4, 180, 6, 18, 1},
    {"HALF-GIANT  GiantBomb", "K", 2, 100, 3, 0.006, 1},
    {"HALF-GIANT  Guardian", "O", 3, 160, 8, 60.01, 2},
    {"HALF-GIANT  Cyclop", "]", 4, 220, 5, 0.012, 2},
    {"TROLLS  Raider", "1x6", 0, 40, 5, 3, 1},
    {"TROLLS  Slinger", "L", 1, 60, 4, 4, 1},
    {"TROLLS  Rocker", "-", 1, 70, 8, 4, 1},
    {"TROLLS  Jumper", "F", 2, 85, 3, 5, 2},
    {"TROLLS  Roller", "R", 2, 90, 10, 5, 1},
    {"TROLLS  RockMole", "SR", 3, 110, 6, 10, 3},
    {"TROLLS  Faller", "ALR", 3, 130, 5, 14, 1},
    {"TROLLS  Horner", "MR", 4, 160, 8, 10, 1},
    {"TROLLS  Mimer", "HSR", 2, 80, 6, 0.006, 2},
    {"TROLLS  Chieftain", "OR", 3, 100, 7, 70.01, 2},
    {"TROLLS  Sulptor", "!*R", 4, 110, 6, 0.008, 1},
    {"UNDEADS  Shadow", "1x7", 0, 20, 6, 4, 1},
    {"UNDEADS  Skeleton", "-", 1, 70, 5, 3, 1},
    {"UNDEADS  Zombi", "U", 1, 70, 2, 3, 1},
    {"UNDEADS  SentryBat", "FS", 2, 70, 6, 20, 3},
    {"UNDEADS  Horde", "M", 2, 90, 6, 7, 1},
    {"UNDEADS  Phantom", "FU", 3, 90, 4, 9, 1},
    {"UNDEADS  Vampire", "SU", 3, 120, 6, 11, 2},
    {"UNDEADS  NightWalker", "LUF", 4, 150, 6, 20.01, 2},
    {"UNDEADS  Nemesis", "HTU", 2, 80, 6, 0.004, 2},
    {"UNDEADS  Lich", "OFU", 3, 130, 8, 100.008, 3},
    {"UNDEADS  Terror Eye", "F>U", 4, 140, 6, 0.006, 3},
};

QString decimal(std::int16_t value) {
    return QString::number(value);
}

}  // namespace

// The result is a reference, so the empty row is a static object that outlives the call. For a
// valid index the reference points into this table: a later SetTroopType on that row shows through
// it, and it must not be used once the table is gone.
const TroopTypeInfo& TroopTypeTable::row(int index) const {
    static const TroopTypeInfo none;
    if (index < 1 || index > TroopTypeCount)
        return none;
    return rows[index - 1];
}

void SetTroopType(TroopTypeTable& table, std::int16_t index, const QString& name, const QString& special,
                  std::int16_t level, std::int16_t br, std::int16_t move, std::int16_t cost,
                  std::int16_t vision) {
    // Checked before anything is written, so a bad index leaves the table as it was; index 1 goes
    // to rows[0] and 66 to rows[65].
    if (index < 1 || index > TroopTypeCount)
        return;
    TroopTypeInfo& row = table.rows[index - 1];
    row.Name = name;
    row.Level = decimal(level);
    row.BR = decimal(br);
    row.Move = decimal(move);
    row.Cost = decimal(cost);
    row.Vision = decimal(vision);
    row.Special = special;
}

// Can be called again at any time: each row is overwritten whole, which also undoes earlier
// SetTroopType changes.
void LoadTroopTypes(TroopTypeTable& table) {
    for (int k = 1; k <= TroopTypeCount; ++k) {
        // An entry missing from the end of Definitions would not stop the build; it would arrive
        // here zero-filled, as a row without a name.
        const TroopTypeDefinition& d = Definitions[k - 1];
        // The cost is rounded before the narrowing cast, which alone would cut the fraction off.
        // Engineer's 0.01 is stored as "0", Teambuilder's 50.01 as "50" and Explorer's 30 as "30".
        SetTroopType(table, static_cast<std::int16_t>(k), QString::fromLatin1(d.name),
                     QString::fromLatin1(d.special), d.level, d.br, d.move,
                     static_cast<std::int16_t>(roundHalfEven(d.cost)), d.vision);
    }
}

}  // namespace vrk
