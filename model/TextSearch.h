#pragma once

#include <cstddef>
#include <string_view>

namespace vrk {

// Searches of the log texts. Letter case is folded for A..Z only: the texts are bytes of a single-byte code
// page and the keywords are plain ASCII.

inline char foldCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// First occurrence of `key` at or after `from`, ignoring letter case; npos when there is none.
inline std::size_t findIgnoringCase(std::string_view text, std::string_view key, std::size_t from = 0) {
    if (key.empty() || text.size() < key.size())
        return std::string_view::npos;
    const char first = foldCase(key[0]);
    // For a letter, clearing bit 5 folds exactly its two cases and nothing else onto the capital.
    const bool firstIsLetter = first >= 'A' && first <= 'Z';
    for (std::size_t i = from; i + key.size() <= text.size(); ++i) {
        if (firstIsLetter ? (text[i] & ~0x20) != first : foldCase(text[i]) != first)
            continue;
        std::size_t j = 1;
        while (j < key.size() && foldCase(text[i + j]) == foldCase(key[j])) ++j;
        if (j == key.size())
            return i;
    }
    return std::string_view::npos;
}

// Whether `text` begins with `key`, ignoring letter case.
inline bool startsWithIgnoringCase(std::string_view text, std::string_view key) {
    if (text.size() < key.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (foldCase(text[i]) != foldCase(key[i]))
            return false;
    return true;
}

}  // namespace vrk
