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

#if defined(__SSE2__)
// A mark for each of the sixteen bytes of `chunk` that is `c` (a capital or no letter), ignoring letter case.
// For a letter, clearing bit 5 folds exactly its two cases and nothing else onto the capital.
inline __m128i matchesIgnoringCase(__m128i chunk, char c) {
    const bool isLetter = c >= 'A' && c <= 'Z';
    return _mm_cmpeq_epi8(isLetter ? _mm_and_si128(chunk, _mm_set1_epi8(~0x20)) : chunk, _mm_set1_epi8(c));
}
#endif

// First occurrence of `key` at or after `from`, ignoring letter case; npos when there is none.
inline std::size_t findIgnoringCase(std::string_view text, std::string_view key, std::size_t from = 0) {
    if (key.empty() || text.size() < key.size())
        return std::string_view::npos;
    const std::size_t lastStart = text.size() - key.size();
    auto matchesAt = [&](std::size_t i) {
        std::size_t j = 0;
        while (j < key.size() && foldCase(text[i + j]) == foldCase(key[j])) ++j;
        return j == key.size();
    };
    std::size_t i = from;
#if defined(__SSE2__)
    // Sixteen starts at a time, each a candidate only where the key's first and last characters both match:
    // a key's first letter alone is common in a text, the two together are rare.
    const char first = foldCase(key.front());
    const char last = foldCase(key.back());
    // Every start of a step is one the key fits after, so that both loads stay within the text.
    for (; i <= lastStart && lastStart - i >= 15; i += 16) {
        const auto at = [&](std::size_t offset) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + offset));
        };
        auto candidates = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
            matchesIgnoringCase(at(i), first), matchesIgnoringCase(at(i + key.size() - 1), last))));
        for (; candidates != 0; candidates &= candidates - 1) {
            const std::size_t start = i + static_cast<std::size_t>(std::countr_zero(candidates));
            if (matchesAt(start))
                return start;
        }
    }
#endif
    for (; i <= lastStart; ++i)
        if (matchesAt(i))
            return i;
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
