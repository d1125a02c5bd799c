#pragma once

#include <optional>
#include <string>

namespace vrk {

// The whole content of a fixture, example or data file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace vrk
