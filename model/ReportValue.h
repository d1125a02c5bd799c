#pragma once

#include <string>

namespace vrk {

// A value as the turn report's sequential reader delivers it: nothing, a number or a text. Fields that
// keep such a value (an army's movement points, for one) show it as the report gave it.
struct ReportValue {
    enum class Kind { Empty, Number, Text };

    Kind kind = Kind::Empty;
    double number = 0;
    std::string text;

    static ReportValue ofNumber(double n) { return {Kind::Number, n, {}}; }
    static ReportValue ofText(std::string t) { return {Kind::Text, 0, std::move(t)}; }

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isText() const { return kind == Kind::Text; }

    // Where a number is needed: an empty value reads as 0, and so does a text.
    double asNumber() const { return kind == Kind::Number ? number : 0; }

    // The value as a person reads it: a number in shortest decimal form ("12", "2.5"), a text as it stands,
    // nothing for an empty value.
    std::string display() const;

    bool operator==(const ReportValue&) const = default;
};

}  // namespace vrk
