#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/TextSearch.h"

using namespace vrk;

namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

std::size_t findByComparingEveryStart(std::string_view text, std::string_view key, std::size_t from) {
    for (std::size_t i = from; i + key.size() <= text.size(); ++i) {
        std::size_t j = 0;
        while (j < key.size() && upper(text[i + j]) == upper(key[j])) ++j;
        if (j == key.size())
            return i;
    }
    return std::string_view::npos;
}

}  // namespace

TEST(TextSearch, FindsTheFirstMatchIgnoringCaseWhereverItLies) {
    // Keys at every offset around the sixteen-byte steps of the search, near misses, and bytes that differ
    // from a letter only in the bit that folds case ("@", "`", bytes above 127). Keys of one character, and
    // keys whose first and last characters are common in the text.
    std::mt19937 rng(5);
    const char alphabet[] = "mMoOsSaA: @`\xcd\xed-";
    const std::string_view keys[] = {"mossa a:", "he path:",          "up to:", "-x", "moss",
                                     "m",        "sa:a mossa a mossa"};
    for (int round = 0; round < 8000; ++round) {
        std::string text;
        for (int n = std::uniform_int_distribution<int>(0, 90)(rng); n > 0; --n)
            text += alphabet[std::uniform_int_distribution<int>(0, sizeof alphabet - 2)(rng)];
        const std::string_view key = keys[round % std::size(keys)];
        if (round % 3 == 0) {
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(rng);
            std::string written(key);
            for (char& c : written)
                if (rng() % 2)
                    c = upper(c);
            text.insert(at, written);
        }
        const std::size_t from = std::uniform_int_distribution<std::size_t>(0, 10)(rng);
        EXPECT_EQ(findIgnoringCase(text, key, from), findByComparingEveryStart(text, key, from))
            << "\"" << text << "\" from " << from;
    }
    EXPECT_EQ(findIgnoringCase("ab", "abc"), std::string_view::npos);
}
