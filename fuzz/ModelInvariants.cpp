/*
 * Holds a model and its colour ranges against fixed rules and words the first one broken, an empty
 * string meaning that none is. Map size and counts come first, since the later walks over cells,
 * players and armies compare against them. Those walks run to the tables' fixed limits rather than
 * the model's own counts, so a wrong count cannot lead them out of a table.
 */
#include "fuzz/ModelInvariants.h"

namespace vrk {

namespace {

// Index 0 passes as well, because an untouched cell has owner 0.
bool isPlayer(int index) {
    return index >= 0 && index <= MaxPlayers;
}

bool untouched(const CellRecord& cell) {
    if (cell.Terrain != 0 || cell.Owner != 0 || cell.Mine != 0 || cell.Soldiers != 0 || cell.BR != 0 ||
        !cell.CityName.empty() || cell.CityLevel != 0 || cell.TopSoldiers != 0 || cell.TopOwner != 0 ||
        cell.Defense != 0)
        return false;
    for (int32_t id : cell.ArmyIds)
        if (id != 0)
            return false;
    return true;
}

std::string where(const char* what, int col, int row) {
    return std::string(what) + " of cell " + std::to_string(col) + "," + std::to_string(row);
}

// Armies must fill the slots from 1 without a gap, in strictly rising order, so a duplicate fails
// too. Ids 3, 7, 0 pass; 3, 0, 7 fail as a list past its end; 7, 3 fail on the id.
std::string brokenCellRule(const CellRecord& cell, int col, int row) {
    if (!isPlayer(cell.Owner))
        return where("owner", col, row);
    if (!isPlayer(cell.TopOwner))
        return where("owner of the largest army", col, row);
    if (cell.ArmyIds[0] != 0)
        return where("unused army slot 0", col, row);
    int previous = 0;
    bool ended = false;
    for (int slot = 1; slot <= ArmyIdSlots; ++slot) {
        const int32_t id = cell.ArmyIds[slot];
        if (id == 0) {
            ended = true;
            continue;
        }
        // With previous starting at 0, the comparison below also refuses a negative id in the
        // first slot.
        if (ended || slot > ListedArmiesPerCell)
            return where("army list past its end", col, row);
        if (id <= previous || id > MaxArmyId)
            return where("army id", col, row);
        previous = id;
    }
    if (cell.Mine < 0)
        return where("mine", col, row);
    return "";
}

}  // namespace

std::string brokenModelRule(const GameModel& m) {
    if (m.NCols < 1 || m.NCols > MaxCols || m.NRows < 1 || m.NRows > MaxRows)
        return "map size";
    if (m.PlayerCount < 0 || m.PlayerCount > MaxPlayers)
        return "player count";
    if (m.CityCount < 0)
        return "city count";
    int territories = 0, cities = 0;
    for (int c = 0; c < MaxCols; ++c) {
        for (int r = 0; r < MaxRows; ++r) {
            const CellRecord& cell = m.Cells[c][r];
            // Cells outside the map need only be blank; the rules for a cell in use are not
            // applied to them.
            if (c >= m.NCols || r >= m.NRows) {
                if (!untouched(cell))
                    return where("content beyond the map", c, r);
                continue;
            }
            if (std::string rule = brokenCellRule(cell, c, r); !rule.empty())
                return rule;
        }
    }
    for (int i = 0; i <= MaxPlayers; ++i) {
        const PlayerRecord& p = m.Players[i];
        if (p.Color < 0 || p.Color > 15)
            return "colour of player " + std::to_string(i);
        if (p.Territories < 0 || p.Cities < 0 || p.Mines < 0 || p.Mines > p.Territories)
            return "counts of player " + std::to_string(i);
        // Record 0 is exempt, since it lies outside the counted players 1 to PlayerCount.
        if (i > m.PlayerCount && i > 0 && (!p.Name.empty() || p.Color != 0))
            return "player " + std::to_string(i) + " beyond the player count";
        territories += p.Territories;
        cities += p.Cities;
    }
    // Only an upper bound: the players' sums, record 0 included, may stay below the number of
    // cells.
    if (territories > m.NCols * m.NRows)
        return "territories beyond the map's cells";
    if (cities > m.CityCount)
        return "cities beyond the city count";

    const ArmyRecord none;
    if (m.Armies[0].Kind != none.Kind || m.Armies[0].Owner != 0 || m.Armies[0].hasMembers())
        return "army 0";
    // The lowest member index the next list may start at. After a list 1 to 4 it is 5, so a start
    // at 4 overlaps and fails, while 6 passes because gaps are allowed.
    int nextMember = 1;
    for (int id = 1; id <= MaxArmyId; ++id) {
        const ArmyRecord& a = m.Armies[id];
        if (!isPlayer(a.Owner))
            return "owner of army " + std::to_string(id);
        if (a.hasMembers()) {
            // Member lists follow each other in army order without overlapping.
            if (a.FirstMember < nextMember || a.LastMember < a.FirstMember || a.LastMember > MaxMembers)
                return "member list of army " + std::to_string(id);
            nextMember = a.LastMember + 1;
        } else if (a.FirstMember != 0 || (a.LastMember != 0 && a.LastMember != -1)) {
            // A list without members is accepted as 0 to 0 or as 0 to -1.
            return "empty member list of army " + std::to_string(id);
        }
    }
    if (m.MoveCount < 0 || m.MoveCount > MaxMovements)
        return "movement count";
    // One item per movement, plus one more as soon as there are two: 0, 1 and 2 movements need 0,
    // 1 and 3 items.
    const std::size_t items = static_cast<std::size_t>(m.MoveCount) + (m.MoveCount > 1 ? 1 : 0);
    if (m.MovementItems.size() != items)
        return "movement items";
    if (m.TroopNames[0] != "Leader")
        return "name of the leader";
    return "";
}

std::string brokenRangeRule(const std::vector<ColorRange>& ranges, std::string_view logText) {
    // Negative values are ruled out before the conversion to an unsigned type, where they would
    // turn huge. A range may end exactly at the text's end: start 3 with length 2 fits 5
    // characters.
    for (const ColorRange& r : ranges)
        if (r.start < 0 || r.length < 0 || static_cast<std::size_t>(r.start) + r.length > logText.size())
            return "colour range " + std::to_string(r.start) + "+" + std::to_string(r.length) +
                   " of a log of " + std::to_string(logText.size());
    return "";
}

int lineCount(std::string_view text) {
    int lines = 1;
    // A CR directly before an LF is passed over and the LF counts for both, so CR LF adds one
    // line.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++lines;
    return lines;
}

}  // namespace vrk
