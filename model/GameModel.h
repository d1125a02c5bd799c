#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/ReportValue.h"

namespace vrk {

// The limits of the model. A report that goes beyond one of them is refused by the reader.
inline constexpr int MaxCols = 32;
inline constexpr int MaxRows = 32;
inline constexpr int MaxArmyId = 250;
inline constexpr int MaxMembers = 500;
inline constexpr int MaxPlayers = 8;
inline constexpr int MaxMovements = 201;
inline constexpr int MaxTroopNames = 67;
inline constexpr int ArmyIdSlots = 67;          // room in CellRecord::ArmyIds (1-based)
inline constexpr int ListedArmiesPerCell = 15;  // how many of them the reader fills

// Relation codes of PlayerRecord::Relation once the report's codes are translated.
inline constexpr int32_t RelationOwner = 15;
inline constexpr int32_t RelationWar = 11;
inline constexpr int32_t RelationNeutral = 14;
inline constexpr int32_t RelationAlly = 12;

// Palette number (0..15) of each player index 0..8, two digits per index.
inline constexpr const char* ColorCodes = "000103050709121315";

// The dark variant of terrain 1..3 is 5..7; 4 marks an "XXX" cell and 8 the report's terrain -1.
inline constexpr int16_t TerrainUnknown = 4;
inline constexpr int16_t TerrainNone = 8;

struct CellRecord {
    // Every member sets its own starting value. A constructor of our own, because GCC zeroes an array of
    // these records twice more when it is left to make one itself, which is most of a fresh model's cost.
    CellRecord() {}

    int16_t Terrain = 0;
    int16_t Owner = 0;
    int16_t Mine = 0;
    int32_t Soldiers = 0;
    int16_t BR = 0;
    std::string CityName;
    int16_t CityLevel = 0;
    int16_t Population = 0;
    int16_t Population2 = 0;
    int16_t Tax = 0;
    // Indexed 1..67 like the report's lists; element 0 is never used. The first entry below 1 ends the list.
    std::array<int32_t, ArmyIdSlots + 1> ArmyIds{};
    int32_t TopSoldiers = 0;
    int16_t TopTroopType = 0;
    int16_t TopOwner = 0;
    int16_t Battle = 0;  // 1 victory, -1 defeat, anything else none
    int16_t Defense = 0;

    bool operator==(const CellRecord&) const = default;
};

struct ArmyRecord {
    int16_t Kind = 0;
    int16_t Owner = 0;
    int32_t Soldiers = 0;
    int16_t TroopType = 0;    // 0 = leader, -1 = not given
    ReportValue MovePoints;   // the text "?" when the record gives none
    int16_t FirstMember = 0;  // 0 = no member list
    int16_t LastMember = 0;   // -1 = no member list

    bool operator==(const ArmyRecord&) const = default;
    bool hasMembers() const { return FirstMember >= 1; }
};

struct MemberRecord {
    int16_t TroopType = 0;  // 0 = leader
    int32_t Count = 0;      // 0 = not given

    bool operator==(const MemberRecord&) const = default;
};

struct PlayerRecord {
    int32_t Color = 0;  // entry of the classic 16-colour palette
    std::string Name;
    int32_t Relation = 0;
    int16_t Territories = 0;
    int16_t Cities = 0;
    int16_t Mines = 0;

    bool operator==(const PlayerRecord&) const = default;
};

struct MoveRecord {
    std::string Path;  // compass letters, first step first
    int16_t Col = 0;   // destination, 0-based
    double Row = 0;

    bool operator==(const MoveRecord&) const = default;
};

// Element 0, the leader, is always "Leader"; 1..67 come from the troop-type names file and survive loads.
using TroopNameTable = std::array<std::string, MaxTroopNames + 1>;
TroopNameTable emptyTroopNames();

// One turn report as the viewer holds it. Texts keep the report's bytes (single-byte code page).
struct GameModel {
    // Every member sets its own starting value. A constructor of our own keeps `new GameModel()` and
    // make_unique from zeroing the whole model (about 350 KB) once more before it runs; it is defined with
    // the model's code, which is built for the quickest zeroing of its cells.
    GameModel();

    // Each CellRecord zeroes itself; no "{}" here, which clang 14 fails to compile for this nested array.
    std::array<std::array<CellRecord, MaxRows>, MaxCols> Cells;  // Cells[column][row], both 0-based
    std::array<ArmyRecord, MaxArmyId + 1> Armies{};              // by army id 1..250
    std::array<MemberRecord, MaxMembers + 1> Members{};          // 1..500
    std::array<PlayerRecord, MaxPlayers + 1> Players{};          // 0 = nobody
    std::array<MoveRecord, MaxMovements> Movements{};            // 0..200, in log order
    int MoveCount = 0;                                           // entries of Movements in use
    // The items of the movement list: one per movement, then "All Troops" after two or more.
    std::vector<std::string> MovementItems;
    TroopNameTable TroopNames = emptyTroopNames();

    int16_t NCols = 5;
    int16_t NRows = 5;
    int16_t CityCount = 0;
    int16_t PlayerCount = 0;
    std::string GameTitle;
    int16_t Turn = 0;
    int16_t GameNumber = 0;
    std::string LogText;  // the plain game log, CR LF line breaks

    const CellRecord& cell(int col, int row) const { return Cells[col][row]; }
    CellRecord& cell(int col, int row) { return Cells[col][row]; }
    // An index outside the table is nobody's player, so that a caller can never read beyond it.
    const PlayerRecord& player(int index) const;

    // The erase of every load: every table but TroopNames back to zero, the log and the movement list
    // emptied.
    void erase();
};

inline constexpr const char* CrLf = "\r\n";

}  // namespace vrk
