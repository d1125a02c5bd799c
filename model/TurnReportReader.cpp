/*
 * Turns the text of a turn report into a filled GameModel, value by value through one ValueReader
 * whose position is the only progress kept between header and body. The header yields the map size
 * and the city and player counts, and the later loops and array indexes rely on those checked
 * numbers. The body must be read in report order: cells, game log, cities, armies, relations.
 * Neither the city list nor the army list has an end mark, so each step reads a little too far and
 * hands the surplus values to the next. The first failure stores one error and stops the reading.
 */
#include "model/TurnReportReader.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <string>

#include "model/GameLog.h"

namespace vrk {

std::string ReportError::toString() const {
    return "line " + std::to_string(line) + ": " + message;
}

int32_t translateRelation(int32_t reportCode) {
    switch (reportCode) {
        case 0:
            return RelationOwner;
        case 1:
            return RelationWar;
        case 2:
            return RelationNeutral;
        case 3:
            return RelationAlly;
        default:
            return reportCode;
    }
}

std::string cellName(int col, int row) {
    // Both arguments are 0-based: (2, 4) gives "C5". A map may be up to 32 columns wide, so
    // columns 26 to 31 have no letter and (26, 4) gives "at column 27, row 5", worded to follow
    // "of cell" in a message.
    if (col >= 0 && col < 26)
        return std::string(1, static_cast<char>('A' + col)) + std::to_string(row + 1);
    return "at column " + std::to_string(col + 1) + ", row " + std::to_string(row + 1);
}

namespace {

// A text of the report as a message shows it: in quotes, long texts cut short.
std::string quoted(std::string_view text) {
    constexpr std::size_t shown = 40;
    std::string s(1, '"');
    // substr stops at the end of a shorter text, so only the dots need a length check.
    s.append(text.substr(0, shown));
    if (text.size() > shown)
        s.append("...");
    s.push_back('"');
    return s;
}

std::string numberText(double number) {
    return ReportValue::ofNumber(number).display();
}

// A report value with the line it was read on.
struct Value {
    // A text in the view points into the report's buffer and is not a copy, so a Value can be held
    // across later reads for as long as that buffer lives.
    ReportValueView view;
    // Kept with the value because many checks run after further values have been read, when the
    // reader's last() already belongs to another one.
    int line = 0;
};

// The reader of one report. Every read names the field it fills, so that a refusal can say what was
// wrong where; the message is only built when a read fails.
class ReportParser {
  public:
    ReportParser(ValueReader& in, GameModel& model) : in_(in), m_(model) {}

    // Whenever a step returns false, fail() has filled error_ on the way, so the error can be
    // returned as it is.
    std::optional<ReportError> header() {
        if (headerRecords() && players())
            return std::nullopt;
        return error_;
    }
    std::optional<ReportError> body();

  private:
    // Selects how subject() ends its phrase, and with it the meaning of a_ and b_: column and row
    // for a cell, otherwise a single number.
    enum class Place { None, Player, Cell, City, Army, AfterArmy, Relation };

    // Has to be called before the reads of each new item, since a failing read builds its message
    // from this state. It only stores three values, so calling it for every cell costs little.
    void at(Place place, int a = 0, int b = 0) {
        place_ = place;
        a_ = a;
        b_ = b;
    }
    std::string subject(const char* what) const;

    // The result is false in every case, so a check can record its error and leave with a single
    // return statement.
    bool fail(int line, std::string message) {
        error_ = ReportError{line, std::move(message)};
        return false;
    }
    bool failRead(ReadStatus status, const char* what, const char* range = "");
    bool failLimit(int line, const char* what, double number, const std::string& problem) {
        return fail(line, subject(what) + ", " + numberText(number) + ", " + problem);
    }

    bool text(std::string_view& out, const char* what);
    bool int16(int16_t& out, const char* what);
    bool int32(int32_t& out, const char* what);
    bool single(float& out, const char* what);
    bool value(Value& out, const char* what);
    // The value is dropped but still has to be a whole 16-bit number; a text in its place refuses
    // the report.
    bool skip16(const char* what) {
        int16_t dropped = 0;
        return int16(dropped, what);
    }

    bool owner(int16_t& out);
    bool whole(const Value& v, const char* what, double& out);
    bool failWhole(const Value& v, const char* what);
    bool wholeIn32(const Value& v, const char* what, int32_t& out);
    bool cellIndex(const Value& v, const char* what, int count, const char* unit, int& index);

    bool headerRecords();
    bool players();
    bool cells();
    bool cities(Value& firstArmyId);
    bool armies(Value head[4]);
    bool relations(Value head[4]);

    ValueReader& in_;
    GameModel& m_;
    std::optional<ReportError> error_;
    Place place_ = Place::None;
    int a_ = 0, b_ = 0;
    // Empty until the name of the current city has been read; until then messages give the city's
    // number instead.
    std::string_view cityName_;
};

std::string ReportParser::subject(const char* what) const {
    std::string s = "the ";
    s += what;
    switch (place_) {
        case Place::None:
            break;
        case Place::Player:
        case Place::Relation:
            s += " of player " + std::to_string(a_);
            break;
        case Place::Cell:
            s += " of cell " + cellName(a_, b_);
            break;
        case Place::City:
            s += cityName_.empty() ? " of city " + std::to_string(a_) : " of city " + quoted(cityName_);
            break;
        case Place::Army:
            s += " of army " + std::to_string(a_);
            break;
        case Place::AfterArmy:
            // Zero stands for the time before the first army, when the values follow directly on
            // the city list.
            s += a_ > 0 ? " after army " + std::to_string(a_) : " after the city list";
            break;
    }
    return s;
}

bool ReportParser::failRead(ReadStatus status, const char* what, const char* range) {
    const RawValue& v = in_.last();
    switch (status) {
        case ReadStatus::Ok:
            break;
        case ReadStatus::EndOfFile:
            // At the end of the file no new value was taken and last() still holds the previous
            // one, so the line comes from lastLine().
            return fail(in_.lastLine(), "the file ends where " + subject(what) + " should follow");
        case ReadStatus::UnclosedQuote:
            // The line is the one on which the quote opens, even though the search for its end ran
            // on to the end of the file.
            return fail(v.line, subject(what) + " begins with a double quote that is never closed");
        case ReadStatus::NotANumber:
            return fail(v.line, v.text.empty() ? subject(what) + " is missing: the value is empty"
                                               : subject(what) + " is " + quoted(v.text) + ", not a number");
        case ReadStatus::NotWhole:
            return fail(v.line, subject(what) + " is " + std::string(v.text) + ", not a whole number");
        case ReadStatus::OutOfRange:
            return fail(v.line,
                        subject(what) + ", " + std::string(v.text) + ", is beyond the " + range + " range");
    }
    return false;
}

bool ReportParser::text(std::string_view& out, const char* what) {
    const ReadStatus status = in_.readText(out);
    return status == ReadStatus::Ok || failRead(status, what);
}
// The reads below take nearly every value of the map; inline, their calls cost more than their work.
inline bool ReportParser::int16(int16_t& out, const char* what) {
    const ReadStatus status = in_.readInt16(out);
    return status == ReadStatus::Ok || failRead(status, what, "16-bit");
}
inline bool ReportParser::int32(int32_t& out, const char* what) {
    const ReadStatus status = in_.readInt32(out);
    return status == ReadStatus::Ok || failRead(status, what, "32-bit");
}
// Fractions are accepted here, unlike in the two reads above; only a size beyond a float is out of
// range.
bool ReportParser::single(float& out, const char* what) {
    const ReadStatus status = in_.readSingle(out);
    return status == ReadStatus::Ok || failRead(status, what, "single-precision");
}
inline bool ReportParser::value(Value& out, const char* what) {
    // Numbers, texts and empty values all pass; only the end of the file or an unclosed quote
    // fails. Whether the kind of value fits is left to the caller, often through whole() or
    // cellIndex().
    const ReadStatus status = in_.readReportValue(out.view);
    out.line = in_.last().line;
    return status == ReadStatus::Ok || failRead(status, what);
}

bool ReportParser::owner(int16_t& out) {
    if (!int16(out, "owner"))
        return false;
    // Owner 0 is accepted as well as the players 1 to 8. The result is used as an index into
    // Players, so nothing outside this range may get through.
    if (out < 0 || out > MaxPlayers)
        return failLimit(in_.last().line, "owner", out, "is not a player (0 to 8)");
    return true;
}

// Whether a number is whole, as floor(x) == x tells, in the few instructions of a conversion: every double
// from 2^52 on is whole already, and a NaN is not.
bool isWholeNumber(double x) {
    // The size test has to come first, because converting a NaN or a number beyond 64 bits to an
    // integer is undefined. 2.5 converts to 2, which differs, so it is not whole.
    return std::fabs(x) < 0x1p52 ? x == static_cast<double>(static_cast<int64_t>(x)) : x == x;
}

// A report value used as a number: empty reads as 0, a text or a fraction is refused. Nearly every such
// value is a whole number, checked inline; what names a fault is built apart.
inline bool ReportParser::whole(const Value& v, const char* what, double& out) {
    // Set even when the value is refused, so callers may use it only after a true result.
    out = v.view.asNumber();
    return (!v.view.isText() && isWholeNumber(out)) || failWhole(v, what);
}

bool ReportParser::failWhole(const Value& v, const char* what) {
    if (v.view.isText())
        return fail(v.line, subject(what) + " is " + quoted(v.view.text) + ", not a number");
    return fail(v.line, subject(what) + " is " + numberText(v.view.asNumber()) + ", not a whole number");
}

bool ReportParser::wholeIn32(const Value& v, const char* what, int32_t& out) {
    double number = 0;
    if (!whole(v, what, number))
        return false;
    // Compared as a double before the conversion, which would be undefined for a number that does
    // not fit.
    if (number < INT32_MIN || number > INT32_MAX)
        return failLimit(v.line, what, number, "is beyond the 32-bit range");
    out = static_cast<int32_t>(number);
    return true;
}

inline bool ReportParser::cellIndex(const Value& v, const char* what, int count, const char* unit,
                                    int& index) {
    double number = 0;
    if (!whole(v, what, number))
        return false;
    // The report counts from 1 and the model from 0: with 10 columns, 5 becomes index 4 and 10
    // becomes 9. An empty value reads as 0 and is therefore refused. On failure the index is left
    // as it was.
    if (number < 1 || number > count)
        return failLimit(v.line, what, number,
                         "lies outside the map's " + std::string(unit) + " 1 to " + std::to_string(count));
    index = static_cast<int>(number) - 1;
    return true;
}

// The first record has eleven values, of which the second, third, fifth and eighth are kept. The
// others must still be read, or every later value would be taken for the wrong field.
bool ReportParser::headerRecords() {
    at(Place::None);
    std::string_view dropped;
    Value droppedValue;
    if (!text(dropped, "first value of the first header record"))
        return false;
    if (!int16(m_.NCols, "map's column count"))
        return false;
    // Checked at once, since cells() runs its loop up to this count and cellIndex() measures city
    // and army columns against it.
    if (m_.NCols < 1 || m_.NCols > MaxCols)
        return failLimit(in_.last().line, "map's column count", m_.NCols, "is outside 1 to 32");
    if (!int16(m_.NRows, "map's row count"))
        return false;
    if (m_.NRows < 1 || m_.NRows > MaxRows)
        return failLimit(in_.last().line, "map's row count", m_.NRows, "is outside 1 to 32");
    if (!value(droppedValue, "fourth value of the first header record"))
        return false;
    if (!int16(m_.CityCount, "city count"))
        return false;
    // Zero is allowed; cities() then expects its very first value to be the one that follows the
    // list.
    if (m_.CityCount < 0)
        return failLimit(in_.last().line, "city count", m_.CityCount, "is below 0");
    if (!value(droppedValue, "sixth value of the first header record") ||
        !value(droppedValue, "seventh value of the first header record"))
        return false;
    if (!int16(m_.PlayerCount, "player count"))
        return false;
    if (m_.PlayerCount < 0 || m_.PlayerCount > MaxPlayers)
        return failLimit(in_.last().line, "player count", m_.PlayerCount, "is outside 0 to 8");
    if (!value(droppedValue, "ninth value of the first header record") ||
        !value(droppedValue, "tenth value of the first header record") ||
        !value(droppedValue, "eleventh value of the first header record"))
        return false;

    std::string_view title;
    if (!text(title, "game title"))
        return false;
    m_.GameTitle.assign(title);
    return int16(m_.Turn, "turn number") && int16(m_.GameNumber, "game number");
}

bool ReportParser::players() {
    // Players are numbered from 1. Entry 0 is not filled here, but cells and cities with owner 0
    // are counted in it.
    for (int i = 1; i <= m_.PlayerCount; ++i) {
        at(Place::Player, i);
        int32_t dropped = 0;
        std::string_view name;
        if (!int32(dropped, "first value") || !text(name, "name"))
            return false;
        PlayerRecord& player = m_.Players[i];
        player.Name.assign(name);
        // Each player has two decimal digits at position 2 * i, so player 3 uses characters 6 and
        // 7, and the digits 1 and 2 there give 12.
        player.Color = (ColorCodes[2 * i] - '0') * 10 + (ColorCodes[2 * i + 1] - '0');
    }
    return true;
}

// The owner, mine value, soldier count, BR and defense factor of a cell, with the ranges their reads allow.
constexpr ValueReader::WholeRange CellRestRanges[5] = {{0, MaxPlayers},
                                                       {INT16_MIN, INT16_MAX},
                                                       {INT32_MIN, INT32_MAX},
                                                       {INT16_MIN, INT16_MAX},
                                                       {INT16_MIN, INT16_MAX}};

// A whole cell line of plain numbers: its first value, a whole terrain value, then the rest as above. The
// first two take any number that a plain read takes, as their own reads do.
constexpr ValueReader::WholeRange CellLineRanges[2 + std::size(CellRestRanges)] = {
    {INT64_MIN, INT64_MAX}, {INT64_MIN, INT64_MAX}, CellRestRanges[0], CellRestRanges[1],
    CellRestRanges[2],      CellRestRanges[3],      CellRestRanges[4]};

// The owner, soldier count and troop type of an army, and from kind 2 on a fourth value that is dropped.
constexpr ValueReader::WholeRange ArmyFirstRanges[4] = {
    {0, MaxPlayers}, {INT32_MIN, INT32_MAX}, {INT16_MIN, INT16_MAX}, {INT16_MIN, INT16_MAX}};

// The id, kind, column and row that begin an army, read in one go when all four are plain numbers from 1
// on. Anything else, the relation codes after the last army among them, is read value by value.
constexpr ValueReader::WholeRange ArmyHeadRanges[4] = {
    {1, INT64_MAX}, {1, INT64_MAX}, {1, INT64_MAX}, {1, INT64_MAX}};

bool ReportParser::cells() {
    // The report lists the map column by column, so the row has to be the inner loop.
    for (int c = 0; c < m_.NCols; ++c) {
        for (int r = 0; r < m_.NRows; ++r) {
            at(Place::Cell, c, r);
            CellRecord& cell = m_.Cells[c][r];
            // Most cell lines are seven plain numbers, read in one go. The others are read field by field,
            // which also names the field that is wrong: an "XXX" cell, a fraction for the terrain, a fault.
            int64_t line[std::size(CellLineRanges)];
            // The fallback below starts again at the cell's first value, so it relies on a failed
            // attempt having consumed nothing.
            const bool plainLine = in_.readPlainWholes(line, CellLineRanges);
            double firstNumber = 0;
            float terrainValue = 0;
            if (plainLine) {
                firstNumber = static_cast<double>(line[0]);
                terrainValue = static_cast<float>(line[1]);
            } else {
                Value first;
                if (!value(first, "first value") || !single(terrainValue, "terrain value"))
                    return false;
                // The terrain value has already been read at this point, so an "XXX" cell takes up
                // exactly two values. It gets no owner, and no player's territory count goes up
                // for it.
                if (first.view.isText() && first.view.text == "XXX") {
                    cell.Terrain = TerrainUnknown;
                    continue;
                }
                // An empty first value reads as 0, like every empty report value where a number is needed.
                if (first.view.isText())
                    return fail(first.line, subject("first value") + " is " + quoted(first.view.text) +
                                                ", neither a number nor XXX");
                firstNumber = first.view.number;
            }
            // The line of the terrain value: a plain line is read as a whole, on one line.
            const int terrainLine = in_.last().line;
            const double t = terrainValue;
            const double n = std::floor(t);
            // Rounds to the nearest whole number with an exact half going down: 2.6 gives 3, while
            // 2.5 gives 2 because 2 * 0.5 is not above 1.
            double terrain = 2 * (t - n) > 1 ? n + 1 : n;
            if (terrain == -1)
                terrain = TerrainNone;
            // Terrain 3 with a first value of 50 becomes 7, and with 100 it stays 3. The missing
            // terrain is left out of the shift so that it keeps its special value.
            if (terrain != TerrainNone && firstNumber < 100)
                terrain += 4;  // the dark variant
            // Tested after the shift and before the conversion to 16 bits: a dark 32764 would
            // become 32768 and is refused.
            if (terrain < INT16_MIN || terrain > INT16_MAX)
                return failLimit(terrainLine, "terrain value", t, "gives a picture beyond the 16-bit range");

            int16_t mine = 0;
            // After a first value read on its own, the rest of the cell is still nearly always five plain
            // numbers, read in one go; anything else is read field by field.
            int64_t rest[std::size(CellRestRanges)];
            if (plainLine)
                std::copy(line + 2, line + std::size(line), rest);
            if (plainLine || in_.readPlainWholes(rest, CellRestRanges)) {
                // The conversions lose nothing, because the ranges given to the read already hold
                // each number within its field, and the owner within the player entries.
                cell.Owner = static_cast<int16_t>(rest[0]);
                mine = static_cast<int16_t>(rest[1]);
                cell.Soldiers = static_cast<int32_t>(rest[2]);
                cell.BR = static_cast<int16_t>(rest[3]);
                cell.Defense = static_cast<int16_t>(rest[4]);
            } else if (!owner(cell.Owner) || !int16(mine, "mine value") ||
                       !int32(cell.Soldiers, "soldier count") || !int16(cell.BR, "BR") ||
                       !int16(cell.Defense, "defense factor")) {
                return false;
            }
            cell.Terrain = static_cast<int16_t>(terrain);
            PlayerRecord& owner = m_.Players[cell.Owner];
            ++owner.Territories;
            // Only values from 10 on count as a mine and are stored less 6, so 10 is kept as 4; 9
            // and below, negative values included, are stored as 0.
            if (mine > 9) {
                cell.Mine = static_cast<int16_t>(mine - 6);
                ++owner.Mines;
            } else {
                cell.Mine = 0;
            }
        }
    }
    return true;
}

// Reads cities until a first value is not a text. That value is already the id of the first army,
// so it goes back to the caller instead of being lost.
bool ReportParser::cities(Value& firstArmyId) {
    // One round more than the header's count, to read the value after the last city: with a count
    // of 3, round 4 should find the army id. A shorter list simply ends earlier.
    for (int k = 1; k <= m_.CityCount + 1; ++k) {
        at(Place::City, k);
        // Cleared before the read, or a failure at this city's name would be reported under the
        // name of the city before.
        cityName_ = {};
        if (!value(firstArmyId, "name"))
            return false;
        // An empty value ends the list too. A quoted name made of digits still counts as a text,
        // whereas the same digits without quotes end the list.
        if (!firstArmyId.view.isText())
            return true;
        if (k == m_.CityCount + 1)
            return fail(firstArmyId.line, "city " + quoted(firstArmyId.view.text) +
                                              " is one more than the header's city count of " +
                                              std::to_string(m_.CityCount));
        const std::string_view name = firstArmyId.view.text;
        cityName_ = name;
        int16_t cityOwner = 0, level = 0;
        Value col, row;
        int c = 0, r = 0;
        if (!owner(cityOwner) || !int16(level, "level") || !value(col, "column") || !value(row, "row") ||
            !cellIndex(col, "column", m_.NCols, "columns", c) || !cellIndex(row, "row", m_.NRows, "rows", r))
            return false;
        // Looked up only once column and row have both passed their checks, since the remaining
        // figures are read straight into the cell.
        CellRecord& cell = m_.Cells[c][r];
        cell.CityName.assign(name);
        cell.Owner = cityOwner;
        cell.CityLevel = level;
        if (!int16(cell.Population, "population") || !int16(cell.Population2, "second population figure") ||
            !int16(cell.Tax, "tax"))
            return false;
        ++m_.Players[cityOwner].Cities;
    }
    return true;  // not reached: the last round either ends the list or refuses the report
}

// Expects head[0] to hold the value that ended the city list. On success head holds the four
// values after the last army, which relations() takes as its first codes.
bool ReportParser::armies(Value head[4]) {
    // Starting from 0 means that a first value of 0, or an empty one, ends the list at once, as in
    // a report without armies.
    double previousId = 0;
    // The next free entry in Members, counted from 1 and shared by all armies of the report.
    int nextMember = 1;
    at(Place::AfterArmy, 0);
    if (!value(head[1], "second value") || !value(head[2], "third value") || !value(head[3], "fourth value"))
        return false;
    for (;;) {
        if (head[0].view.isText())
            return fail(head[0].line, subject("first value") + " is " + quoted(head[0].view.text) +
                                          ", neither an army id nor a relation code");
        const double idNumber = head[0].view.asNumber();
        // Ids must rise strictly, so the first value that does not ends the list: after ids 3 and
        // 7, a 1 is a relation code. This test precedes the checks on ids, because relation codes
        // get checks of their own later.
        if (!(previousId < idNumber))
            return true;  // the head holds the first relation codes
        if (idNumber != std::floor(idNumber))
            return fail(head[0].line, "army id " + numberText(idNumber) + " is not a whole number");
        // The id becomes an index into Armies, so the limit has to hold before the conversion
        // below.
        if (idNumber > MaxArmyId)
            return fail(head[0].line, "army id " + numberText(idNumber) + " is beyond the limit of " +
                                          std::to_string(MaxArmyId));
        previousId = idNumber;
        const int id = static_cast<int>(idNumber);
        at(Place::Army, id);

        double kindNumber = 0;
        int c = 0, r = 0;
        if (!whole(head[1], "kind", kindNumber))
            return false;
        if (kindNumber < INT16_MIN || kindNumber > INT16_MAX)
            return failLimit(head[1].line, "kind", kindNumber, "is beyond the 16-bit range");
        if (!cellIndex(head[2], "column", m_.NCols, "columns", c) ||
            !cellIndex(head[3], "row", m_.NRows, "rows", r))
            return false;
        const int kind = static_cast<int>(kindNumber);

        ArmyRecord& army = m_.Armies[id];
        army.Kind = static_cast<int16_t>(kind);
        army.TroopType = -1;
        // First 0 and last -1 form an empty range, which an army without kept members retains.
        army.FirstMember = 0;
        army.LastMember = -1;
        // Kinds 3 to 5 give their movement points below; the others have none.
        if (kind < 3 || kind > 5)
            army.MovePoints = ReportValue::ofText("?");

        CellRecord& cell = m_.Cells[c][r];
        // Slots count from 1, and a value below 1 marks a free one, as ids begin at 1. When every
        // slot is taken the army is not listed at its cell, but its own record is still filled.
        for (int slot = 1; slot <= ListedArmiesPerCell; ++slot) {
            if (cell.ArmyIds[slot] < 1) {
                cell.ArmyIds[slot] = id;
                break;
            }
        }

        // For any other kind nothing follows the four head values, so the next value read already
        // belongs to the next head.
        if (kind >= 1 && kind <= 5) {
            // Like a cell's, these are plain numbers on the army's line nearly always, read in one go.
            int64_t first[4];
            // Kind 1 has only three values here; asking for four would swallow the id of the next
            // army.
            const std::size_t plainCount = kind >= 2 ? 4 : 3;
            if (in_.readPlainWholes(std::span(first, plainCount), std::span(ArmyFirstRanges, plainCount))) {
                army.Owner = static_cast<int16_t>(first[0]);
                army.Soldiers = static_cast<int32_t>(first[1]);
                army.TroopType = static_cast<int16_t>(first[2]);
            } else if (!owner(army.Owner) || !int32(army.Soldiers, "soldier count") ||
                       !int16(army.TroopType, "troop type") || (kind >= 2 && !skip16("fourth value"))) {
                return false;
            }
            if (kind >= 3) {
                Value movePoints;
                if (!value(movePoints, "movement points"))
                    return false;
                // Kept as a report value, so a number, a text or an empty value is stored without
                // being refused.
                army.MovePoints = movePoints.view.toValue();
            }
            if (kind == 5 && !skip16("sixth value"))
                return false;
            if (kind >= 4) {
                Value count;
                double n = 0;
                if (!value(count, "member count") || !whole(count, "member count", n))
                    return false;
                // A count of 1, 0, empty or negative still has one member entry in the report,
                // which is read and dropped to keep the reader in step.
                const bool keep = n > 1;
                // Worked out in double, so a huge count cannot overflow and is refused before it
                // is converted to int.
                if (keep && nextMember + n - 1 > MaxMembers)
                    return fail(count.line, "army " + std::to_string(id) + " lists " + numberText(n) +
                                                " members, which brings the member entries to " +
                                                numberText(nextMember + n - 1) + ", beyond the limit of " +
                                                std::to_string(MaxMembers));
                const int entries = keep ? static_cast<int>(n) : 1;
                for (int j = 0; j < entries; ++j) {
                    MemberRecord dropped;
                    // The conditional picks a variable rather than a copy, so the reads below fill
                    // either the model's entry or the throwaway one.
                    MemberRecord& member = keep ? m_.Members[nextMember + j] : dropped;
                    if (!int16(member.TroopType, "troop type of a member"))
                        return false;
                    // A member of kind 5 takes two values, troop type and count, and one of kind 4
                    // only the first.
                    if (kind == 5 && !int32(member.Count, "soldier count of a member"))
                        return false;
                }
                if (keep) {
                    // With nextMember at 5 and three members, the army gets entries 5 to 7 and the
                    // next army starts at 8.
                    army.FirstMember = static_cast<int16_t>(nextMember);
                    army.LastMember = static_cast<int16_t>(nextMember + entries - 1);
                    nextMember += entries;
                }
            }
        }

        // The comparison is strict, so of two equally strong armies in a cell the one listed first
        // remains on top.
        if (cell.TopSoldiers < army.Soldiers) {
            cell.TopSoldiers = army.Soldiers;
            cell.TopOwner = army.Owner;
            cell.TopTroopType = army.TroopType;
        }

        // Whether the next four values begin an army or the relation codes is not known yet, so
        // messages can only place them after this army.
        at(Place::AfterArmy, id);
        if (int64_t plain[std::size(ArmyHeadRanges)]; in_.readPlainWholes(plain, ArmyHeadRanges)) {
            for (std::size_t k = 0; k < std::size(plain); ++k)
                head[k] = {{ReportValue::Kind::Number, static_cast<double>(plain[k]), {}}, in_.last().line};
        } else if (!value(head[0], "first value") || !value(head[1], "second value") ||
                   !value(head[2], "third value") || !value(head[3], "fourth value")) {
            return false;
        }
    }
}

// The first four codes come from the values armies() read too far, so a report must supply four
// even when it has fewer players.
bool ReportParser::relations(Value head[4]) {
    int32_t codes[MaxPlayers + 1] = {};
    for (int i = 1; i <= 4; ++i) {
        at(Place::Relation, i);
        if (!wholeIn32(head[i - 1], "relation code", codes[i]))
            return false;
    }
    for (int i = 5; i <= m_.PlayerCount; ++i) {
        at(Place::Relation, i);
        if (!int32(codes[i], "relation code"))
            return false;
    }
    // With two players, codes 1 and 2 are translated, 3 and 4 are stored as read, and 5 to 8 get
    // the initial 0.
    for (int i = 1; i <= MaxPlayers; ++i) {
        // Codes stored beyond the players of the report are kept as the report gives them.
        m_.Players[i].Relation = i <= m_.PlayerCount ? translateRelation(codes[i]) : codes[i];
    }
    return true;
}

std::optional<ReportError> ReportParser::body() {
    if (!cells())
        return error_;
    at(Place::None);
    // The log reader works on the same ValueReader and returns its own error, so error_ is not
    // used here. It has to stop right at the first city, where cities() continues.
    if (auto logError = ParseGameLog(in_, m_))
        return logError;
    // Carries the surplus values from one step to the next: cities() fills the first, armies()
    // replaces all four, and relations() uses them up. The calls below depend on this order.
    Value head[4];
    if (!cities(head[0]) || !armies(head) || !relations(head))
        return error_;
    return std::nullopt;
}

}  // namespace

std::optional<ReportError> readReportHeader(ValueReader& in, GameModel& model) {
    return ReportParser(in, model).header();
}

// Uses a new parser, so the reader passed in must stand exactly where the header reading left it.
std::optional<ReportError> ReadTurnReport(ValueReader& in, GameModel& model) {
    return ReportParser(in, model).body();
}

std::optional<ReportError> readWholeReport(std::string_view text, GameModel& model) {
    ValueReader in(text);
    // The body is read only after a header without error, because its loops depend on the counts
    // checked there.
    if (auto error = readReportHeader(in, model))
        return error;
    return ReadTurnReport(in, model);
}

}  // namespace vrk
