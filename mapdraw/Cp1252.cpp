#include "mapdraw/Cp1252.h"

namespace vrk {

namespace {
// 0x80..0x9F, where Windows-1252 differs from Latin-1; 0 marks the five codes it leaves undefined.
constexpr char16_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString fromCp1252(std::string_view bytes) {
    // Decoded as Latin-1, which Qt widens many bytes at a time, and then mended where the two differ: a game
    // log runs to millions of bytes, and nearly none of them is in that range.
    QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    char16_t* const out = reinterpret_cast<char16_t*>(text.data());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned offset = static_cast<unsigned char>(bytes[i]) - 0x80u;
        if (offset < 32 && High[offset] != 0)
            out[i] = High[offset];
    }
    return text;
}

}  // namespace vrk
