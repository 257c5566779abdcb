/*
 * Checks the typed readers over the GameConfig table: prices, lists, level gates and small rules.
 * Setup fills the table with two kinds of rows, those with a semicolon-separated content and those
 * with a single value. Some ids are left out and some entries are malformed on purpose, because
 * much of what is checked is the fallback each reader chooses. These fallbacks differ between
 * readers, so a shared one would break some of the expectations.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/common/GameConfig.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;

// A row read through its value; the content is present but empty.
Value valueRow(int id, Value value) {
    return Value::record({{"id", id}, {"value", value}, {"content", ""}});
}
// A row read through its content list; its value is the number 0.
Value contentRow(int id, const char* content) {
    return Value::record({{"id", id}, {"value", 0}, {"content", content}});
}

class GameConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::putTable("GameConfig", {contentRow(42, "10;20;30;40;50;60"),
                                             contentRow(25, "5;x;15"),
                                             contentRow(58, "1;1.1;;abc;1.5"),
                                             contentRow(1103, "300;200;100"),
                                             contentRow(2103, "20;40;60;80;100"),
                                             contentRow(2104, "1&2&100; 2&1001&1;1&1&5"),
                                             contentRow(56, "2.5"),
                                             contentRow(23, "4001; 4002;;4003"),
                                             valueRow(919, 15),
                                             valueRow(921, 15),
                                             valueRow(929, 30),
                                             valueRow(905, 20),
                                             valueRow(906, 25),
                                             valueRow(907, 30),
                                             valueRow(908, 10),
                                             valueRow(911, 33),
                                             valueRow(913, 60),
                                             valueRow(916, 40),
                                             valueRow(928, 35),
                                             valueRow(1607, 30),
                                             valueRow(13, 5),
                                             valueRow(1807, 8),
                                             valueRow(1808, 2),
                                             valueRow(1809, 15),
                                             valueRow(930, "x")});
    }
    // As a member it is constructed before SetUp runs, so the table is put into a live runtime,
    // and each test gets a fresh one.
    ScopedRuntime runtime;
};

// The number of purchases made is a zero-based position in the list, held between the first and
// the last entry. In row 42 five purchases select the sixth price, 60, and 99 select it too, while
// -3 selects the first. In row 25 the entry "x" yields 0 and does not fall through to a neighbour.
// The missing row 1302 costs 0 as well.
TEST_F(GameConfigTest, PriceByPurchasesTakesTheNextEntryThenTheLast) {
    const struct {
        int id;
        std::int64_t made;
        double price;
    } cases[] = {
        {42, 0, 10},  {42, 5, 60},  {42, 6, 60} /* seventh purchase, six prices */,
        {42, 99, 60}, {42, -3, 10}, {25, 1, 0} /* a bad entry costs nothing */,
        {25, 7, 15},  {1302, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameConfig::priceAfterPurchases(c.id, c.made), c.price)
            << "row " << c.id << " after " << c.made;
    }
}

TEST_F(GameConfigTest, ListReadersAndTheirFallbacks) {
    // Stars count from 1, so star 2 reads the second entry of "1;1.1;;abc;1.5". Empty entries keep
    // their place, or star 5 would not find 1.5.
    EXPECT_EQ(GameConfig::unitScaleByStar(2), 1.1);
    EXPECT_EQ(GameConfig::unitScaleByStar(3), 1) << "empty entry";
    EXPECT_EQ(GameConfig::unitScaleByStar(4), 1) << "non-numeric entry";
    EXPECT_EQ(GameConfig::unitScaleByStar(5), 1.5);
    EXPECT_EQ(GameConfig::unitScaleByStar(7), 1) << "a star beyond the list keeps scale 1";
    EXPECT_EQ(GameConfig::unitScaleByStar(0), 1);

    EXPECT_EQ(GameConfig::guildDungeonRankReward(1), 300);
    EXPECT_EQ(GameConfig::guildDungeonRankReward(3), 100);
    // Past its end this list yields 0, unlike the price lists, which repeat their last entry.
    EXPECT_EQ(GameConfig::guildDungeonRankReward(4), 0) << "own guild past the end of the list";

    EXPECT_EQ(GameConfig::activityBoxThreshold(4), 80);
    // The row holds a fifth entry, 100, that must stay unused.
    EXPECT_FALSE(GameConfig::activityBoxThreshold(5)) << "entries past the fourth are not read";
    // The stored entry has a leading space, which has to be trimmed before the text is handed on.
    EXPECT_EQ(GameConfig::activityBoxReward(2), "2&1001&1");
    EXPECT_EQ(GameConfig::activityBoxReward(4), "");

    // Blank entries are dropped here, since positions carry no meaning in a list of ids.
    EXPECT_EQ(GameConfig::idList(23), (std::vector<std::string>{"4001", "4002", "4003"}));
    // 7 times 2.5 is 17.5, and the fraction is cut off.
    EXPECT_EQ(GameConfig::chipStrengthenGold(7), 17) << "2.5 gold per point, rounded down";
}

TEST_F(GameConfigTest, FeatureGatesOpenAtExactlyTheLevel) {
    EXPECT_TRUE(GameConfig::isOpenAtLevel(GameConfig::kArenaOpen, 15));
    EXPECT_FALSE(GameConfig::isOpenAtLevel(GameConfig::kArenaOpen, 14));
    EXPECT_EQ(GameConfig::openLevel(GameConfig::kArenaOpen), 15) << "the level the tip names";
    // The id 0 stands for a feature without a gate, so no row is looked up for its level.
    EXPECT_TRUE(GameConfig::isOpenAtLevel(0, 1)) << "no open id, no gate";
    EXPECT_TRUE(GameConfig::isOpenAtLevel(GameConfig::kTeamBonusOpen, 1))
        << "a row without a number";
    // Three rows hold the value 15, but only the two feature gates among them may come back; row
    // 1809 is no gate.
    EXPECT_EQ(GameConfig::featuresOpeningAt(15),
              (std::vector<int>{GameConfig::kArenaOpen, GameConfig::kUltimateFightOpen}));
    // Only features opening at exactly the given level are listed, not those that are open
    // already.
    EXPECT_TRUE(GameConfig::featuresOpeningAt(16).empty());
}

// Slots 1 to 3 are open from the start, and later ones need the level in their own row: slot 4
// opens at 20 and slot 7 already at 10, so the levels do not rise with the index. A missing row
// keeps a slot closed even at level 100, the opposite of a feature gate without a number. Indexes
// 0 and 13 lie outside the range and stay closed at a high level.
TEST_F(GameConfigTest, TeamSlotGates) {
    const struct {
        std::int64_t index;
        std::int64_t level;
        bool open;
    } cases[] = {
        {1, 1, true},
        {3, 1, true},
        {4, 19, false},
        {4, 20, true},
        {6, 30, true},
        {7, 9, false},
        {7, 10, true},
        {10, 32, false},
        {10, 33, true} /* partner slot 4: row 911 */,
        {12, 60, true},
        {9, 100, false} /* row 910 missing */,
        {0, 99, false},
        {13, 99, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameConfig::isTeamSlotOpen(c.index, c.level), c.open)
            << "slot " << c.index << " at level " << c.level;
    }
    EXPECT_EQ(GameConfig::teamSlotOpenCfgId(10), 911);
}

TEST_F(GameConfigTest, SmallRulesOverSingleValues) {
    // Either argument is enough by itself: 40 with 0 passes, and 1 with 3 passes, while 39 with 2
    // falls one short on both.
    EXPECT_TRUE(GameConfig::canOneTapSlay(40, 0));
    EXPECT_FALSE(GameConfig::canOneTapSlay(39, 2));
    EXPECT_TRUE(GameConfig::canOneTapSlay(1, 3));
    EXPECT_TRUE(GameConfig::canWorldBossAutoFight(1, 2));
    EXPECT_FALSE(GameConfig::canWorldBossAutoFight(34, 1));

    EXPECT_EQ(GameConfig::rollingNotice(), "") << "no row 57";
    EXPECT_EQ(GameConfig::worshipReward(), 11000) << "no row 1606";
    EXPECT_EQ(GameConfig::workPayoutsPerPeriod(), 4);
    EXPECT_EQ(GameConfig::crossServerCountdown(1900), 100);
    // The counter goes down by one, 3 to 2, but from 1 it starts again at 5 instead of reaching 0.
    EXPECT_EQ(GameConfig::luckyDrawCounterAfterMidTier(3), 2);
    EXPECT_EQ(GameConfig::luckyDrawCounterAfterMidTier(1), 5);
    EXPECT_EQ(GameConfig::rescueBonusText(GameConfig::kRescueWinBonus), "+15%");
    // Without a bonus to show the text is empty, so the screen gets no bare sign or percent mark.
    EXPECT_EQ(GameConfig::rescueBonusText(GameConfig::kRescueLossBonus), "");
}

}  // namespace
}  // namespace qorble
