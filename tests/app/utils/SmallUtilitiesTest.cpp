/*
 * Covers word filtering, time and text formatting, random draws, angles and the weak reference.
 * The FilterWord tests each open a ScopedRuntime before they load words, so one test's list does
 * not reach the next. They check validate, which only reports a hit, side by side with
 * getFilterStr, which returns the masked text. The GameUtils tests call plain functions, apart
 * from the random ones, which draw from a generator seeded first.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Runtime.h"
#include "app/utils/FilterWord.h"
#include "app/utils/GameUtils.h"
#include "app/utils/Weakref.h"
#include "platform/Random.h"

namespace qorble {
namespace {

TEST(FilterWord, ListsWithoutAFilterFindNothing) {
    ScopedRuntime runtime;
    EXPECT_FALSE(FilterWord::validate("坏人 bad"));
    // Without a list the text comes back as it was; with one loaded, leading tabs and line breaks
    // are stripped, as the next test shows.
    EXPECT_EQ(FilterWord::getFilterStr("\tbad"), "\tbad") << "unchanged, blanks included";
}

// The mask is two asterisks whatever the word's length. In "a bad day" both "ba" and "bad" fit,
// and the longer one wins, or a "d" would be left over; in "basket" only "ba" fits, which leaves
// "sket".
TEST(FilterWord, FindsAndMasksWordsByTheirFirstCharacter) {
    ScopedRuntime runtime;
    FilterWord::setFilterLib({"bad", "坏人", "ba"});
    struct Case {
        const char* text;
        bool found;
        const char* filtered;
    };
    const Case cases[] = {
        {"a bad day", true, "a ** day"},
        {"\n\t坏人来了", true, "**来了"},     // leading tabs and line breaks go
        {"basket", true, "**sket"},           // "ba" of the same group
        {"good", false, "good"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilterWord::validate(c.text), c.found) << c.text;
        EXPECT_EQ(FilterWord::getFilterStr(c.text), c.filtered) << c.text;
    }
    // One word list serves every filter: a name filter finds the chat words too.
    FilterWord::setFilterLib({"gm"}, FilterWord::kName);
    // "bad" came with the first call, so the second list was added to it and did not replace it.
    EXPECT_TRUE(FilterWord::validate("bad", FilterWord::kName));
    EXPECT_TRUE(FilterWord::validate("gm", FilterWord::kChat));
}

// In "abcd" the words "ab" and "abc" both start at the first letter; "abc" is masked and the
// search goes on behind it, so "bcd" is not found and "d" remains.
TEST(FilterWord, FindsWordsBehindCharactersOfAnyWidth) {
    ScopedRuntime runtime;
    FilterWord::setFilterLib({"坏蛋", "bad", "ab", "abc", "bcd"});
    struct Case {
        const char* text;
        const char* filtered;
    };
    const Case cases[] = {
        {"é坏蛋", "é**"},          // a 2-byte character in front
        {"😀坏蛋", "😀**"},        // a 4-byte one
        {"aé😀坏蛋", "aé😀**"},    // widths 1, 2, 4, then the word
        {"坏坏蛋!", "坏**!"},      // a false start of the same word
        {"ébad😀", "é**😀"},
        {"abcd", "**d"},           // overlapping words: the leftmost, then the longest
        {"xbcd", "x**"},
        {"坏 蛋", "坏 蛋"},
    };
    for (const auto& c : cases) {
        // Wrapping one side in std::string compares the contents; two const char pointers would
        // compare addresses.
        EXPECT_EQ(FilterWord::validate(c.text), std::string(c.text) != c.filtered) << c.text;
        EXPECT_EQ(FilterWord::getFilterStr(c.text), c.filtered) << c.text;
    }
}

// An invisible character inside a word is masked along with it, while those before or after it
// stay. Case is ignored on both sides, as the listed "GM" matches "gm", but unmasked text keeps
// its own case: "BADE" gives "**E".
TEST(FilterWord, FindsWordsInAnyCaseAndThroughInvisibleCharacters) {
    ScopedRuntime runtime;
    FilterWord::setFilterLib({"bad", "坏人", "GM"});
    const std::string zwsp = "\u200b", zwj = "\u200d", shy = "\u00ad", bom = "\ufeff";
    struct Case {
        std::string text;
        std::string filtered;
    } cases[] = {
        {"BAD", "**"},
        {"a BaD b", "a ** b"},
        {"gm and Gm", "** and **"},
        {"b" + zwsp + "ad", "**"},
        {"坏" + zwj + "人", "**"},
        {"B" + shy + "A" + bom + "D!", "**!"},
        {zwsp + "bad" + zwsp, zwsp + "**" + zwsp},
        {"Bald " + zwsp, "Bald " + zwsp},
        {"BADE", "**E"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilterWord::validate(c.text), c.text != c.filtered) << c.text;
        EXPECT_EQ(FilterWord::getFilterStr(c.text), c.filtered) << c.text;
    }
}

TEST(FilterWord, LongTextAgainstManyWords) {
    ScopedRuntime runtime;
    std::vector<std::string> words;
    // All 200 words share their first character, so they fall into one group. The closing
    // character keeps "词1号" from matching the start of "词17号".
    for (int i = 0; i < 200; ++i) words.push_back("词" + std::to_string(i) + "号");
    FilterWord::setFilterLib(words);
    std::string text;
    for (int i = 0; i < 4000; ++i) text += i % 7 ? "a" : "é";
    const std::string clean = text;
    EXPECT_FALSE(FilterWord::validate(clean));
    // The offset counts bytes and must not split an "é". Seven characters take 8 bytes here (one
    // "é" of 2 and six "a"), so 2000 is the end of the 250th such run.
    text.insert(2000, "词17号");
    text += "词199号";
    EXPECT_TRUE(FilterWord::validate(text));
    std::string expected = clean;
    expected.insert(2000, "**");
    expected += "**";
    EXPECT_EQ(FilterWord::getFilterStr(text), expected);
}

TEST(GameUtils, TimeTexts) {
    struct Case {
        std::int64_t seconds;
        const char* full;
        const char* short_;
    };
    // The long form uses full-width colons and the short one ASCII colons. The short form drops
    // the hours: 3725 is 1 h 2 min 5 s and gives "02:05". Negative times count as zero.
    const Case cases[] = {
        {0, "00：00：00", "00:00"},
        {3725, "01：02：05", "02:05"},
        {90061, "25：01：01", "01:01"},  // hours beyond a day keep counting
        {-5, "00：00：00", "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameUtils::getTimeFormat(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(GameUtils::getTimeFormat2(c.seconds), c.short_) << c.seconds;
    }
}

TEST(GameUtils, SplitKeepsEmptyPieces) {
    // Three separators make four pieces, the last one empty; an empty text still gives one piece.
    EXPECT_EQ(GameUtils::split("a||b|", "|"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(GameUtils::split("", "|"), std::vector<std::string>{""});
}

TEST(GameUtils, RandomsAndRates) {
    platform::Random::shared().seed(7);
    auto numbers = GameUtils::getRandom(1, 10, 4);
    EXPECT_EQ(numbers.size(), 4u);
    EXPECT_EQ(std::set<std::int64_t>(numbers.begin(), numbers.end()).size(), 4u) << "distinct";
    for (auto n : numbers) EXPECT_TRUE(n >= 1 && n <= 10);
    // The range holds only three distinct numbers, so the count is cut to 3. Without a count one
    // number is drawn, and a reversed range gives none.
    EXPECT_EQ(GameUtils::getRandom(1, 3, 10).size(), 3u);
    EXPECT_EQ(GameUtils::getRandom(1, 5).size(), 1u);
    EXPECT_TRUE(GameUtils::getRandom(1, 0, 2).empty());
    EXPECT_TRUE(GameUtils::getRate(1.0));
    EXPECT_FALSE(GameUtils::getRate(0.0));
}

TEST(GameUtils, AngleAndFilters) {
    // Both results fit 360 minus the counter-clockwise angle, so the positive x direction gives
    // 360 and not 0.
    EXPECT_DOUBLE_EQ(GameUtils::getAngle({0, 0}, {1, 0}), 360.0);
    EXPECT_DOUBLE_EQ(GameUtils::getAngle({0, 0}, {0, 1}), 270.0);
    auto keyWords = platform::Value::record({{"钱", "元宝|金币"}});
    // The record maps a key word to words split by "|", which are masked only if the key word
    // itself occurs in the text.
    EXPECT_EQ(GameUtils::KeyWorldFilter("钱: 元宝和金币", keyWords), "钱: **和**");
    EXPECT_EQ(GameUtils::KeyWorldFilter("元宝", keyWords), "元宝") << "key word absent";
    // The digit behind a name belongs to the placeholder and goes with it. getFormatString2
    // inserts the value without the colour tag.
    EXPECT_EQ(GameUtils::getFormatString("给$username1 $item2", {{"username", "阿龙"}, {"item", "剑"}}),
              "给<color=R>阿龙</color> <color=R>剑</color>");
    EXPECT_EQ(GameUtils::getFormatString2("$gold 金", {{"gold", "100"}}), "100 金");
}

TEST(Weakref, DoesNotKeepItsObjectAlive) {
    auto object = std::make_shared<platform::Object>();
    Weakref ref(object);
    EXPECT_EQ(ref.get(), object);
    // Drops the last owner, as no result of get() was kept above.
    object.reset();
    EXPECT_TRUE(ref.dead());
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace qorble
