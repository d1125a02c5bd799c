#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vrk {

// The style of the game-log text: the record of the text-style settings file. The defaults are the style the
// log has before any settings file is read.
struct LogStyleSettings {
    std::string FontName = "Arial";
    double FontSize = 8.25;
    bool Bold = true;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    int32_t BackColor = 0xFF0000;  // &HBBGGRR

    bool operator==(const LogStyleSettings&) const = default;
};

// The record in the settings file's text: font name, size, bold, italic, underline, strikethrough (each
// #TRUE# or #FALSE#) and back colour. nullopt when the text is not seven values of the right kinds (then
// the current style stays).
std::optional<LogStyleSettings> readLogStyleSettings(std::string_view fileText);

}  // namespace vrk
