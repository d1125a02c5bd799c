/*
 * Checks the readers of the two text data files, first on made-up texts with awkward lines, then
 * on the delivered copies under VRK_DATA_DIR. The names reader fills a table that the caller
 * passes in, so what the table held before matters; the style reader returns a whole style or
 * nothing. Delivered files are compared with expected names and with the built-in defaults, so
 * editing them can fail these tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"
#include "model/LogStyleSettings.h"
#include "model/TroopNamesFile.h"

using namespace vrk;

TEST(TroopNamesFile, LineKNamesTroopTypeK) {
    TroopNameTable names = emptyTroopNames();
    names[5] = "before";
    names[41] = "kept";
    std::string text = "1,\"Crowd\",0\r\n2,\"\",1\n3,no quotes\r4,\"Heavy, Cavalry\" \"x\"\r\n5,\"open\r\n";
    for (int k = 6; k <= 40; ++k) text += std::to_string(k) + ",\"T" + std::to_string(k) + "\"\r\n";
    insicone(text, names);
    EXPECT_EQ(names[0], "Leader");
    EXPECT_EQ(names[1], "Crowd");
    EXPECT_EQ(names[2], "");
    EXPECT_EQ(names[3], "");  // fewer than two quotes: no name
    EXPECT_EQ(names[4], "Heavy, Cavalry");
    EXPECT_EQ(names[5], "");
    EXPECT_EQ(names[40], "T40");
    EXPECT_EQ(names[41], "kept");  // the file has no line for it

    // These lines carry no number of their own, so the position of a line alone must pick its
    // entry.
    std::string seventy;
    for (int k = 1; k <= 70; ++k) seventy += "\"N" + std::to_string(k) + "\"\r\n";
    insicone(seventy, names);
    EXPECT_EQ(names[67], "N67");
    EXPECT_EQ(names[0], "Leader");
}

TEST(TroopNamesFile, DeliveredFileNamesEveryTypeByItsPicture) {
    auto text = readWholeFile(VRK_DATA_DIR "/Tipi_truppe.vrk");
    ASSERT_TRUE(text);
    TroopNameTable names = emptyTroopNames();
    insicone(*text, names);
    for (int t = 1; t <= 67; ++t) EXPECT_FALSE(names[t].empty()) << "type " << t;
    // Regular types come eight per race, the special ones three per race after them.
    EXPECT_EQ(names[1], "Crowd");
    EXPECT_EQ(names[8], "Imperial Guard");
    EXPECT_EQ(names[9], "Band");
    EXPECT_EQ(names[10], "Blacksmith");
    EXPECT_EQ(names[48], "NightWalker");
    // Six races of eight regular types fill 1 to 48, so the special types start at 49, the second
    // race's at 52, and the sixth race's last is 48 + 18 = 66.
    EXPECT_EQ(names[49], "Engineer");
    EXPECT_EQ(names[52], "Buildmaster");
    EXPECT_EQ(names[66], "Terror Eye");
}

TEST(LogStyleSettingsFile, ReadsSevenValuesOrNothing) {
    auto style = readLogStyleSettings("\"Courier New\",10,#FALSE#,#FALSE#,#FALSE#,#FALSE#,255\r\n");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->FontName, "Courier New");
    EXPECT_EQ(style->FontSize, 10);
    EXPECT_FALSE(style->Bold);
    EXPECT_EQ(style->BackColor, 255);

    style = readLogStyleSettings("\"Arial\",8.25,#TRUE#,#TRUE#,#TRUE#,#TRUE#,2.5");
    ASSERT_TRUE(style);
    EXPECT_TRUE(style->Italic && style->Underline && style->Strikethrough);
    EXPECT_EQ(style->BackColor, 2);  // halves to even

    // 3000000000 would fit an unsigned 32-bit number, so its refusal shows that the colour's limit
    // is the signed one, 2147483647.
    const char* wrong[] = {
        "",
        "\"Arial\",8.25,#TRUE#,#FALSE#,#FALSE#,#FALSE#",             // six values
        "\"Arial\",big,#TRUE#,#FALSE#,#FALSE#,#FALSE#,0",            // size not a number
        "\"Arial\",0,#TRUE#,#FALSE#,#FALSE#,#FALSE#,0",              // no size
        "\"Arial\",8.25,yes,#FALSE#,#FALSE#,#FALSE#,0",              // not a flag
        "\"Arial\",8.25,#TRUE#,#FALSE#,#FALSE#,#FALSE#,blue",        // colour not a number
        "\"Arial\",8.25,#TRUE#,#FALSE#,#FALSE#,#FALSE#,3000000000",  // colour beyond 32 bits
        "12,8.25,#TRUE#,#FALSE#,#FALSE#,#FALSE#,0",                  // font name not a text
    };
    for (const char* text : wrong) EXPECT_FALSE(readLogStyleSettings(text)) << text;
}

TEST(LogStyleSettingsFile, DeliveredFileHoldsTheBuiltInStyle) {
    auto text = readWholeFile(VRK_DATA_DIR "/fntclr.vrk");
    ASSERT_TRUE(text);
    auto style = readLogStyleSettings(*text);
    ASSERT_TRUE(style);
    EXPECT_EQ(*style, LogStyleSettings{});
}
