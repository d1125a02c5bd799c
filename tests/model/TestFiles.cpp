/*
 * Reads files in binary mode, so line ends arrive unchanged; an empty file gives an empty string,
 * not nullopt.
 */
#include "TestFiles.h"

#include <fstream>
#include <iterator>

namespace vrk {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return content;
}

}  // namespace vrk
