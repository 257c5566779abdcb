/*
 * Checks the id arithmetic and the small decision rules of the campaign: chapter, pass, dungeon
 * and tower ids, chest and jump conditions, bubble lines, and contract offers. Most checks pass
 * numbers or a row built in place. The jump and taunt checks look rows up in a table, so they run
 * in fixtures that keep a runtime alive.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/Runtime.h"
#include "app/common/tables/CampaignTables.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using namespace CampaignTables;

TEST(CampaignKeys, ChapterPassDungeonAndTowerIds) {
    EXPECT_EQ(chapterId(kEliteChapter, 7), 2007);
    // A pass id is the chapter id times 100 plus the pass number: 2007 and 5 give 200705.
    // chapterOfPass undoes this by dropping the last two digits.
    EXPECT_EQ(passId(2007, 1), 200701);
    EXPECT_EQ(passId(2007, 5), 200705);
    EXPECT_EQ(chapterOfPass(100101), 1001);
    EXPECT_EQ(chapterTypeOpenCfgId(kEliteChapter), 36);
    EXPECT_EQ(chapterTypeOpenCfgId(kNightmareChapter), 37);
    EXPECT_FALSE(chapterTypeOpenCfgId(kNormalChapter));
    // Each group takes five consecutive ids, so (3, 2) is 2 * 5 + 2 = 12 and (4, 5) is 3 * 5 + 5 =
    // 20. Both arguments count from 1.
    EXPECT_EQ(duplicateId(3, 2), 12);
    EXPECT_EQ(duplicateId(4, 5), 20);
    EXPECT_EQ(abyssChapterId(3, 18), 218);
    // Groups of twenty: (2, 1) is 20 + 1 = 21 and (2, 20) is 40, the last id of the second group.
    EXPECT_EQ(abyssStarAwardId(2, 1), 21);
    EXPECT_EQ(abyssStarAwardId(2, 20), 40);
    EXPECT_EQ(abyssRankAwardId(5, 10), 50);
    EXPECT_EQ(profitId(3, 5), 15);
    EXPECT_EQ(shownTowerFloor(101), 100);
    EXPECT_EQ(towerTierPrefix(3), "difficulty");
    EXPECT_EQ(towerTierPrefix(4), "");
    EXPECT_EQ(difficultyLabel(1), "简单");
    EXPECT_EQ(difficultyLabel(5), "噩梦");
    EXPECT_EQ(difficultyLabel(0), "");
}

TEST(CampaignRows, ChapterRules) {
    // The goal is not simply three stars per pass. Five passes give 15 and ten give 30, but the
    // list of six below also gives 30, not 18.
    EXPECT_EQ(
        chapterChestStars(Value::record({{"commonStr", "200701;200702;200703;200704;200705"}})),
        15);
    EXPECT_EQ(chapterChestStars(Value::record(
                  {{"commonStr",
                    "100101;100102;100103;100104;100105;100106;100107;100108;100109;100110"}})),
              30);
    EXPECT_EQ(chapterChestStars(
                  Value::record({{"passIDs", Value::list({"1", "2", "3", "4", "5", "6"})}})),
              30)
        << "the built list wins";
    // A nextChapterId of 0 means that there is no further chapter to request.
    EXPECT_FALSE(nextChapterToRequest(Value::record({{"nextChapterId", 0}})));
    EXPECT_EQ(nextChapterToRequest(Value::record({{"nextChapterId", 1002}})), 1002);
    EXPECT_EQ(bossDialogue(Value::record({})), "未知");
    EXPECT_EQ(bossDialogue(Value::record({{"bossDialogue", "来吧"}})), "来吧");
}

class CampaignJumpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The order of the ids in commonStr gives each pass its position, so 100303 is the third
        // pass of chapter 3.
        testsupport::putTable(
            "ChapterConfig",
            {Value::record({{"id", 1003},
                            {"type", 1},
                            {"chapterIndex", 3},
                            {"commonStr", "100301;100302;100303;100304;100305"}})});
    }
    ScopedRuntime runtime;
};

TEST_F(CampaignJumpTest, JumpToAPassNeedsTheFurthestPassAtLeastThatFar) {
    // With 100303 as the furthest pass, pass 3 is allowed and pass 4 is not. Progress in a later
    // chapter opens every pass tried in an earlier one, no progress opens nothing, and reaching
    // the last pass of chapter 3 does not yet open chapter 4.
    const struct {
        std::int64_t chapter, pass;
        std::optional<Furthest> furthest;
        bool allowed;
    } cases[] = {
        {3, 2, std::nullopt, false},        {3, 5, Furthest{4, 100401}, true},
        {3, 3, Furthest{3, 100303}, true},  {3, 4, Furthest{3, 100303}, false},
        {3, 5, Furthest{3, 999999}, true},  // missing from the list counts as the last
        {4, 1, Furthest{3, 100305}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(canJumpToPass(1, c.chapter, c.pass, c.furthest), c.allowed)
            << c.chapter << "-" << c.pass;
    }
}

class DungeonTest : public ::testing::Test {
  protected:
    ScopedRuntime runtime;
};

TEST_F(DungeonTest, BubbleLinesAndTaunts) {
    EXPECT_EQ(bubbleWordIds(Value::record({{"randomWord", ""}})),
              (std::vector<std::int64_t>{1001, 1002, 1003, 1004, 1005}));
    // Ids listed in the row replace the five lines expected above; they are not added to them.
    EXPECT_EQ(bubbleWordIds(Value::record({{"randomWord", "1003;1004"}})),
              (std::vector<std::int64_t>{1003, 1004}));
    testsupport::putTable("Word", {Value::record({{"id", 1003}, {"content", "嘿"}})});
    EXPECT_EQ(tauntText(1003), "嘿");
    EXPECT_EQ(tauntText(1004), "1004") << "a missing line shows its id";

    // The fixed seed makes the draws repeatable. Each of three ids is expected 1000 times in 3000
    // draws with a standard deviation of about 26, so a margin of 150 fails only on a clearly
    // uneven pick.
    platform::Random random(7);
    std::map<std::int64_t, int> drawn;
    for (int i = 0; i < 3000; ++i) ++drawn[*pickId({1, 2, 3}, random)];
    EXPECT_EQ(drawn.size(), 3u);
    for (const auto& [id, count] : drawn) EXPECT_NEAR(count, 1000, 150) << id;
    // An empty list gives no id, so a caller must check the result before using it.
    EXPECT_FALSE(pickId({}, random));
}

TEST(DungeonRules, LocksAwardsSlayerAndWork) {
    const Value difficulty = Value::record({{"needFight", 5000}});
    EXPECT_TRUE(difficultyLocked(difficulty, 4999));
    // The limit itself is enough: a difficulty that needs 5000 opens at exactly 5000.
    EXPECT_FALSE(difficultyLocked(difficulty, 5000));
    EXPECT_EQ(winAwardRowId(Value::record({})), 1);
    EXPECT_EQ(winAwardRowId(Value::record({{"cid", 12}})), 12);
    EXPECT_TRUE(starAwardReached(Value::record({{"totalStars", 30}}), 30));
    EXPECT_FALSE(starAwardReached(Value::record({{"totalStars", 30}}), 29));

    EXPECT_EQ(nextSlayerLevel(2, 5), 3);
    EXPECT_EQ(nextSlayerLevel(5, 5), 1) << "after the last level, level 1";

    EXPECT_FALSE(plotShowsGuard(1, 1)) << "plot 1 is always open";
    EXPECT_TRUE(plotShowsGuard(3, 2));
    // 100 * 1.155 is 115.5 and shows as 116, so the fraction is not cut off.
    EXPECT_EQ(workProfitPreview(100, 0.155), 116);
    EXPECT_EQ(workProfitPreview(100, 0), 100);
    // The price decides first. 0 needs no contract and a negative price leads to the guild shop.
    // With a positive price the second argument matters: owned contracts are offered if there are
    // some, otherwise one can be bought.
    EXPECT_EQ(tierOffer(Value::record({{"id", 6}, {"price", 0}}), 0), TierOffer::kAvailable);
    EXPECT_EQ(tierOffer(Value::record({{"id", 7}, {"price", 50}}), 2), TierOffer::kOwnedContracts);
    EXPECT_EQ(tierOffer(Value::record({{"id", 7}, {"price", 50}}), 0), TierOffer::kBuyContract);
    EXPECT_EQ(tierOffer(Value::record({{"id", 10}, {"price", -1}}), 0), TierOffer::kGuildShop)
        << "a contract that cannot be bought offers the guild shop";
}

}  // namespace
}  // namespace qorble
