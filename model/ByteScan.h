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
// A bit for each of the sixteen bytes of `chunk` that is one of Cs, the first byte in the lowest bit.
template <char... Cs>
inline unsigned marksIn(__m128i chunk) {
    const __m128i hits = (_mm_cmpeq_epi8(chunk, _mm_set1_epi8(Cs)) | ...);
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
}

// The same for the sixteen bytes at `text`.
template <char... Cs>
inline unsigned marksOf16(const char* text) {
    return marksIn<Cs...>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text)));
}

// Copies the n bytes at `from`, n at most 128, as one or two blocks of 64: all 64 bytes of each block are
// read and written. A copy of a fixed size takes no branch on the length, which varies from copy to copy.
inline void copyBlocks(const char* from, std::size_t n, char* to) {
    for (unsigned k = 0; k < 64; k += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)));
    if (n > 64)
        for (unsigned k = 64; k < 128; k += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)));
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

// Copies the n bytes at `from` to `to` up to the first that is one of Cs, and returns its index (n when
// there is none). Bytes beyond it may be copied as well, never beyond the n. A text about to be copied is
// searched on the way, instead of in a pass of its own.
template <char... Cs>
inline std::size_t copyUpToAnyOf(const char* from, std::size_t n, char* to) {
#if defined(__SSE2__)
    if (n >= 16) {
        std::size_t k = 0;
        for (; k + 16 <= n; k += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), chunk);
            if (const unsigned marks = marksIn<Cs...>(chunk))
                return k + static_cast<std::size_t>(std::countr_zero(marks));
        }
        if (k == n)
            return n;
        // The last bytes, in the sixteen that end the text: those in front of `k` were searched already.
        const std::size_t last = n - 16;
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + last));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + last), chunk);
        const unsigned marks = marksIn<Cs...>(chunk) >> (k - last);
        return marks ? k + static_cast<std::size_t>(std::countr_zero(marks)) : n;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        if (n >= 8) {
            // Two words that overlap cover the text; the lowest mark of a word is exact.
            uint64_t head, tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + n - 8, 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + n - 8, &tail, 8);
            if (const uint64_t marks = (detail::marksOf(head, static_cast<unsigned char>(Cs)) | ...))
                return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
            if (const uint64_t marks = (detail::marksOf(tail, static_cast<unsigned char>(Cs)) | ...))
                return n - 8 + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
            return n;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (((from[i] == Cs) || ...))
            return i;
        to[i] = from[i];
    }
    return n;
}

}  // namespace vrk
