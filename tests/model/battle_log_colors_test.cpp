#include <gtest/gtest.h>

#include <ostream>

#include "model/BattleLogColors.h"

namespace vrk {

void PrintTo(const ColorRange& r, std::ostream* os) {
    *os << "{" << r.start << ", " << r.length << ", " << std::hex << r.rgb << std::dec << "}";
}

namespace {

constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t Orange = 0xFF8000;

// The range from the n-th keyword of the text (counted from 0) through `after` characters past the end of
// the first key word that follows it.
ColorRange from(std::string_view text, std::string_view keyword, std::string_view keyWord, size_t after,
                uint32_t rgb, int n = 0) {
    size_t p = text.find(keyword);
    while (n-- > 0) p = text.find(keyword, p + 1);
    const size_t k = text.find(keyWord, p);
    const size_t last = k + keyWord.size() - 1 + after;
    return {static_cast<int>(p), static_cast<int>(last - p + 1), rgb};
}

TEST(BattleLogColors, ItalianBattlesAreColouredThroughTheirKeyWord) {
    const std::string log =
        "Turno 3\r\n"
        "VITTORIA in (B,4): inflitti 300 morti, subiti 20\r\n"
        "SCONFITTA in (C,12): inflitte 100 perdite\r\n";
    EXPECT_EQ(battleLogColorRanges(log),
              (std::vector<ColorRange>{from(log, "VITTORIA", "inflitti", 6, Green),
                                       from(log, "SCONFITTA", "inflitt", 7, Orange)}));
}

TEST(BattleLogColors, EnglishKeywordsTheEarlierOfTwoAndEachFoundAgainInsideItsRange) {
    const std::string log =
        "ATTACK VICTORY at (C,2): inflicted 20 losses\r\n"
        "ATTACK DEFEAT(E,5) infliction\r\n"
        "DEFEAT at (D,1): inflicted 3\r\n"
        "a DEFEAT, not a keyword without its blank\r\n"
        "victory in lower case: INFLICTED 4 losses\r\n";
    const std::vector<ColorRange> expected = {
        from(log, "ATTACK VICTORY", "infli", 11, Green),
        from(log, "VICTORY", "infli", 11, Green),         // the same end as the range around it
        from(log, "ATTACK DEFEAT", "infli", 11, Orange),  // before any "DEFEAT " with its blank
        from(log, "DEFEAT ", "infli", 11, Orange),
        from(log, "victory", "INFLI", 11, Green),
    };
    EXPECT_EQ(battleLogColorRanges(log), expected);
}

TEST(BattleLogColors, ThePassesRunItalianFirstAndIgnoreLetterCase) {
    const std::string log =
        "Defeat at (A,1) - inflicted 5\r\n"
        "Vittoria a (B,2) - Inflitti 7 morti\r\n";
    EXPECT_EQ(battleLogColorRanges(log),
              (std::vector<ColorRange>{from(log, "Vittoria", "Inflitti", 6, Green),
                                       from(log, "Defeat ", "infli", 11, Orange)}));
}

TEST(BattleLogColors, AKeywordWithoutAKeyWordAfterItColoursNothing) {
    // The victory's "inflitti" never comes; the defeat after it still finds its own key word.
    const std::string log =
        "VITTORIA in (A,1): inflitte 5\r\n"
        "SCONFITTA in (A,2): inflitte 6\r\n"
        "VITTORIA in (A,3)\r\n";
    EXPECT_EQ(battleLogColorRanges(log),
              (std::vector<ColorRange>{from(log, "SCONFITTA", "inflitt", 7, Orange)}));
    EXPECT_EQ(battleLogColorRanges("DEFEAT here, and nothing after"), std::vector<ColorRange>{});
    EXPECT_EQ(battleLogColorRanges("Nothing happened this turn.\r\n"), std::vector<ColorRange>{});
    EXPECT_EQ(battleLogColorRanges(""), std::vector<ColorRange>{});
}

TEST(BattleLogColors, RangesEndWithTheTextAndReachAnyLength) {
    const std::string shortEnd = "VICTORY infli";
    EXPECT_EQ(battleLogColorRanges(shortEnd), (std::vector<ColorRange>{{0, 13, Green}}));

    // Far beyond 16-bit positions, and many battles: every one is coloured, at its place.
    std::string log;
    const std::string line = "ATTACK DEFEAT at (A,1): inflicted 12 losses, some text to fill the line\r\n";
    while (log.size() < 70000) log += line;
    const auto ranges = battleLogColorRanges(log);
    const size_t lines = log.size() / line.size();
    ASSERT_EQ(ranges.size(), 2 * lines);  // "ATTACK DEFEAT" and the "DEFEAT " inside it
    EXPECT_EQ(ranges.back(), from(log, "DEFEAT ", "infli", 11, Orange, static_cast<int>(lines - 1)));
    EXPECT_GT(ranges.back().start, 65536);
}

}  // namespace
}  // namespace vrk
