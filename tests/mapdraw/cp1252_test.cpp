/*
 * Decodes all 256 byte values and compares the results with code page 1252, treating the undefined
 * codes, the Latin-1 ranges and the range between them separately.
 */
#include <gtest/gtest.h>

#include <string>

#include "mapdraw/Cp1252.h"

using namespace vrk;

TEST(Cp1252, DecodesEveryByteAsTheCodePageDoes) {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
    const QString text = fromCp1252(bytes + bytes);  // twice, so that the second half is not at the start
    // The input holds a zero byte at 0 and at 256, so the full length also shows that a zero does
    // not end the text.
    ASSERT_EQ(text.size(), 512);
    for (int k = 0; k < 512; ++k) {
        const int c = k % 256;
        const char16_t got = text[k].unicode();
        switch (c) {
            case 0x80:
                EXPECT_EQ(got, u'€');
                break;
            case 0x8A:
                EXPECT_EQ(got, u'Š');
                break;
            case 0x93:
                EXPECT_EQ(got, u'\u201C');
                break;
            case 0x9F:
                EXPECT_EQ(got, u'Ÿ');
                break;
            case 0x81:
            case 0x8D:
            case 0x8F:
            case 0x90:
            case 0x9D:
                EXPECT_EQ(got, c) << "an undefined code stays as its byte";
                break;
            default:
                // Below 0x80 and from 0xA0 on, byte and character code are equal. The defined
                // codes between them map to characters beyond Latin-1, such as 0x80 to U+20AC.
                if (c < 0x80 || c >= 0xA0)
                    EXPECT_EQ(got, c) << c;  // where the code page is Latin-1
                else
                    EXPECT_GE(got, 0x100) << c;  // one of the code page's own characters
        }
    }
    EXPECT_TRUE(fromCp1252("").isEmpty());
}
