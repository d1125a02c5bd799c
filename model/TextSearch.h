#pragma once

#include <bit>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    const std::size_t lastStart = text.size() - key.size();
    for (std::size_t i = from; i <= lastStart; ++i) {
#if defined(__SSE2__)
        // Sixteen candidates for the first character at a time.
        if (firstIsLetter && i + 16 <= text.size()) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            const int hits = _mm_movemask_epi8(
                _mm_cmpeq_epi8(_mm_and_si128(chunk, _mm_set1_epi8(~0x20)), _mm_set1_epi8(first)));
            if (hits == 0) {
                i += 15;
                continue;
            }
            i += static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(hits)));
            if (i > lastStart)
                break;
        }
#endif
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
