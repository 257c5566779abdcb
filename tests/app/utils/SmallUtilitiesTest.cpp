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
    EXPECT_EQ(FilterWord::getFilterStr("\tbad"), "\tbad") << "unchanged, blanks included";
}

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
    EXPECT_TRUE(FilterWord::validate("bad", FilterWord::kName));
    EXPECT_TRUE(FilterWord::validate("gm", FilterWord::kChat));
}

TEST(GameUtils, TimeTexts) {
    struct Case {
        std::int64_t seconds;
        const char* full;
        const char* short_;
    };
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
    EXPECT_EQ(GameUtils::split("a||b|", "|"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(GameUtils::split("", "|"), std::vector<std::string>{""});
}

TEST(GameUtils, RandomsAndRates) {
    platform::Random::shared().seed(7);
    auto numbers = GameUtils::getRandom(1, 10, 4);
    EXPECT_EQ(numbers.size(), 4u);
    EXPECT_EQ(std::set<std::int64_t>(numbers.begin(), numbers.end()).size(), 4u) << "distinct";
    for (auto n : numbers) EXPECT_TRUE(n >= 1 && n <= 10);
    EXPECT_EQ(GameUtils::getRandom(1, 3, 10).size(), 3u);
    EXPECT_EQ(GameUtils::getRandom(1, 5).size(), 1u);
    EXPECT_TRUE(GameUtils::getRandom(1, 0, 2).empty());
    EXPECT_TRUE(GameUtils::getRate(1.0));
    EXPECT_FALSE(GameUtils::getRate(0.0));
}

TEST(GameUtils, AngleAndFilters) {
    EXPECT_DOUBLE_EQ(GameUtils::getAngle({0, 0}, {1, 0}), 360.0);
    EXPECT_DOUBLE_EQ(GameUtils::getAngle({0, 0}, {0, 1}), 270.0);
    auto keyWords = platform::Value::record({{"钱", "元宝|金币"}});
    EXPECT_EQ(GameUtils::KeyWorldFilter("钱: 元宝和金币", keyWords), "钱: **和**");
    EXPECT_EQ(GameUtils::KeyWorldFilter("元宝", keyWords), "元宝") << "key word absent";
    EXPECT_EQ(GameUtils::getFormatString("给$username1 $item2", {{"username", "阿龙"}, {"item", "剑"}}),
              "给<color=R>阿龙</color> <color=R>剑</color>");
    EXPECT_EQ(GameUtils::getFormatString2("$gold 金", {{"gold", "100"}}), "100 金");
}

TEST(Weakref, DoesNotKeepItsObjectAlive) {
    auto object = std::make_shared<platform::Object>();
    Weakref ref(object);
    EXPECT_EQ(ref.get(), object);
    object.reset();
    EXPECT_TRUE(ref.dead());
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace qorble
