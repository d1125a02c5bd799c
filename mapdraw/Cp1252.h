#pragma once

#include <QString>
#include <string_view>

namespace vrk {

// Texts of a report are the game's single-byte code page; they are decoded where they reach the screen.
QString fromCp1252(std::string_view bytes);

}  // namespace vrk
