#include "model/GameLog.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "model/ByteScan.h"
#include "model/MovementEntries.h"

namespace vrk {

namespace {

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

enum class ChunkClass : uint8_t { Movement, Total, Result, Other };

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

// A prefix is compared as one word of its first eight bytes and, for a ninth, one byte more. None holds a
// zero byte, so that a shorter text is compared as a word that is zero beyond its end.
constexpr std::size_t PrefixWordBytes = 8;
constexpr bool prefixesFitTheirWords() {
    for (const ChunkPrefix& prefix : ChunkPrefixes)
        if (prefix.text.empty() || prefix.text.size() > PrefixWordBytes + 1 ||
            prefix.text.find('\0') != std::string_view::npos)
            return false;
    return true;
}
static_assert(prefixesFitTheirWords());

// A quoted log value is classed on the bytes from its text on, before its end is known. That gives the
// class of the value itself as long as no prefix holds a quote or ends in a blank: a comparison that runs
// past the text then fails on its trailing blanks or on its closing quote.
constexpr bool prefixesStopAtAQuotedTextsEnd() {
    for (const ChunkPrefix& prefix : ChunkPrefixes)
        if (prefix.text.find('"') != std::string_view::npos || prefix.text.back() == ' ')
            return false;
    return true;
}
static_assert(prefixesStopAtAQuotedTextsEnd());

// Up to eight bytes of `bytes` as one word loaded from memory would hold them, zero beyond its end.
constexpr uint64_t wordOf(std::string_view bytes) {
    uint64_t word = 0;
    for (std::size_t i = 0; i < bytes.size() && i < PrefixWordBytes; ++i) {
        const std::size_t shift = std::endian::native == std::endian::little ? 8 * i : 8 * (7 - i);
        word |= uint64_t{static_cast<unsigned char>(bytes[i])} << shift;
    }
    return word;
}

uint64_t loadWord(const char* at) {
    uint64_t word;
    std::memcpy(&word, at, PrefixWordBytes);
    return word;
}

struct PrefixWord {
    uint64_t head = 0;  // the first eight bytes of the prefix
    uint64_t mask = 0;  // all ones over the bytes the prefix has
    char ninth = 0;     // its ninth byte, if it has one
    ChunkClass chunkClass = ChunkClass::Other;

    bool startsOf(std::string_view rest) const {
        if (rest.size() > PrefixWordBytes)
            return (loadWord(rest.data()) & mask) == head && (ninth == 0 || rest[PrefixWordBytes] == ninth);
        // A text of eight bytes or fewer, as a word that is zero beyond its end: it matches no longer prefix.
        uint64_t word = 0;
        std::memcpy(&word, rest.data(), rest.size());
        return (word & mask) == head && ninth == 0;
    }
};

// The prefixes grouped by their first character, in table order within a group, so that a chunk is
// compared only with the few that can match it.
class PrefixesByFirstChar {
  public:
    PrefixesByFirstChar() {
        std::array<std::size_t, 257> count{};
        for (const ChunkPrefix& prefix : ChunkPrefixes)
            ++count[static_cast<unsigned char>(prefix.text[0]) + 1];
        for (std::size_t c = 1; c < begin_.size(); ++c)
            begin_[c] = static_cast<uint8_t>(begin_[c - 1] + count[c]);
        std::array<std::size_t, 256> next{};
        for (std::size_t c = 0; c < next.size(); ++c) next[c] = begin_[c];
        for (const ChunkPrefix& prefix : ChunkPrefixes) {
            const std::size_t length = std::min(prefix.text.size(), PrefixWordBytes);
            PrefixWord& word = sorted_[next[static_cast<unsigned char>(prefix.text[0])]++];
            word.head = wordOf(prefix.text);
            word.mask = wordOf(std::string_view("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", length));
            word.ninth = prefix.text.size() > PrefixWordBytes ? prefix.text[PrefixWordBytes] : 0;
            word.chunkClass = prefix.chunkClass;
        }
    }
    std::span<const PrefixWord> startingWith(char c) const {
        const auto u = static_cast<unsigned char>(c);
        return {sorted_.data() + begin_[u], sorted_.data() + begin_[u + 1]};
    }

  private:
    std::array<PrefixWord, std::size(ChunkPrefixes)> sorted_{};
    std::array<uint8_t, 257> begin_{};  // where each first character's group begins in sorted_
};
static_assert(std::size(ChunkPrefixes) < 256);

const PrefixesByFirstChar Prefixes;

// Classing takes part in every value: built into its callers, where its call cost more than its work.
[[gnu::always_inline]] inline ChunkClass classify(std::string_view remainder, bool soldiersFollow) {
    if (soldiersFollow)
        return ChunkClass::Movement;
    // A lone ">" leaves nothing to class.
    if (remainder.empty())
        return ChunkClass::Other;
    for (const PrefixWord& prefix : Prefixes.startingWith(remainder[0]))
        if (prefix.startsOf(remainder))
            return prefix.chunkClass;
    return ChunkClass::Other;
}

// Whether the eight bytes at `at` are "<BR>Sold" in any letter case. For a letter, clearing bit 5 folds
// exactly its two cases onto the capital, so one masked comparison does what a byte-wise one would.
bool isSoldiersTag(const char* at) {
    constexpr uint64_t Capitals = wordOf("<BR>SOLD");
    constexpr uint64_t FoldLetters = wordOf("\xFF\xDF\xDF\xFF\xDF\xDF\xDF\xDF");
    return (loadWord(at) & FoldLetters) == Capitals;
}

constexpr std::size_t SoldiersTagLength = 8;

// A piece of text between tags: its offset in the value (past a ">" that begins it) and its length.
struct Chunk {
    std::size_t begin;
    std::size_t length;
};

// The chunks of one log value, with the offset of its last "<BR>Sold" in any letter case. Found in one
// walk over the value, since a "<BR>Sold" makes every chunk in front of it a movement.
class ValueChunks {
  public:
    // The chunks point into the object itself, so it is neither copied nor moved.
    ValueChunks(const ValueChunks&) = delete;
    ValueChunks& operator=(const ValueChunks&) = delete;

    explicit ValueChunks(std::string_view value) {
        const std::size_t n = value.size();
        const char* const v = value.data();
        std::size_t r = 0;  // the remainder of the value begins here
        while (r < n) {
            if (v[r] == '<') {
                // A tag runs to the first ">"; every "<" on the way may begin the soldiers tag.
                std::size_t k = r;
                do {
                    if (n - k >= SoldiersTagLength && isSoldiersTag(v + k))
                        lastSoldiers_ = k;
                    k = findAnyOf<'<', '>'>(v, k + 1, n);
                    if (k >= n)
                        return;  // a tag left open drops the rest of the value
                } while (v[k] == '<');
                r = k + 1;
                continue;
            }
            const std::size_t st = findAnyOf<'<'>(v, r, n);
            if (st == n && v[r] == '#')
                return;
            // Only a ">" at the very start of the remainder is dropped.
            const std::size_t begin = v[r] == '>' ? r + 1 : r;
            add({begin, st - begin});
            r = st;
        }
    }

    std::span<const Chunk> chunks() const { return {chunks_, count_}; }
    bool soldiersFollow(const Chunk& chunk) const {
        return lastSoldiers_ != std::string_view::npos && lastSoldiers_ >= chunk.begin;
    }

  private:
    // A log value holds a few chunks; only an unusual one needs room beyond these.
    static constexpr std::size_t Inline = 16;

    void add(Chunk chunk) {
        if (count_ < Inline) {
            inline_[count_++] = chunk;
            return;
        }
        // Beyond the room at hand, every chunk moves to the vector once.
        if (count_ == Inline)
            more_.assign(inline_, inline_ + Inline);
        more_.push_back(chunk);
        chunks_ = more_.data();
        ++count_;
    }

    Chunk inline_[Inline];
    Chunk* chunks_ = inline_;
    std::vector<Chunk> more_;
    std::size_t count_ = 0;
    std::size_t lastSoldiers_ = std::string_view::npos;
};

// Writes the plain log at its end through a pointer. The text grows in steps, zeroed once as it grows, so
// that a piece of the log costs one comparison instead of the checks of an append; finish() cuts the
// text to what was written.
class LogWriter {
  public:
    explicit LogWriter(std::string& log) : log_(log) { pointAt(log.size()); }
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;
    // A read that stops early still leaves only what was written.
    ~LogWriter() {
        if (!finished_)
            finish();
    }

    // Room for n more bytes at the end of what was written.
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - next_) < n)
            grow(n);
        return next_;
    }
    void wrote(std::size_t n) { next_ += n; }
    void finish() {
        log_.resize(used());
        finished_ = true;
    }

  private:
    // Steps of the zeroing within the room the text already has; beyond it, the text doubles.
    static constexpr std::size_t Step = 64 * 1024;
    std::size_t used() const { return static_cast<std::size_t>(next_ - log_.data()); }
    void grow(std::size_t n) {
        const std::size_t used = this->used();
        const std::size_t needed = used + n;
        const std::size_t capacity = log_.capacity();
        log_.resize(needed <= capacity ? std::max(needed, std::min(capacity, log_.size() + Step))
                                       : std::max(needed, 2 * capacity));
        pointAt(used);
    }
    // Points at the text's room again once it has grown, so that a write reads nothing of the text itself.
    void pointAt(std::size_t used) {
        next_ = log_.data() + used;
        end_ = log_.data() + log_.size();
    }

    std::string& log_;
    char* next_ = nullptr;  // just past what was written
    char* end_ = nullptr;   // of the room
    bool finished_ = false;
};

// What a chunk of the class adds in front of its text, in eight bytes so that it is written in one store.
struct Lead {
    char bytes[8];
    std::size_t length;
};

// Looked up in a table, as the class of one value tells nothing of the next.
constexpr Lead Leads[] = {
    {{'\r', '\n'}, 2},                      // a movement, on a line of its own
    {{'\r', '\n', ' ', ' ', ' ', ' '}, 6},  // a total, on a line of its own, indented by four
    {{'\r', '\n', '\r', '\n'}, 4},          // a result, after an empty line
    {{}, 0},                                // anything else
};
static_assert(static_cast<std::size_t>(ChunkClass::Movement) == 0 &&
              static_cast<std::size_t>(ChunkClass::Total) == 1 &&
              static_cast<std::size_t>(ChunkClass::Result) == 2 &&
              static_cast<std::size_t>(ChunkClass::Other) == 3);

const Lead& leadOf(ChunkClass chunkClass) {
    return Leads[static_cast<std::size_t>(chunkClass)];
}

// One chunk into the log: its lead, its text and a blank. `rest` is the value from the chunk on.
void appendChunk(std::string_view rest, std::size_t length, bool soldiersFollow, GameModel& model,
                 LogWriter& out) {
    const ChunkClass chunkClass = classify(rest, soldiersFollow);
    // The remainder from the chunk on, tags and later chunks included, is what a movement line reads.
    if (chunkClass == ChunkClass::Movement)
        ParseMovement(rest, model);
    const Lead& lead = leadOf(chunkClass);
    // The whole lead is written, and what it does not use is overwritten by the text.
    char* const at = out.room(sizeof lead.bytes + length + 1);
    std::memcpy(at, lead.bytes, sizeof lead.bytes);
    std::memcpy(at + lead.length, rest.data(), length);
    at[lead.length + length] = ' ';
    out.wrote(lead.length + length + 1);
}

// Most values hold no tag and are one chunk, classed by its first bytes: such a value is classed first,
// then copied into the log and checked for a tag in the same pass. False, with nothing written, for a value
// that holds a tag after all, or that begins with one or with "#", which the general path takes.
bool appendUntaggedValue(std::string_view value, GameModel& model, LogWriter& out) {
    if (value.empty() || value[0] == '<' || value[0] == '#')
        return false;
    const std::size_t begin = value[0] == '>' ? 1 : 0;  // a ">" that begins the value is dropped
    const std::string_view text = value.substr(begin);
    const ChunkClass chunkClass = classify(text, false);
    const Lead& lead = leadOf(chunkClass);
    // The whole lead is written, and what it does not use is overwritten by the text.
    char* const at = out.room(sizeof lead.bytes + text.size() + 1);
    std::memcpy(at, lead.bytes, sizeof lead.bytes);
    if (copyUpToAnyOf<'<'>(text.data(), text.size(), at + lead.length) != text.size())
        return false;
    if (chunkClass == ChunkClass::Movement)
        ParseMovement(text, model);
    at[lead.length + text.size()] = ' ';
    out.wrote(lead.length + text.size() + 1);
    return true;
}

void appendLogValue(std::string_view value, GameModel& model, LogWriter& out) {
    if (appendUntaggedValue(value, model, out))
        return;
    // What is left without a tag is an empty value or a "#" line, which add nothing.
    if (findAnyOf<'<'>(value.data(), 0, value.size()) == value.size())
        return;
    const ValueChunks chunks(value);
    for (const Chunk& chunk : chunks.chunks())
        appendChunk(value.substr(chunk.begin), chunk.length, chunks.soldiersFollow(chunk), model, out);
}

// Nearly every value of a log is a quoted text on one line without blanks in front, and one chunk: with no
// tag, such as a movement or a total, or with a tag in front of it and perhaps one closing it, such as
// "<BR>Soldati: 5" or "<I>...</I>". The two readers below find such a value, class it and copy it into the
// log in one pass over its bytes, and then pass it in the reader. Each returns false, with nothing
// written or read, for any other value, which the reader and the general path take.

// The bytes that may follow a quoted value's closing quote: a comma or a line end.
constexpr std::array<bool, 256> SeparatorBytes = [] {
    std::array<bool, 256> separators{};
    separators[','] = separators['\r'] = separators['\n'] = true;
    return separators;
}();

// Whether a separator follows the closing quote at `close` of `text`, a value's text and all after it.
bool separatorFollows(std::string_view text, std::size_t close) {
    return close + 1 < text.size() && SeparatorBytes[static_cast<unsigned char>(text[close + 1])];
}

// A quoted value without a tag. Its closing quote is looked for this far at most:
constexpr std::size_t QuotedLineWindow = 1024;

bool appendPlainQuotedLine(ValueReader& in, GameModel& model, LogWriter& out) {
    const std::string_view rest = in.unread();
    if (rest.size() < 2 || rest[0] != '"')
        return false;
    switch (rest[1]) {
        case ' ':
        case '"':
        case '<':
        case '>':
        case '#':
        case '\r':
        case '\n':
            return false;  // blanks to remove, an empty value, a tag, a ">" or "#" line, a line end
        default:
            break;
    }
    // Classed on the bytes from the text on, before its end is known: see prefixesStopAtAQuotedTextsEnd.
    const std::string_view text = rest.substr(1);
    const ChunkClass chunkClass = classify(text, false);
    const Lead& lead = leadOf(chunkClass);
    const std::size_t window = std::min(text.size(), QuotedLineWindow);
    char* const at = out.room(sizeof lead.bytes + window + 1);
    std::memcpy(at, lead.bytes, sizeof lead.bytes);
    const std::size_t close = copyUpToAnyOf<'"', '\n', '\r', '<'>(text.data(), window, at + lead.length);
    if (close == window || text[close] != '"' || !separatorFollows(text, close))
        return false;
    // Blanks at the end go; the first byte is none, so some text stays.
    std::size_t length = close;
    while (text[length - 1] == ' ') --length;
    if (chunkClass == ChunkClass::Movement)
        ParseMovement(text.substr(0, length), model);
    at[lead.length + length] = ' ';
    out.wrote(lead.length + length + 1);
    in.skipQuotedLine(close);
    return true;
}

// A quoted value of a tag, one chunk and perhaps one closing tag. Its shape is in the offsets of its first
// few quotes, "<", ">" and line ends, which are found at once as the bits of a mask over the first bytes
// of its text. The shape is then read off the lowest bits, with no branch on how many marks a block of
// bytes holds: the log's values come in no order, and such a branch would be mispredicted most of the time.
#if defined(__SSE2__) && defined(__SIZEOF_INT128__)
#include <emmintrin.h>

constexpr std::size_t MarkedBytes = 128;  // a value of a longer text takes the general path
using ByteMarks = unsigned __int128;

struct WrappedMarks {
    ByteMarks any = 0;    // a quote, "<", ">" or line end
    ByteMarks quote = 0;  // a quote alone
};

// The marks of the 64 bytes at `at`, shifted to their place in the text.
void markBlock(const char* at, unsigned shift, WrappedMarks& marks) {
    uint64_t any = 0, quote = 0;
    for (unsigned k = 0; k < 64; k += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + k));
        const __m128i quotes = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
        // "<" and ">" differ in one bit alone, and no other byte gives ">" with that bit set.
        const __m128i tags = _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
        const __m128i lineEnds =
            _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')) | _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'));
        any |= uint64_t{static_cast<unsigned>(_mm_movemask_epi8(quotes | tags | lineEnds))} << k;
        quote |= uint64_t{static_cast<unsigned>(_mm_movemask_epi8(quotes))} << k;
    }
    marks.any |= ByteMarks{any} << shift;
    marks.quote |= ByteMarks{quote} << shift;
}

std::size_t lowestMark(ByteMarks marks) {
    const auto low = static_cast<uint64_t>(marks);
    return low != 0 ? static_cast<std::size_t>(std::countr_zero(low))
                    : 64 + static_cast<std::size_t>(std::countr_zero(static_cast<uint64_t>(marks >> 64)));
}

bool appendWrappedQuotedLine(ValueReader& in, GameModel& model, LogWriter& out) {
    const std::string_view rest = in.unread();
    // Every load and copy below stays within the text; a value near the file's end takes the general path.
    if (rest.size() < 1 + 2 * MarkedBytes || rest[0] != '"' || rest[1] != '<')
        return false;
    const std::string_view text = rest.substr(1);  // the value's text and all that follows it
    const char* const t = text.data();
    WrappedMarks marks;
    markBlock(t, 0, marks);
    if (static_cast<uint64_t>(marks.quote) == 0)
        markBlock(t + 64, 64, marks);
    if (marks.quote == 0)
        return false;
    const std::size_t close = lowestMark(marks.quote);  // the closing quote
    // The marks after the tag's "<". Those after the closing quote are never reached: it is a mark itself.
    ByteMarks each = marks.any & ~ByteMarks{1};
    // The tag ends at the first mark; the chunk runs to the next, which is the closing quote or the
    // closing tag's "<", and that tag ends at the third, which only blanks may follow.
    const std::size_t tagEnd = lowestMark(each);
    if (t[tagEnd] != '>')
        return false;
    const std::size_t begin = tagEnd + 1;  // of the chunk
    switch (t[begin]) {
        case '<':
        case '>':
        case '#':
        case '"':
        case '\r':
        case '\n':
            return false;  // no chunk, or one that the general path drops or splits
        default:
            break;
    }
    each &= each - 1;
    const std::size_t chunkEnd = lowestMark(each);
    std::size_t length = chunkEnd - begin;  // of the chunk
    std::size_t valueEnd = chunkEnd;        // without the blanks at its end
    if (t[chunkEnd] == '<') {
        // One closing tag, then nothing but blanks up to the closing quote. Such a tag is never "<BR>Sold",
        // whose tag has text after it, so the chunk is no movement for a tag behind it.
        each &= each - 1;
        const std::size_t closingTagEnd = lowestMark(each);
        if (t[closingTagEnd] != '>')
            return false;
        valueEnd = closingTagEnd + 1;
        for (std::size_t k = valueEnd; k < close; ++k)
            if (t[k] != ' ')
                return false;
    } else if (t[chunkEnd] == '"') {
        while (length > 0 && t[begin + length - 1] == ' ') --length;
        if (length == 0)
            return false;  // blanks alone after the tag, which the general path drops
        valueEnd = begin + length;
    } else {
        return false;  // a line end, or a ">" in the chunk
    }
    if (!separatorFollows(text, close))
        return false;
    const ChunkClass chunkClass = classify(text.substr(begin), false);  // as in appendPlainQuotedLine
    const Lead& lead = leadOf(chunkClass);
    char* const at = out.room(sizeof lead.bytes + MarkedBytes);
    std::memcpy(at, lead.bytes, sizeof lead.bytes);
    // The chunk is copied in whole blocks; what they write beyond it is overwritten by what follows.
    copyBlocks(t + begin, length, at + lead.length);
    // The remainder from the chunk on, a closing tag included, is what a movement line reads.
    if (chunkClass == ChunkClass::Movement)
        ParseMovement(text.substr(begin, valueEnd - begin), model);
    at[lead.length + length] = ' ';
    out.wrote(lead.length + length + 1);
    in.skipQuotedLine(close);
    return true;
}

#else

bool appendWrappedQuotedLine(ValueReader&, GameModel&, LogWriter&) {
    return false;
}

#endif

}  // namespace

void appendLogValue(std::string_view value, GameModel& model) {
    LogWriter out(model.LogText);
    appendLogValue(value, model, out);
    out.finish();
}

std::optional<ReportError> ParseGameLog(ValueReader& in, GameModel& model) {
    // The log is most of what is left of the file and rarely longer: room for it at once spares a fresh
    // model the copies and page faults of a text that grows step by step.
    model.LogText.reserve(model.LogText.size() + in.bytesLeft());
    model.MovementItems.reserve(MaxMovements + 1);  // every movement and "All Troops"
    LogWriter out(model.LogText);
    std::string_view value;
    for (;;) {
        if (appendPlainQuotedLine(in, model, out) || appendWrappedQuotedLine(in, model, out))
            continue;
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
        appendLogValue(value, model, out);
    }
    out.finish();
    std::string& log = model.LogText;
    const std::size_t firstText = log.find_first_not_of("\r\n");
    log.erase(0, firstText == std::string::npos ? log.size() : firstText);
    if (model.MoveCount > 1)
        model.MovementItems.emplace_back(AllTroopsItem);
    return std::nullopt;
}

}  // namespace vrk
