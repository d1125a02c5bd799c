#include "model/BattleLogColors.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/TextSearch.h"

namespace vrk {

namespace {

constexpr uint32_t VictoryColour = 0x00FF00;
constexpr uint32_t DefeatColour = 0xFF8000;

// Finds one word, ignoring letter case, at or after a position that never moves back within a pass. It
// remembers the last hit, so that a word far ahead is not searched for again on every step.
class WordFinder {
  public:
    WordFinder(std::string_view text, std::string_view word) : text_(text), word_(word) {}

    // 0-based position of the first hit at or after from, npos when there is none.
    size_t next(size_t from) {
        if (!searched_ || (hit_ != npos && hit_ < from)) {
            hit_ = findIgnoringCase(text_, word_, from);
            searched_ = true;
        }
        return hit_;
    }

    static constexpr size_t npos = std::string_view::npos;

  private:
    std::string_view text_;
    std::string_view word_;
    size_t hit_ = npos;
    bool searched_ = false;
};

struct Pass {
    std::vector<std::string_view> defeatWords;   // the earliest of them counts
    std::vector<std::string_view> victoryWords;  // likewise
    std::string_view afterDefeat;                // the key word that ends a defeat's range
    std::string_view afterVictory;
    size_t endOffset;
};

size_t earliest(std::vector<WordFinder>& finders, size_t from) {
    size_t best = WordFinder::npos;
    for (WordFinder& f : finders) best = std::min(best, f.next(from));
    return best;
}

std::vector<WordFinder> findersFor(std::string_view text, const std::vector<std::string_view>& words) {
    std::vector<WordFinder> finders;
    for (std::string_view w : words) finders.emplace_back(text, w);
    return finders;
}

void runPass(const Pass& pass, std::string_view text, std::vector<ColorRange>& ranges) {
    auto defeats = findersFor(text, pass.defeatWords);
    auto victories = findersFor(text, pass.victoryWords);
    WordFinder afterDefeat(text, pass.afterDefeat), afterVictory(text, pass.afterVictory);

    size_t start = 0;  // 0-based
    for (;;) {
        const size_t d = earliest(defeats, start), v = earliest(victories, start);
        if (d == WordFinder::npos && v == WordFinder::npos)
            return;
        const bool defeat = d < v;
        const size_t p = defeat ? d : v;
        start = p + 1;
        const size_t k = (defeat ? afterDefeat : afterVictory).next(p);
        // Without a key word the battle line has no end to colour to: leave it as it is.
        if (k == WordFinder::npos)
            continue;
        // The range runs from the keyword to offset - 2 characters after the key word's first letter; a
        // log that ends sooner ends it there.
        const size_t end = std::min(k + pass.endOffset - 1, text.size());
        ranges.push_back(
            {static_cast<int>(p), static_cast<int>(end - p), defeat ? DefeatColour : VictoryColour});
    }
}

}  // namespace

std::vector<ColorRange> battleLogColorRanges(std::string_view logText) {
    static const std::array<Pass, 2> passes = {
        Pass{{"sconfitta"}, {"vittoria"}, "inflitt", "inflitti", 15},
        Pass{{"defeat ", "attack defeat"}, {"attack victory", "victory"}, "infli", "infli", 17},
    };
    std::vector<ColorRange> ranges;
    for (const Pass& pass : passes) runPass(pass, logText, ranges);
    return ranges;
}

}  // namespace vrk
