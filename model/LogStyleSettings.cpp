/*
 * Parses a text-style record with one reader that passes through seven values in file order. The
 * fields fill a local style, returned only once the last value is accepted, so a caller never gets
 * a half-read record.
 */
#include "model/LogStyleSettings.h"

#include <cmath>

#include "model/ValueReader.h"

namespace vrk {

namespace {

// The match is exact and case-sensitive; on failure flag keeps its value, though the reader has
// moved on.
bool readFlag(ValueReader& in, bool& flag) {
    ReportValueView value;
    if (in.readReportValue(value) != ReadStatus::Ok || !value.isText())
        return false;
    if (value.text == "#TRUE#") {
        flag = true;
        return true;
    }
    if (value.text == "#FALSE#") {
        flag = false;
        return true;
    }
    return false;
}

}  // namespace

std::optional<LogStyleSettings> readLogStyleSettings(std::string_view fileText) {
    ValueReader in(fileText);
    LogStyleSettings style;
    ReportValueView name, size, color;
    if (in.readReportValue(name) != ReadStatus::Ok || !name.isText() || name.text.empty())
        return std::nullopt;
    style.FontName.assign(name.text);
    // A size of zero or less, or an absurd one, would leave the log unreadable; the current style is better.
    if (in.readReportValue(size) != ReadStatus::Ok || !size.isNumber() || !(size.number > 0) ||
        size.number > 1000)
        return std::nullopt;
    style.FontSize = size.number;
    // The chain runs left to right and stops at the first failure, so its order must match the
    // file's.
    if (!readFlag(in, style.Bold) || !readFlag(in, style.Italic) || !readFlag(in, style.Underline) ||
        !readFlag(in, style.Strikethrough))
        return std::nullopt;
    if (in.readReportValue(color) != ReadStatus::Ok || !color.isNumber())
        return std::nullopt;
    const double rounded = std::nearbyint(color.number);  // halves to even
    // Checked before the cast, because converting a double outside int32_t's range is undefined.
    if (rounded < INT32_MIN || rounded > INT32_MAX)
        return std::nullopt;
    style.BackColor = static_cast<int32_t>(rounded);
    return style;
}

}  // namespace vrk
