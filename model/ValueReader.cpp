#include "model/ValueReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace vrk {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Values are separated by blanks (spaces) only: a tab belongs to the value's text, where a game log keeps it.
std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

constexpr std::size_t MaxExactDigits = 15;  // below 2^53, so every such whole number is a double
constexpr double PowersOfTen[MaxExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

ReportValue ReportValueView::toValue() const {
    switch (kind) {
        case ReportValue::Kind::Empty:
            return {};
        case ReportValue::Kind::Number:
            return ReportValue::ofNumber(number);
        case ReportValue::Kind::Text:
            return ReportValue::ofText(std::string(text));
    }
    return {};
}

bool parseDecimal(std::string_view text, double& number) {
    text = trimBlanks(text);
    if (text.empty())
        return false;
    bool negative = false;
    std::size_t i = 0;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        ++i;
    }
    const std::size_t digitsBegin = i;
    // The common case, a plain whole number of a few digits, needs no general conversion.
    uint64_t whole = 0;
    while (i < text.size() && isDigit(text[i]) && i - digitsBegin < 18)
        whole = whole * 10 + (text[i++] - '0');
    if (i == text.size() && i > digitsBegin) {
        number = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
        return true;
    }
    // Otherwise check the whole grammar, then convert.
    i = digitsBegin;
    std::size_t intDigits = 0, fracDigits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++intDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0)
        return false;
    const bool hasExponent = i < text.size() && (text[i] == 'e' || text[i] == 'E');
    if (hasExponent) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    if (i != text.size())
        return false;
    // Fifteen digits or fewer and no exponent, the common fraction of a report: the digits as one whole
    // number and the power of ten are both exact in a double, so their quotient is rounded just as a full
    // conversion rounds the text.
    if (!hasExponent && intDigits + fracDigits <= MaxExactDigits) {
        uint64_t digits = 0;
        for (const char c : text.substr(digitsBegin))
            if (c != '.')
                digits = digits * 10 + static_cast<uint64_t>(c - '0');
        const double magnitude = static_cast<double>(digits) / PowersOfTen[fracDigits];
        number = negative ? -magnitude : magnitude;
        return true;
    }
    // from_chars takes no leading plus sign; the sign was checked above.
    std::string_view body = text.substr(text[0] == '+' ? 1 : 0);
    double value = 0;
    auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // A number beyond a double's range: an infinity of the right sign, which no field accepts.
        number =
            negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (result.ec != std::errc() || result.ptr != body.data() + body.size())
        return false;
    number = value;
    return true;
}

ReadStatus ValueReader::next(RawValue& value) {
    const ReadStatus status = advance();
    if (status != ReadStatus::EndOfFile)
        value = last_;
    return status;
}

// Fills last_ in place: the typed reads take the value from there without a copy.
ReadStatus ValueReader::advance() {
    const std::size_t size = text_.size();
    const char* const data = text_.data();
    while (pos_ < size && data[pos_] == ' ') ++pos_;
    // Blanks at the very end are no value: running out after them is running out before them.
    if (pos_ >= size)
        return ReadStatus::EndOfFile;

    RawValue& value = last_;
    value.line = line_;
    value.begin = pos_;
    if (data[pos_] == '"') {
        const std::size_t first = pos_ + 1;
        // A quoted text may hold line ends; they still count as lines of the file.
        std::size_t i = findAnyOf<'"', '\n', '\r'>(data, first, size);
        while (i < size && data[i] != '"') {
            if (data[i] == '\n' || i + 1 >= size || data[i + 1] != '\n')
                ++line_;  // LF, or a CR that no LF follows
            i = findAnyOf<'"', '\n', '\r'>(data, i + 1, size);
        }
        value.quoted = true;
        value.text = text_.substr(first, i - first);
        if (i >= size) {
            pos_ = size;
            value.end = size;
            return ReadStatus::UnclosedQuote;
        }
        pos_ = i + 1;
        value.end = pos_;
        // Anything between the closing quote and the separator is not part of the value.
        if (pos_ < size && data[pos_] != ',' && data[pos_] != '\r' && data[pos_] != '\n')
            pos_ = findAnyOf<',', '\n', '\r'>(data, pos_, size);
    } else {
        const std::size_t i = findAnyOf<',', '\n', '\r'>(data, pos_, size);
        value.quoted = false;
        value.text = trimSpaces(text_.substr(pos_, i - pos_));
        value.end = i;
        pos_ = i;
    }
    skipSeparator();
    return ReadStatus::Ok;
}

int ValueReader::lastLine() const {
    const bool endsWithLineEnd = !text_.empty() && (text_.back() == '\n' || text_.back() == '\r');
    return pos_ >= text_.size() && endsWithLineEnd && line_ > 1 ? line_ - 1 : line_;
}

ReadStatus ValueReader::readTextInGeneral(std::string_view& text) {
    const ReadStatus status = advance();
    if (status != ReadStatus::Ok)
        return status;
    text = last_.text;
    return ReadStatus::Ok;
}

template <typename Int>
ReadStatus ValueReader::readWholeInGeneral(Int& number) {
    const ReadStatus status = advance();
    if (status != ReadStatus::Ok)
        return status;
    // Most values are a few plain digits, perhaps with a minus sign; they need no general conversion.
    const std::string_view t = last_.text;
    const std::size_t first = !t.empty() && t[0] == '-' ? 1 : 0;
    if (t.size() > first && t.size() - first <= 9) {
        int64_t digits = 0;
        std::size_t i = first;
        while (i < t.size() && isDigit(t[i])) digits = digits * 10 + (t[i++] - '0');
        if (i == t.size()) {
            if (first)
                digits = -digits;
            if (digits < std::numeric_limits<Int>::min() || digits > std::numeric_limits<Int>::max())
                return ReadStatus::OutOfRange;
            number = static_cast<Int>(digits);
            return ReadStatus::Ok;
        }
    }
    double parsed = 0;
    if (!parseDecimal(t, parsed))
        return ReadStatus::NotANumber;
    if (!std::isfinite(parsed))
        return ReadStatus::OutOfRange;
    if (parsed != std::floor(parsed))
        return ReadStatus::NotWhole;
    if (parsed < std::numeric_limits<Int>::min() || parsed > std::numeric_limits<Int>::max())
        return ReadStatus::OutOfRange;
    number = static_cast<Int>(parsed);
    return ReadStatus::Ok;
}

template ReadStatus ValueReader::readWholeInGeneral(int16_t&);
template ReadStatus ValueReader::readWholeInGeneral(int32_t&);

bool ValueReader::readPlainDecimal(double& number) {
    const std::size_t size = text_.size();
    const char* const data = text_.data();
    std::size_t i = pos_;
    const bool negative = i < size && data[i] == '-';
    if (negative)
        ++i;
    uint64_t digits = 0;
    std::size_t digitCount = 0, fracDigits = 0;
    for (; i < size && isDigit(data[i]); ++i, ++digitCount)
        digits = digits * 10 + static_cast<uint64_t>(data[i] - '0');
    if (i >= size || data[i] != '.')
        return false;
    for (++i; i < size && isDigit(data[i]); ++i, ++digitCount, ++fracDigits)
        digits = digits * 10 + static_cast<uint64_t>(data[i] - '0');
    if (digitCount == 0 || digitCount > MaxExactDigits ||
        (i < size && data[i] != ',' && data[i] != '\r' && data[i] != '\n'))
        return false;
    // As parseDecimal converts it: the digits over a power of ten, both exact.
    const double magnitude = static_cast<double>(digits) / PowersOfTen[fracDigits];
    number = negative ? -magnitude : magnitude;
    takePlain(pos_, i);
    return true;
}

ReadStatus ValueReader::readSingle(float& number) {
    if (int64_t plain = 0; readPlainWhole(plain)) {
        number = static_cast<float>(plain);
        return ReadStatus::Ok;
    }
    // A terrain value is often a plain decimal such as 2.6, which needs no general path either.
    if (double plain = 0; readPlainDecimal(plain)) {
        number = static_cast<float>(plain);
        return ReadStatus::Ok;
    }
    const ReadStatus status = advance();
    if (status != ReadStatus::Ok)
        return status;
    double parsed = 0;
    if (!parseDecimal(last_.text, parsed))
        return ReadStatus::NotANumber;
    if (!std::isfinite(parsed) || std::fabs(parsed) > std::numeric_limits<float>::max())
        return ReadStatus::OutOfRange;
    number = static_cast<float>(parsed);
    return ReadStatus::Ok;
}

ReadStatus ValueReader::readReportValue(ReportValueView& result) {
    if (int64_t plain = 0; readPlainWhole(plain)) {
        result.kind = ReportValue::Kind::Number;
        // Made from the value's offsets: a copy of last_.text, just stored in two halves, would be loaded
        // back in one piece and wait for both stores.
        result.text = text_.substr(last_.begin, last_.end - last_.begin);
        // "-0" stays the negative zero that a general conversion gives.
        result.number = plain == 0 && result.text[0] == '-' ? -0.0 : static_cast<double>(plain);
        return ReadStatus::Ok;
    }
    const ReadStatus status = advance();
    if (status != ReadStatus::Ok)
        return status;
    const RawValue& value = last_;
    result.text = value.text;
    result.number = 0;
    if (value.quoted) {
        result.kind = ReportValue::Kind::Text;
    } else if (value.text.empty()) {
        result.kind = ReportValue::Kind::Empty;
    } else if (double parsed = 0; parseDecimal(value.text, parsed) && std::isfinite(parsed)) {
        result.kind = ReportValue::Kind::Number;
        result.number = parsed;
    } else {
        result.kind = ReportValue::Kind::Text;
    }
    return ReadStatus::Ok;
}

}  // namespace vrk
