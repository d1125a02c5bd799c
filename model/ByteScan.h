#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vrk {

// The first of a few separator bytes in a text, sixteen bytes (or eight) at a time. A report is mostly short
// values and a long game log, and a search per separator would look at every byte once per separator.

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

#if defined(__SSE2__)
// A bit for each of the sixteen bytes at `text` that is one of Cs, the first byte in the lowest bit.
template <char... Cs>
inline unsigned marksOf16(const char* text) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i hits = (_mm_cmpeq_epi8(chunk, _mm_set1_epi8(Cs)) | ...);
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
}
#endif

// The index of the first byte in [from, size) that is one of Cs; size when there is none.
template <char... Cs>
inline std::size_t findAnyOf(const char* text, std::size_t from, std::size_t size) {
    std::size_t i = from;
    if (i >= size)
        return size;
#if defined(__SSE2__)
    if (size >= 16) {
        for (; i + 16 <= size; i += 16)
            if (const unsigned marks = marksOf16<Cs...>(text + i))
                return i + static_cast<std::size_t>(std::countr_zero(marks));
        if (i == size)
            return size;
        // The last bytes, in the sixteen that end the text: those in front of `i` are masked off, so that
        // the tail of a text, however short, costs one step and nothing beyond the text is read.
        const std::size_t last = size - 16;
        const unsigned marks = marksOf16<Cs...>(text + last) >> (i - last);
        return marks ? i + static_cast<std::size_t>(std::countr_zero(marks)) : size;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, text + i, 8);
            if (const uint64_t marks = (detail::marksOf(word, static_cast<unsigned char>(Cs)) | ...))
                return i + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
        }
    }
    for (; i < size; ++i)
        if (((text[i] == Cs) || ...))
            return i;
    return size;
}

}  // namespace vrk
