#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vrk {

// The first of a few separator bytes in a text, eight bytes at a time. A report is mostly short values and
// a long game log, and a search per separator would look at every byte once per separator.

namespace detail {

inline constexpr uint64_t EveryByte = 0x0101010101010101ULL;
inline constexpr uint64_t HighBits = 0x8080808080808080ULL;

// A high bit in each byte of `word` that equals `c`. A byte above a match may be marked too, never one
// below it, so the lowest mark is exact.
inline uint64_t marksOf(uint64_t word, unsigned char c) {
    const uint64_t x = word ^ (EveryByte * c);
    return (x - EveryByte) & ~x & HighBits;
}

}  // namespace detail

// The index of the first byte in [from, size) that is a, b or c; size when there is none.
inline std::size_t findAnyOf3(const char* text, std::size_t from, std::size_t size, char a, char b, char c) {
    std::size_t i = from;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c);
    for (; i + 16 <= size; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, va), _mm_cmpeq_epi8(chunk, vb)),
                                          _mm_cmpeq_epi8(chunk, vc));
        if (const int mask = _mm_movemask_epi8(hits))
            return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, text + i, 8);
            const uint64_t marks = detail::marksOf(word, static_cast<unsigned char>(a)) |
                                   detail::marksOf(word, static_cast<unsigned char>(b)) |
                                   detail::marksOf(word, static_cast<unsigned char>(c));
            if (marks)
                return i + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
        }
    }
    for (; i < size; ++i)
        if (text[i] == a || text[i] == b || text[i] == c)
            return i;
    return size;
}

}  // namespace vrk
