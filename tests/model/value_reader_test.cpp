/*
 * Checks how ValueReader cuts text into values at commas and line ends, and how it turns those
 * values into numbers, texts and report values. For seeded random input the expected results come
 * from a plain reference splitter and from the standard library's number conversion. Tables of
 * hand-written cases pin down the status, text and line for the edges of the syntax. A successful
 * read moves the reader on, so wherever two kinds of read are compared on one input, each gets a
 * fresh reader.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "model/ValueReader.h"

using namespace vrk;

namespace {

// Owns a copy of the value's text, so it stays valid after the reader and the text it was given
// are gone.
struct Split {
    std::string text;
    bool quoted;
    int line;
};

// Stops at the first status other than Ok, so a value whose quote is never closed is left out of
// the result.
std::vector<Split> split(std::string_view text) {
    ValueReader in(text);
    std::vector<Split> values;
    RawValue v;
    while (in.next(v) == ReadStatus::Ok) values.push_back({std::string(v.text), v.quoted, v.line});
    return values;
}

// The value syntax read one byte at a time, the plainest way there is, to hold the reader's faster scans
// against.
std::vector<RawValue> splitByteByByte(std::string_view text, int& lastLine) {
    // The texts in these values are views into the caller's buffer, so that buffer must outlive
    // the returned vector.
    std::vector<RawValue> values;
    std::size_t pos = 0;
    int line = 1;
    // A CR directly before an LF does not count, because the LF after it will. So "\r\n" is one
    // line end, and a lone "\r" or "\n" is one as well.
    auto isLineEnd = [&](std::size_t i) {
        return text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'));
    };
    for (;;) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size())
            break;
        RawValue v;
        // The line is noted before the value is scanned, so a quoted text that spans lines carries
        // the line of its opening quote. begin is noted after leading blanks are skipped and, for
        // a quoted text, points at the quote itself.
        v.line = line;
        v.begin = pos;
        if (text[pos] == '"') {
            std::size_t i = pos + 1;
            for (; i < text.size() && text[i] != '"'; ++i)
                if (isLineEnd(i))
                    ++line;
            v.quoted = true;
            v.text = text.substr(pos + 1, i - pos - 1);
            // No closing quote: the rest of the input becomes the value and is still added. The
            // expected list therefore holds one entry for the read that reports UnclosedQuote.
            if (i >= text.size()) {
                v.end = pos = text.size();
                values.push_back(v);
                break;
            }
            // end lies just past the closing quote. Anything between there and the next separator
            // is skipped without belonging to the value: "\"a\"junk,b" gives the first value end
            // 3, while reading goes on at the comma at 7.
            v.end = pos = i + 1;
            while (pos < text.size() && text[pos] != ',' && text[pos] != '\r' && text[pos] != '\n') ++pos;
        } else {
            std::size_t i = pos;
            while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;
            // Only the text is trimmed, not the span. In "  12  ,x" the value has begin 2, text
            // "12" and end 6, the position of the comma.
            std::size_t first = pos, last = i;
            while (first < last && text[first] == ' ') ++first;
            while (last > first && text[last - 1] == ' ') --last;
            v.text = text.substr(first, last - first);
            v.end = pos = i;
        }
        values.push_back(v);
        if (pos < text.size()) {
            // Whatever stopped the scan is either a comma or a line end, so anything but a comma
            // starts a new line.
            if (text[pos] != ',')
                ++line;
            // Takes "\r\n" as one separator; stepping over the CR alone would leave the LF to
            // produce an extra empty value. compare shortens its range at the end of the text, so
            // a final single character is fine. A separator that ends the text leaves pos at its
            // size, and the loop stops without another value.
            pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
        }
    }
    const bool endsWithLineEnd = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    // A final line end has already raised the counter although no line follows it, so it is taken
    // back: "a\r\nb\r\n" counts to 3 and yields 2.
    lastLine = endsWithLineEnd && line > 1 ? line - 1 : line;
    return values;
}

}  // namespace

TEST(ValueReader, FastScansAgreeWithAByteByByteReading) {
    // Separators and quotes at every offset within and across the 8- and 16-byte steps of the scans, long
    // quoted texts with line ends in them, plain numbers and numbers that only the general path reads.
    std::mt19937 rng(11);
    const std::string pieces[] = {",",
                                  "\r\n",
                                  "\n",
                                  "\r",
                                  "\"",
                                  " ",
                                  "7",
                                  "-12",
                                  "123456789",
                                  "1234567890",
                                  "2.5",
                                  "x",
                                  "abcdefghijklmnopqrstu"};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // The number of pieces is drawn once per round. Zero is possible, so the empty text is
        // covered too.
        for (int n = std::uniform_int_distribution<int>(0, 40)(rng); n > 0; --n)
            text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(rng)];
        int expectedLastLine = 0;
        const std::vector<RawValue> expected = splitByteByByte(text, expectedLastLine);

        ValueReader in(text);
        RawValue v;
        std::size_t k = 0;
        ReadStatus status = ReadStatus::Ok;
        for (; (status = in.next(v)) != ReadStatus::EndOfFile; ++k) {
            // Stops the test if the reader yields more values than the reference, before expected
            // is indexed past its end.
            ASSERT_LT(k, expected.size()) << text;
            EXPECT_EQ(v.text, expected[k].text) << "value " << k << " of " << text;
            EXPECT_EQ(v.quoted, expected[k].quoted) << "value " << k << " of " << text;
            EXPECT_EQ(v.line, expected[k].line) << "value " << k << " of " << text;
            EXPECT_EQ(v.begin, expected[k].begin) << "value " << k << " of " << text;
            EXPECT_EQ(v.end, expected[k].end) << "value " << k << " of " << text;
            if (status == ReadStatus::UnclosedQuote)
                break;
        }
        // Leaving through the break skips the loop's ++k, so the unclosed value is not yet counted
        // in k and one is added for it. After EndOfFile k is already the full count.
        EXPECT_EQ(k + (status == ReadStatus::UnclosedQuote), expected.size()) << text;
        EXPECT_EQ(in.lastLine(), expectedLastLine) << text;

        // A text read takes the same values, whichever path reads it.
        ValueReader asText(text);
        std::string_view t;
        // Ends at the first status other than Ok, so the text of an unclosed quote is compared
        // only in the next() loop above.
        for (std::size_t i = 0; i < expected.size() && asText.readText(t) == ReadStatus::Ok; ++i) {
            EXPECT_EQ(t, expected[i].text) << "text " << i << " of " << text;
            EXPECT_EQ(asText.last().text, expected[i].text) << "text " << i << " of " << text;
            EXPECT_EQ(asText.last().line, expected[i].line) << "text " << i << " of " << text;
            EXPECT_EQ(asText.last().end, expected[i].end) << "text " << i << " of " << text;
        }

        // A typed read takes its value the same way, whichever path reads it.
        ValueReader typed(text);
        ReportValueView value;
        for (std::size_t i = 0; i < expected.size() && typed.readReportValue(value) == ReadStatus::Ok; ++i)
            EXPECT_EQ(value.text, expected[i].text) << "value " << i << " of " << text;
    }
}

TEST(ValueReader, SplitsValuesAtCommasAndEveryKindOfLineEnd) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> values;
    } cases[] = {
        {"commas", "1,2,3", {"1", "2", "3"}},
        {"CR LF, LF and CR", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"blanks around an unquoted value", "  12  ,  x y ", {"12", "x y"}},
        {"a tab is no blank", " \tx\t ,y", {"\tx\t", "y"}},
        {"a quoted text keeps commas and blanks", "\" a, b \",c", {" a, b ", "c"}},
        {"a quoted text may span lines", "\"a\r\nb\",c", {"a\r\nb", "c"}},
        {"text after a closing quote is dropped", "\"a\"junk,b", {"a", "b"}},
        {"nothing between two separators is an empty value", "a,,b\r\n\r\nc", {"a", "", "b", "", "c"}},
        {"a quote inside an unquoted value stays", "say \"hi\",x", {"say \"hi\"", "x"}},
        {"a final line end starts no value", "a\r\n", {"a"}},
        {"a trailing comma before the end neither", "a,", {"a"}},
        {"nor blanks after it", "a,   ", {"a"}},
        {"nor blanks alone", "   ", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const Split& s : split(c.text)) got.push_back(s.text);
        EXPECT_EQ(got, c.values) << c.what;
    }
}

TEST(ValueReader, CountsLinesAcrossLineEndsAndQuotedTexts) {
    std::vector<Split> v = split("a,b\r\nc\nd\re\r\n\"f\r\ng\nh\",i\r\nj");
    std::vector<int> lines;
    for (const Split& s : v) lines.push_back(s.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 1, 2, 3, 4, 5, 7, 8}));

    ValueReader in("a\r\nb\r\n");
    RawValue value;
    // lastLine() is asked only once the reader has run to the end of the text.
    while (in.next(value) == ReadStatus::Ok) {
    }
    EXPECT_EQ(in.lastLine(), 2);
}

TEST(ValueReader, WholeNumberFieldsCheckTheirRange) {
    // One text with the status it gives as a 16-bit and as a 32-bit field. value counts only where
    // a status is Ok, so the 0 in the failing rows is a filler. "32768" fails as 16-bit but must
    // still yield its value as 32-bit.
    struct Case {
        const char* text;
        ReadStatus as16;
        ReadStatus as32;
        int32_t value;
    } cases[] = {
        {"12", ReadStatus::Ok, ReadStatus::Ok, 12},
        {" -32768 ", ReadStatus::Ok, ReadStatus::Ok, -32768},
        {"32767", ReadStatus::Ok, ReadStatus::Ok, 32767},
        {"32768", ReadStatus::OutOfRange, ReadStatus::Ok, 32768},
        {"+7", ReadStatus::Ok, ReadStatus::Ok, 7},
        {"3.0", ReadStatus::Ok, ReadStatus::Ok, 3},
        {"1e3", ReadStatus::Ok, ReadStatus::Ok, 1000},
        {"2147483648", ReadStatus::OutOfRange, ReadStatus::OutOfRange, 0},
        {"-2147483648", ReadStatus::OutOfRange, ReadStatus::Ok, INT32_MIN},
        {"99999999999999999999999", ReadStatus::OutOfRange, ReadStatus::OutOfRange, 0},
        {"1e999", ReadStatus::OutOfRange, ReadStatus::OutOfRange, 0},
        {"2.5", ReadStatus::NotWhole, ReadStatus::NotWhole, 0},
        {"abc", ReadStatus::NotANumber, ReadStatus::NotANumber, 0},
        {"12abc", ReadStatus::NotANumber, ReadStatus::NotANumber, 0},
        {",", ReadStatus::NotANumber, ReadStatus::NotANumber, 0},
        {"-", ReadStatus::NotANumber, ReadStatus::NotANumber, 0},
        {"inf", ReadStatus::NotANumber, ReadStatus::NotANumber, 0},
        {"\"42\"", ReadStatus::Ok, ReadStatus::Ok, 42},
    };
    for (const Case& c : cases) {
        int16_t small = 0;
        int32_t large = 0;
        // Each read takes the value it reads, so the two widths need a reader each.
        ValueReader in16(c.text), in32(c.text);
        EXPECT_EQ(in16.readInt16(small), c.as16) << c.text;
        EXPECT_EQ(in32.readInt32(large), c.as32) << c.text;
        if (c.as32 == ReadStatus::Ok) {
            EXPECT_EQ(large, c.value) << c.text;
        }
        if (c.as16 == ReadStatus::Ok) {
            EXPECT_EQ(small, c.value) << c.text;
        }
    }
}

TEST(ValueReader, SingleAndReportValues) {
    float f = 0;
    EXPECT_EQ(ValueReader("2.51").readSingle(f), ReadStatus::Ok);
    // 2.51 has no exact binary form, so this comparison allows a few units in the last place. The
    // -1 below is exact and is compared with plain equality.
    EXPECT_FLOAT_EQ(f, 2.51f);
    EXPECT_EQ(ValueReader("-1").readSingle(f), ReadStatus::Ok);
    EXPECT_EQ(f, -1.0f);
    // 1e39 fits a double but lies beyond the largest float, about 3.4e38.
    EXPECT_EQ(ValueReader("1e39").readSingle(f), ReadStatus::OutOfRange);
    EXPECT_EQ(ValueReader("hill").readSingle(f), ReadStatus::NotANumber);

    // Quotes decide the kind: 12 is a number, "12" in quotes is a text. Likewise nothing before a
    // comma is an empty ReportValue, while a pair of quotes with nothing between is a text of
    // length zero.
    struct Case {
        const char* text;
        ReportValue expected;
    } cases[] = {
        {"12", ReportValue::ofNumber(12)},
        {"-2.5", ReportValue::ofNumber(-2.5)},
        {"\"12\"", ReportValue::ofText("12")},
        {"XXX", ReportValue::ofText("XXX")},
        {"\"XXX\"", ReportValue::ofText("XXX")},
        {"?", ReportValue::ofText("?")},
        {"12 men", ReportValue::ofText("12 men")},
        {"#TRUE#", ReportValue::ofText("#TRUE#")},
        {",", ReportValue{}},
        {"\"\"", ReportValue::ofText("")},
    };
    for (const Case& c : cases) {
        ReportValueView v;
        // The reader is a temporary that is gone after this statement, so v, used on the next one,
        // must not depend on the reader object itself.
        ASSERT_EQ(ValueReader(c.text).readReportValue(v), ReadStatus::Ok) << c.text;
        EXPECT_EQ(v.toValue(), c.expected) << c.text;
    }
}

TEST(ValueReader, EndOfFileAndAnUnclosedQuoteAreReported) {
    ValueReader in("7,\"open");
    int16_t n = 0;
    std::string_view text;
    EXPECT_EQ(in.readInt16(n), ReadStatus::Ok);
    EXPECT_EQ(in.readText(text), ReadStatus::UnclosedQuote);
    // The unclosed text was consumed by the read that reported it, so the next read finds the end
    // instead of reporting the same quote again.
    EXPECT_EQ(in.readText(text), ReadStatus::EndOfFile);
    EXPECT_EQ(ValueReader("").readInt16(n), ReadStatus::EndOfFile);
}

TEST(ValueReader, DecimalsAreRoundedAsAFullConversionRoundsThem) {
    // Fractions of every length up to and beyond the digits a double holds exactly, held against the
    // standard library's conversion, the sign of a zero included.
    std::mt19937 rng(5);
    auto digits = [&rng](int count) {
        std::string d;
        for (int k = 0; k < count; ++k) d += static_cast<char>('0' + rng() % 10);
        return d;
    };
    for (int round = 0; round < 20000; ++round) {
        // Up to 9 digits before the point and 11 after it, so up to 20 in all, while a double
        // holds only 15 to 17 significant digits. Either side may be empty, as in ".5" or "7.".
        const int whole = static_cast<int>(rng() % 10), fraction = static_cast<int>(rng() % 12);
        std::string text = (rng() % 4 == 0 ? "-" : "") + digits(whole) + "." + digits(fraction);
        // With no digits on either side the text would be "." or "-.", which is no number; the
        // added digit makes it ".0" or "-.0".
        if (whole + fraction == 0)
            text += "0";
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        // Starts at a value other than zero, so a zero that was never written to the output does
        // not pass unnoticed.
        double parsed = 1;
        ASSERT_TRUE(parseDecimal(text, parsed)) << text;
        // Comparing bits tells -0.0 from 0.0, which == treats as equal, and allows no rounding
        // difference at all.
        EXPECT_EQ(std::bit_cast<uint64_t>(parsed), std::bit_cast<uint64_t>(expected)) << text;
        // A single-precision field reads it the same way, before a separator or at the very end.
        for (const std::string& field : {text + ",7", text}) {
            ValueReader in(field);
            float single = 1;
            ASSERT_EQ(in.readSingle(single), ReadStatus::Ok) << field;
            // The expected single is the double rounded once more to float. Converting the text
            // straight to float can differ from that in rare cases, so the reader has to round in
            // the same two steps.
            EXPECT_EQ(std::bit_cast<uint32_t>(single), std::bit_cast<uint32_t>(static_cast<float>(expected)))
                << field;
            EXPECT_EQ(in.last().text, text) << field;
        }
    }
}

TEST(ValueReader, ARunOfPlainNumbersIsTakenWholeOrNotAtAll) {
    using Range = ValueReader::WholeRange;
    // The first range ends at 8 so that a leading 9 fails on range alone, although it is a plain
    // number.
    const Range ranges[3] = {{0, 8}, {INT16_MIN, INT16_MAX}, {INT16_MIN, INT16_MAX}};
    // Rows marked true must hold 1, -2, 3 and then either end or go on with "next". Rows marked
    // false must start with a one-digit number, because the checks below work out the expected
    // first value from the first character.
    struct Case {
        const char* text;
        bool taken;
    } cases[] = {
        {"1,-2,3\r\nnext", true},     {"1,-2,3,next", true},       {"1,-2,3", true},
        {"9,2,3\r\nnext", false},                                   // beyond its range
        {"1,2,40000\r\nnext", false}, {"1,2\r\n3\r\nnext", false},  // a line end inside the run
        {"1, 2,3\r\nnext", false},    {"1,2,3.5\r\nnext", false},  {"1,-,3\r\nnext", false},
        {"1,2,1234567890,x", false},  {"1,2,3x\r\nnext", false},   {"1,2", false},
    };
    for (const Case& c : cases) {
        ValueReader in(c.text);
        int64_t numbers[3] = {};
        EXPECT_EQ(in.readPlainWholes(numbers, ranges), c.taken) << c.text;
        if (c.taken) {
            EXPECT_EQ(numbers[0], 1);
            EXPECT_EQ(numbers[1], -2);
            EXPECT_EQ(numbers[2], 3);
            EXPECT_EQ(in.last().text, "3") << c.text;
            // The line is that of the last number, even where the line end after it has been
            // passed.
            EXPECT_EQ(in.last().line, 1) << c.text;
            std::string_view next;
            const ReadStatus status = in.readText(next);
            EXPECT_TRUE(status == ReadStatus::EndOfFile || next == "next") << c.text;
        } else {
            // Nothing was taken: the single reads start from the first number.
            int16_t first = 0;
            EXPECT_EQ(in.readInt16(first), ReadStatus::Ok) << c.text;
            EXPECT_EQ(first, std::string_view(c.text)[0] - '0') << c.text;
        }
    }
}
