#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "model/ByteScan.h"
#include "model/ReportValue.h"

namespace vrk {

// One value of a sequential text file, pointing into the file's text.
struct RawValue {
    std::string_view text;  // a quoted value without its quotes; an unquoted one without surrounding blanks
    bool quoted = false;
    int line = 0;           // 1-based line on which the value begins
    std::size_t begin = 0;  // offset of the value's first character (its opening quote, if any)
    std::size_t end = 0;    // offset just past the value (past its closing quote, if any)
};

// A report value that still points into the file's text; toValue() makes the copy that a field keeps.
struct ReportValueView {
    ReportValue::Kind kind = ReportValue::Kind::Empty;
    double number = 0;
    std::string_view text;

    bool isEmpty() const { return kind == ReportValue::Kind::Empty; }
    bool isNumber() const { return kind == ReportValue::Kind::Number; }
    bool isText() const { return kind == ReportValue::Kind::Text; }
    double asNumber() const { return isNumber() ? number : 0; }
    ReportValue toValue() const;
};

enum class ReadStatus {
    Ok,
    EndOfFile,      // no value left to read
    UnclosedQuote,  // a quoted text runs to the end of the file
    NotANumber,
    NotWhole,    // a fraction where a whole number belongs
    OutOfRange,  // a number beyond the field's range
};

// True when `text`, blanks around it allowed, is a decimal number as a whole: an optional sign, digits with
// an optional fraction after a period, an optional exponent.
bool parseDecimal(std::string_view text, double& number);

// Reads the values of a text in the sequential syntax of the turn report and the settings files: values
// separated by commas and line ends (CR LF, LF or CR), blanks in front of a value skipped, a value that
// begins with a double quote running to the next double quote (commas and line ends included).
// Each read returns a status and leaves the value it consumed in last(), so that a caller can name the
// line and the text of a fault. Nothing is allocated: values point into the text.
class ValueReader {
  public:
    explicit ValueReader(std::string_view text) : text_(text) {}

    ReadStatus next(RawValue& value);

    // Any value reads as a text.
    ReadStatus readText(std::string_view& text) {
        return readQuotedLine(text) ? ReadStatus::Ok : readTextInGeneral(text);
    }
    ReadStatus readInt16(int16_t& number) { return readWhole(number); }
    ReadStatus readInt32(int32_t& number) { return readWhole(number); }
    ReadStatus readSingle(float& number);
    // A run of whole numbers on one line, as many calls of readInt16 or readInt32 would read them: each an
    // optional minus sign and up to nine digits, every one but the last followed by a comma, the last by a
    // separator or the end, and each within its range. False, with nothing consumed, for anything else,
    // which the single reads then take one by one and report.
    struct WholeRange {
        int64_t min;
        int64_t max;
    };
    bool readPlainWholes(std::span<int64_t> numbers, std::span<const WholeRange> ranges);
    // A quoted value is a text, an unquoted decimal number a number, nothing an empty value, and anything
    // else a text.
    ReadStatus readReportValue(ReportValueView& value);

    // The text from the reading position on, for a reader of a section that finds its common values itself
    // and then passes each with skipQuotedLine(). The reading position never passes the text's end.
    std::string_view unread() const { return {text_.data() + pos_, text_.size() - pos_}; }
    // Passes the quoted value at the start of unread() whose `length` bytes between its quotes hold no line
    // end, and which a separator follows: the reading goes on past its separator, as after readText. But
    // last() stays as it was, for a reader that keeps nothing of such a value but what it copied, and so
    // that a value costs no more than the move. A fault found later is named by a value read after it.
    void skipQuotedLine(std::size_t length) {
        pos_ += length + 2;
        skipSeparator();
    }

    const RawValue& last() const { return last_; }
    bool atEnd() const { return pos_ >= text_.size(); }
    std::size_t position() const { return pos_; }
    std::size_t bytesLeft() const { return text_.size() - std::min(pos_, text_.size()); }
    // The line on which the text ends, for a fault found at its end (a final line end starts no new line).
    int lastLine() const;

  private:
    ReadStatus advance();
    ReadStatus readTextInGeneral(std::string_view& text);
    // Most texts of a report, and nearly every value of its game log, are a quoted text on one line right
    // before a separator; such a value is read here without the general path. False, with nothing
    // consumed, for any other value.
    bool readQuotedLine(std::string_view& text);
    // Takes the quoted value at the reading position whose `length` bytes between its quotes hold no line
    // end, and which a separator follows: it becomes last(), and the reading goes on past its separator.
    void takeQuotedLine(std::size_t length);
    void skipSeparator();
    // Takes the unquoted value [begin, end) of a short path, which a separator or the end follows: it becomes
    // last(), and the reading goes on past its separator.
    void takePlain(std::size_t begin, std::size_t end);
    // Most values of a report are an optional minus sign and a few digits right before a separator; such a
    // value is read here without the general path. False, with nothing consumed, for any other value.
    bool readPlainWhole(int64_t& number);
    // The optional minus sign and up to nine digits at `from`: the offset just past them, with their value;
    // npos when no digit is there.
    std::size_t scanPlainWhole(std::size_t from, int64_t& number) const;
    // The same for a plain decimal with a period and at most fifteen digits, such as 2.6.
    bool readPlainDecimal(double& number);
    template <typename Int>
    ReadStatus readWhole(Int& number) {
        if (int64_t plain = 0; readPlainWhole(plain)) {
            if (plain < std::numeric_limits<Int>::min() || plain > std::numeric_limits<Int>::max())
                return ReadStatus::OutOfRange;
            number = static_cast<Int>(plain);
            return ReadStatus::Ok;
        }
        return readWholeInGeneral(number);
    }
    template <typename Int>
    ReadStatus readWholeInGeneral(Int& number);

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    RawValue last_;
};

// The reads that nearly every value takes are here, where their callers can inline them.

inline void ValueReader::skipSeparator() {
    const std::size_t size = text_.size();
    if (pos_ < size) {
        const char separator = text_[pos_++];
        if (separator == '\r') {
            ++line_;
            if (pos_ < size && text_[pos_] == '\n')
                ++pos_;
        } else if (separator == '\n') {
            ++line_;
        }
    }
}

inline void ValueReader::takePlain(std::size_t begin, std::size_t end) {
    last_.line = line_;
    last_.begin = begin;
    last_.end = end;
    last_.quoted = false;
    last_.text = std::string_view(text_.data() + begin, end - begin);
    pos_ = end;
    skipSeparator();
}

inline bool ValueReader::readQuotedLine(std::string_view& text) {
    const std::size_t size = text_.size();
    const char* const data = text_.data();
    if (pos_ >= size || data[pos_] != '"')
        return false;
    const std::size_t first = pos_ + 1;
    const std::size_t close = findAnyOf<'"', '\n', '\r'>(data, first, size);
    if (close + 1 >= size || data[close] != '"')
        return false;
    const char after = data[close + 1];
    if (after != ',' && after != '\r' && after != '\n')
        return false;
    // Set from the parts: a copy of last_.text, just stored in two halves, would be loaded back in one piece
    // and wait for both stores.
    text = std::string_view(data + first, close - first);
    takeQuotedLine(close - first);
    return true;
}

inline void ValueReader::takeQuotedLine(std::size_t length) {
    const std::size_t first = pos_ + 1;
    last_.line = line_;
    last_.begin = pos_;
    last_.end = first + length + 1;
    last_.quoted = true;
    last_.text = std::string_view(text_.data() + first, length);
    pos_ = first + length + 1;
    skipSeparator();
}

inline bool ValueReader::readPlainWholes(std::span<int64_t> numbers, std::span<const WholeRange> ranges) {
    const std::size_t count = std::min(numbers.size(), ranges.size());
    const std::size_t size = text_.size();
    const char* const data = text_.data();
    std::size_t i = pos_;
    std::size_t lastBegin = i;
    for (std::size_t k = 0; k < count; ++k) {
        lastBegin = i;
        int64_t number = 0;
        i = scanPlainWhole(i, number);
        if (i == std::string_view::npos)
            return false;
        if (number < ranges[k].min || number > ranges[k].max)
            return false;
        numbers[k] = number;
        if (k + 1 < count) {
            if (i >= size || data[i] != ',')
                return false;
            ++i;
        } else if (i < size && data[i] != ',' && data[i] != '\r' && data[i] != '\n') {
            return false;
        }
    }
    takePlain(lastBegin, i);
    return true;
}

inline std::size_t ValueReader::scanPlainWhole(std::size_t from, int64_t& number) const {
    const std::size_t size = text_.size();
    const char* const data = text_.data();
    std::size_t i = from;
    const bool negative = i < size && data[i] == '-';
    if (negative)
        ++i;
    const std::size_t digitsBegin = i;
    // Nine digits at most, so that the number fits whatever field it is meant for before its range check.
    int64_t digits = 0;
    while (i < size && data[i] >= '0' && data[i] <= '9' && i - digitsBegin < 9)
        digits = digits * 10 + (data[i++] - '0');
    if (i == digitsBegin)
        return std::string_view::npos;
    number = negative ? -digits : digits;
    return i;
}

inline bool ValueReader::readPlainWhole(int64_t& number) {
    const std::size_t size = text_.size();
    const char* const data = text_.data();
    int64_t scanned = 0;
    const std::size_t end = scanPlainWhole(pos_, scanned);
    if (end == std::string_view::npos ||
        (end < size && data[end] != ',' && data[end] != '\r' && data[end] != '\n'))
        return false;
    takePlain(pos_, end);
    number = scanned;
    return true;
}

}  // namespace vrk
