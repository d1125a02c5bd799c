#include "model/GameLog.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/ByteScan.h"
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

// The prefixes grouped by their first character, in table order within a group, so that a chunk is
// compared only with the few that can match it.
class PrefixesByFirstChar {
  public:
    PrefixesByFirstChar() {
        std::array<std::size_t, 257> count{};
        for (const ChunkPrefix& prefix : ChunkPrefixes)
            ++count[static_cast<unsigned char>(prefix.text[0]) + 1];
        for (std::size_t c = 1; c < begin_.size(); ++c) begin_[c] = begin_[c - 1] + count[c];
        std::array<std::size_t, 256> next{};
        for (std::size_t c = 0; c < next.size(); ++c) next[c] = begin_[c];
        for (const ChunkPrefix& prefix : ChunkPrefixes)
            sorted_[next[static_cast<unsigned char>(prefix.text[0])]++] = prefix;
    }
    std::span<const ChunkPrefix> startingWith(char c) const {
        const auto u = static_cast<unsigned char>(c);
        return {sorted_.data() + begin_[u], begin_[u + 1] - begin_[u]};
    }

  private:
    std::array<ChunkPrefix, std::size(ChunkPrefixes)> sorted_{};
    std::array<std::size_t, 257> begin_{};
};

const PrefixesByFirstChar Prefixes;

// Whether `text` begins with `prefix`, whose first byte is known to match: the prefixes are a few bytes
// long, shorter than the call of a general comparison.
bool matchesAfterFirstByte(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 1; i < prefix.size(); ++i)
        if (text[i] != prefix[i])
            return false;
    return true;
}

ChunkClass classify(std::string_view remainder, bool soldiersFollow) {
    if (soldiersFollow)
        return ChunkClass::Movement;
    // A lone ">" leaves nothing to class.
    if (remainder.empty())
        return ChunkClass::Other;
    for (const ChunkPrefix& prefix : Prefixes.startingWith(remainder[0]))
        if (matchesAfterFirstByte(remainder, prefix.text))
            return prefix.chunkClass;
    return ChunkClass::Other;
}

constexpr std::string_view SoldiersTag = "<BR>Sold";

// A piece of text between tags: its offset in the value (past a ">" that begins it) and its length.
struct Chunk {
    std::size_t begin;
    std::size_t length;
};

// The chunks of one log value, with the offset of its last "<BR>Sold" in any letter case. Found in one
// walk over the value, since a "<BR>Sold" makes every chunk in front of it a movement.
class ValueChunks {
  public:
    explicit ValueChunks(std::string_view value) {
        const std::size_t n = value.size();
        const char* const v = value.data();
        std::size_t r = 0;  // the remainder of the value begins here
        while (r < n) {
            if (v[r] == '<') {
                // A tag runs to the first ">"; every "<" on the way may begin the soldiers tag.
                std::size_t k = r;
                for (; k < n && v[k] != '>'; ++k)
                    if (v[k] == '<' && startsWithIgnoringCase(value.substr(k), SoldiersTag))
                        lastSoldiers_ = k;
                if (k >= n)
                    return;  // a tag left open drops the rest of the value
                r = k + 1;
                continue;
            }
            const std::size_t st = findAnyOf3(v, r, n, '<', '<', '<');
            if (st == n && v[r] == '#')
                return;
            // Only a ">" at the very start of the remainder is dropped.
            const std::size_t begin = v[r] == '>' ? r + 1 : r;
            add({begin, st - begin});
            r = st;
        }
    }

    std::size_t size() const { return count_; }
    const Chunk& operator[](std::size_t i) const { return i < Inline ? inline_[i] : more_[i - Inline]; }
    bool soldiersFollow(const Chunk& chunk) const {
        return lastSoldiers_ != std::string_view::npos && lastSoldiers_ >= chunk.begin;
    }

  private:
    // A log value holds a few chunks; only an unusual one needs room beyond these.
    static constexpr std::size_t Inline = 16;

    void add(Chunk chunk) {
        if (count_ < Inline)
            inline_[count_] = chunk;
        else
            more_.push_back(chunk);
        ++count_;
    }

    Chunk inline_[Inline];
    std::vector<Chunk> more_;
    std::size_t count_ = 0;
    std::size_t lastSoldiers_ = std::string_view::npos;
};

}  // namespace

void appendLogValue(std::string_view value, GameModel& model) {
    std::string& log = model.LogText;
    const ValueChunks chunks(value);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const Chunk& chunk = chunks[i];
        // The remainder from the chunk on, tags and later chunks included, is what a movement line reads.
        const std::string_view rest = value.substr(chunk.begin);
        switch (classify(rest, chunks.soldiersFollow(chunk))) {
            case ChunkClass::Movement:
                log += CrLf;
                ParseMovement(rest, model);
                break;
            case ChunkClass::Total:
                log += std::string_view("\r\n    ");  // a line of its own, indented by four
                break;
            case ChunkClass::Result:
                log += std::string_view("\r\n\r\n");
                break;
            case ChunkClass::Other:
                break;
        }
        log.append(value.data() + chunk.begin, chunk.length);
        log += ' ';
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
