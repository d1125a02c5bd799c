#include "model/GameLog.h"

#include <string>

#include "model/MovementEntries.h"
#include "model/TextSearch.h"

namespace vrk {

namespace {

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

enum class ChunkClass { Movement, Total, Result, Other };

struct ChunkPrefix {
    std::string_view text;
    ChunkClass chunkClass;
};

// In the order they are tried: movements, then totals, then results.
constexpr ChunkPrefix ChunkPrefixes[] = {
    {"A new tro", ChunkClass::Movement}, {"Your defe", ChunkClass::Movement},
    {"A new und", ChunkClass::Movement}, {"Troop", ChunkClass::Movement},
    {"La tue tr", ChunkClass::Movement}, {"La tua tr", ChunkClass::Movement},
    {"Your troo", ChunkClass::Movement}, {"Morti", ChunkClass::Total},
    {"BR Tot", ChunkClass::Total},       {"Deads", ChunkClass::Total},
    {"FA Tot", ChunkClass::Total},       {"Bonus:", ChunkClass::Total},
    {"VICTORY", ChunkClass::Result},     {"SCONFITTA", ChunkClass::Result},
    {"DEFEAT", ChunkClass::Result},      {"Your city", ChunkClass::Result},
    {"La tua ci", ChunkClass::Result},   {"VITTORIA", ChunkClass::Result},
    {"ATTACK", ChunkClass::Result},      {"Conquisti", ChunkClass::Result},
    {"You conqu", ChunkClass::Result},
};

ChunkClass classify(std::string_view remainder, bool soldiersFollow) {
    if (soldiersFollow)
        return ChunkClass::Movement;
    // A lone ">" leaves nothing to class.
    if (remainder.empty())
        return ChunkClass::Other;
    for (const ChunkPrefix& prefix : ChunkPrefixes)
        if (prefix.text[0] == remainder[0] && remainder.starts_with(prefix.text))
            return prefix.chunkClass;
    return ChunkClass::Other;
}

// Offset of the last "<BR>Sold", in any letter case, in a log value; npos when there is none.
std::size_t lastSoldiersTag(std::string_view value) {
    constexpr std::string_view tag = "<BR>Sold";
    std::size_t found = std::string_view::npos;
    for (std::size_t i = value.find('<'); i != std::string_view::npos; i = value.find('<', i + 1))
        if (startsWithIgnoringCase(value.substr(i), tag))
            found = i;
    return found;
}

}  // namespace

void appendLogValue(std::string_view value, GameModel& model) {
    std::string& log = model.LogText;
    // Every chunk in front of a "<BR>Sold" of the value is a movement chunk; one search per value finds the
    // last of them.
    const std::size_t lastSoldiers = lastSoldiersTag(value);
    std::string_view rest = value;
    while (!rest.empty()) {
        std::size_t st = rest.find('<');
        if (st == 0) {
            const std::size_t en = rest.find('>');
            if (en == std::string_view::npos)
                break;  // a tag left open drops the rest of the value
            rest.remove_prefix(en + 1);
            continue;
        }
        if (st == std::string_view::npos) {
            if (rest.front() == '#')
                break;
            st = rest.size();
        }
        if (rest.front() == '>') {
            rest.remove_prefix(1);
            --st;
        }
        const std::size_t restOffset = static_cast<std::size_t>(rest.data() - value.data());
        const bool soldiersFollow = lastSoldiers != std::string_view::npos && lastSoldiers >= restOffset;
        switch (classify(rest, soldiersFollow)) {
            case ChunkClass::Movement:
                log += CrLf;
                ParseMovement(rest, model);
                break;
            case ChunkClass::Total:
                log += CrLf;
                log += "    ";
                break;
            case ChunkClass::Result:
                log += CrLf;
                log += CrLf;
                break;
            case ChunkClass::Other:
                break;
        }
        log.append(rest.substr(0, st));
        log += ' ';
        rest.remove_prefix(st);
    }
}

std::optional<ReportError> ParseGameLog(ValueReader& in, GameModel& model) {
    // The log is most of what is left of the file and rarely longer: room for it at once spares a fresh
    // model the copies and page faults of a text that grows step by step.
    model.LogText.reserve(model.LogText.size() + in.bytesLeft());
    std::string_view value;
    for (;;) {
        const ReadStatus status = in.readText(value);
        if (status == ReadStatus::EndOfFile)
            return ReportError{in.lastLine(), "the file ends inside the game log: its end marker \"" +
                                                  std::string(LogEndMarker) + "\" is missing"};
        if (status == ReadStatus::UnclosedQuote)
            return ReportError{
                in.last().line,
                "a quoted text of the game log begins here and is never closed, so the log has "
                "no end marker \"" +
                    std::string(LogEndMarker) + "\""};
        value = trimSpaces(value);
        if (value == LogEndMarker)
            break;
        appendLogValue(value, model);
    }
    std::string& log = model.LogText;
    const std::size_t firstText = log.find_first_not_of("\r\n");
    log.erase(0, firstText == std::string::npos ? log.size() : firstText);
    if (model.MoveCount > 1)
        model.MovementItems.emplace_back(AllTroopsItem);
    return std::nullopt;
}

}  // namespace vrk
