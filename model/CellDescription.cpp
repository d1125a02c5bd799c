/*
 * Builds the text for one map cell from the game model, which it only reads. Sections are appended
 * in a fixed order: position, defence, owner, city, armies; all but the position are left out when
 * the cell has nothing for them. Each army adds a line of its own and, if it has members, one line
 * per member. Player names lose their outer blanks, and the cell owner's is also put in capitals.
 */
#include "model/CellDescription.h"

#include <algorithm>

namespace vrk {

namespace {

// Returns a reference, so an index out of range yields a static empty string that outlives the
// call. MaxTroopNames itself is a valid index.
const std::string& troopName(const GameModel& model, int troopType) {
    static const std::string none;
    if (troopType < 0 || troopType > MaxTroopNames)
        return none;
    return model.TroopNames[troopType];
}

void appendArmy(std::string& text, const GameModel& model, const ArmyRecord& army) {
    const std::string owner = trimBlanks(model.player(army.Owner).Name);
    text += std::to_string(army.Soldiers);
    // An army with members names its troops on the member lines below instead.
    if (!army.hasMembers())
        text += " " + troopName(model, army.TroopType);
    text += " of " + owner + " (" + army.MovePoints.display() + " mp)" + CrLf;
    if (!army.hasMembers())
        return;
    // The cap keeps a too large LastMember from running past the member table.
    const int last = std::min<int>(army.LastMember, MaxMembers);
    for (int m = army.FirstMember; m <= last; ++m) {
        const MemberRecord& member = model.Members[m];
        text += member.Count != 0 ? "     " + std::to_string(member.Count) + " " : std::string("     ?? ");
        text += troopName(model, member.TroopType) + CrLf;
    }
}

}  // namespace

std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string upperCaseCp1252(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        // Where char is signed, bytes from 0x80 up would be negative and fail these comparisons.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
            c = static_cast<char>(b - 0x20);
        else if (b == 0x9A || b == 0x9C || b == 0x9E)  // š œ ž
            c = static_cast<char>(b - 0x10);
        else if (b == 0xFF)  // ÿ
            c = static_cast<char>(0x9F);
    }
    return upper;
}

std::string describeCell(const GameModel& model, int col, int row) {
    if (col < 0 || col >= MaxCols || row < 0 || row >= MaxRows)
        return {};
    const CellRecord& cell = model.cell(col, row);
    using std::to_string;

    std::string text = "[ ";
    text += static_cast<char>('A' + col);
    // Indexes are 0-based but rows are shown from 1: column 2, row 4 gives "[ C,5 ]".
    text += "," + to_string(row + 1) + " ]   ";

    if (cell.Defense != 0)
        text += "(" + to_string(cell.Defense) + ")   ";

    if (cell.Owner != 0) {
        const PlayerRecord& owner = model.player(cell.Owner);
        text += upperCaseCp1252(trimBlanks(owner.Name)) + CrLf + CrLf;
        text += "owns about:  " + to_string(owner.Territories) + " territories" + CrLf;
        text += to_string(owner.Cities) + " cities and " + to_string(owner.Mines) + " mines" + CrLf;
    }

    if (cell.CityLevel > 0) {
        text += CrLf + cell.CityName;
        if (cell.Population >= 1)
            text += CrLf + ("  population:" + to_string(cell.Population)) + " (" +
                    to_string(cell.Population2) + ")" + CrLf;
        else
            text += CrLf + std::string("  population: ? ");
        text += "  level:" + to_string(cell.CityLevel) + "  tax:" + to_string(cell.Tax) + "%" + CrLf;
    }

    if (cell.Soldiers > 0) {
        text += CrLf + ("Total BR " + to_string(cell.BR)) + CrLf;
        text += "Total soldiers " + to_string(cell.Soldiers) + " divided in:" + CrLf;
        // Slots count from 1, and the first id below 1 ends the list.
        for (int i = 1; i <= ArmyIdSlots && cell.ArmyIds[i] >= 1; ++i) {
            // An id beyond the table names no army; the armies after it are still told.
            if (cell.ArmyIds[i] > MaxArmyId)
                continue;
            appendArmy(text, model, model.Armies[cell.ArmyIds[i]]);
        }
    }
    return text;
}

}  // namespace vrk
