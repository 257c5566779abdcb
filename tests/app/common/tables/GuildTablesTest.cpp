/*
 * Checks guild chapters, the guild shop, ladder grades, king war prizes, wagers, tournament and
 * boss awards, and the master shop. Two of the lookups walk a chain from row to row, and their
 * cases give them broken tables to show that the walk ends and keeps what it found so far. Tests
 * that put a table use the fixture's runtime, and those working on plain numbers or rows built in
 * place do without it.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/common/tables/GuildTables.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using namespace GuildTables;

class GuildTablesTest : public ::testing::Test {
  protected:
    ScopedRuntime runtime;
};

using testsupport::idsOf;

// The walk starts at chapter 6001 and follows nextChapterId. It ends when the next row is absent
// (6003), when a chapter was already visited (6002 back to 6001, or 6001 to itself) or when the
// field is missing, and each chapter is listed once. An empty table gives an empty chain.
TEST_F(GuildTablesTest, ChapterChainStopsAtAMissingRowOrACycle) {
    const struct {
        std::vector<Value> rows;
        std::vector<std::int64_t> chain;
    } cases[] = {
        {{}, {}},
        {{Value::record({{"id", 6001}, {"nextChapterId", 6002}}),
          Value::record({{"id", 6002}, {"nextChapterId", 6003}})},
         {6001, 6002}},
        {{Value::record({{"id", 6001}, {"nextChapterId", 6002}}),
          Value::record({{"id", 6002}, {"nextChapterId", 6001}})},
         {6001, 6002}},
        {{Value::record({{"id", 6001}, {"nextChapterId", 6001}})}, {6001}},
        {{Value::record({{"id", 6001}})}, {6001}},
    };
    for (const auto& c : cases) {
        // Each case puts the table again under the same name, so the chain has to be read from the
        // new rows and not from a result kept from the previous case.
        testsupport::putTable("InfluenceChapterConfig", c.rows);
        EXPECT_EQ(idsOf(guildChapterChain()), c.chain);
    }
}

TEST(GuildRules, KeysPicturesAndPasses) {
    EXPECT_EQ(influenceChapterId(12), 6012);
    // Ids nest by decimal places: guild chapter 12 is 6000 + 12, and its first pass is 6012 * 100
    // + 1.
    EXPECT_EQ(influencePassId(6012, 1), 601201);
    EXPECT_EQ(influencePassId(6012, 4), 601204);
    EXPECT_EQ(guildChapterPicture(8), 4) << "8 modulo 4 is 0: the fourth picture";
    EXPECT_EQ(guildChapterPicture(5), 1);
    EXPECT_EQ(guildChapterPicture(7), 3);
    // The two checks are not the same test: for 601203 against 601202 passBright holds while
    // passEnterable refuses.
    EXPECT_TRUE(passBright(601203, 601202));
    EXPECT_FALSE(passBright(601201, 601202));
    EXPECT_TRUE(passEnterable(601202, 601202));
    EXPECT_FALSE(passEnterable(601203, 601202));

    const Value chapter = Value::record({{"passStr", "601201;601202"}});
    const Value list = passStrList(chapter);
    EXPECT_EQ(list.length(), 2u);
    // The list counts from 1, so index 2 is the last entry, and the entries stay texts and are not
    // turned into numbers.
    EXPECT_EQ(list.get(2), Value("601202"));
    // chapter is const yet gains a field, since const covers this handle and not the record it
    // refers to. Other holders of the same row see the list too.
    EXPECT_EQ(chapter.get("passStrList"), list) << "kept in the shared row";
    EXPECT_EQ(passStrList(chapter), list) << "built once";
}

TEST(GuildRules, ShopGoods) {
    // Entries come in pairs of goods id and count: 3 bought twice, 7 bought once.
    const Value shopList = Value::list({3, 2, 7, 1, 9});  // a trailing odd entry is ignored
    EXPECT_EQ(boughtCount(shopList, 3), 2);
    EXPECT_EQ(boughtCount(shopList, 7), 1);
    // 2 occurs in the list, but as a count and not as an id, so a search that looked at every
    // entry would go wrong here.
    EXPECT_EQ(boughtCount(shopList, 2), 0);
    EXPECT_EQ(boughtCount(shopList, 9), 0);
    const Value goods = Value::record({{"limitedQuantity", 5}, {"influenceLevelLimit", 5}});
    // The arguments are the goods, the number already bought and the guild level. Level 4 is below
    // the limit of 5 and locks the goods; level 5 is enough, and 5 - 2 leaves 3 to buy.
    const auto locked = goodsState(goods, 0, 4);
    EXPECT_TRUE(locked.levelLocked);
    EXPECT_FALSE(locked.buyEnabled);
    const auto open = goodsState(goods, 2, 5);
    EXPECT_EQ(open.remaining, 3);
    EXPECT_TRUE(open.buyEnabled);
    EXPECT_FALSE(goodsState(goods, 5, 5).buyEnabled) << "no purchase left";
    EXPECT_EQ(goodsLabel("灵石", 1), "灵石");
    EXPECT_EQ(goodsLabel("灵石", 20), "灵石*20");
}

TEST_F(GuildTablesTest, LadderGrades) {
    std::vector<Value> grades;
    // In this table games and promotedWinPoint are 0 for grades 21 and 22 alone, which sets the
    // two top grades apart from the other twenty.
    for (int grade = 1; grade <= 22; ++grade) {
        grades.push_back(Value::record({{"id", grade},
                                        {"gradeName", "g" + std::to_string(grade)},
                                        {"games", grade >= 21 ? 0 : (grade % 5 == 0 ? 5 : 3)},
                                        {"promotedWinPoint", grade >= 21 ? 0 : 50},
                                        {"awardMoney", grade * 10}}));
    }
    testsupport::putTable("HostBattleConfig", grades);
    EXPECT_EQ(seriesGrade(0), 5);
    EXPECT_EQ(gradeName(0), "g5") << "an unplaced opponent shows grade 5's name";
    EXPECT_EQ(gradeName(23), "");
    // Grade 0 borrows grade 5 for its series and its name but not for its reward, which is 0.
    EXPECT_EQ(dailyGradeReward(0), 0);
    EXPECT_EQ(dailyGradeReward(3), 30);
    for (int grade : {21, 22}) {
        const Value row = grades[grade - 1];
        EXPECT_TRUE(isTopGrade(row)) << grade;
        EXPECT_FALSE(hasNextGrade(row)) << grade;
    }
    // Index 19 is grade 20, because ids start at 1. It is the last grade that still leads to
    // another.
    EXPECT_FALSE(isTopGrade(grades[19]));
    EXPECT_TRUE(hasNextGrade(grades[19]));
}

TEST_F(GuildTablesTest, KingWarPrizeChain) {
    const auto band = [](int id, int low, int high) {
        return Value::record({{"id", id}, {"rankMin", low}, {"rankMax", high}});
    };
    const struct {
        std::vector<Value> rows;
        std::vector<std::int64_t> chain;
    } cases[] = {
        {{band(1, 1, 1), band(2, 2, 2), band(3, 3, 4), band(4, 5, 8), band(5, 9, 16)},
         {1, 2, 3, 4, 5}},
        {{band(1, 1, 1), band(3, 3, 4)}, {1}},  // a gap ends the chain
        {{band(1, 1, 0), band(2, 2, 2)}, {1}},  // a band ending before it starts
        {{band(2, 2, 2)}, {}},
    };
    for (const auto& c : cases) {
        testsupport::putTable("KingWarAwardConfig", c.rows);
        EXPECT_EQ(idsOf(kingWarPrizeChain()), c.chain);
    }
    EXPECT_EQ(bandLabel(band(1, 1, 1)), "1");
    EXPECT_EQ(bandLabel(band(3, 3, 4)), "3-4");
}

TEST(Wagers, RoundsAndBetIds) {
    EXPECT_EQ(playersLeftAtRound(1), 16);
    EXPECT_EQ(playersLeftAtRound(3), 4);
    EXPECT_EQ(playersLeftAtRound(4), 4) << "stages 3 and 4 share the 4-player bets";
    EXPECT_EQ(playersLeftAtRound(5), 2);
    EXPECT_FALSE(playersLeftAtRound(6));
    EXPECT_EQ(betConfigId(2), 1002);
    // The way back from betConfigId: bet 1003 is 1000 + 3.
    EXPECT_EQ(wagerIndexOfBet(1003), 3);
    const Value row = Value::record({{"wager1", 100}, {"wager2", 200}, {"wager3", 500}});
    EXPECT_EQ(wagerAmount(row, 2), 200);
    // The row has no wager4 field, so the amount falls back to 0.
    EXPECT_EQ(wagerAmount(row, 4), 0);
}

TEST_F(GuildTablesTest, TournamentBandsAndBossAwards) {
    // The rows are shuffled, and the result is expected with the best places first.
    testsupport::putTable("TopGameAwardConfig",
                          {Value::record({{"id", 5}, {"rankMin", 9}, {"rankMax", 999999}}),
                           Value::record({{"id", 1}, {"rankMin", 1}, {"rankMax", 1}}),
                           Value::record({{"id", 4}, {"rankMin", 5}, {"rankMax", 8}})});
    const auto bands = topGameBands();
    EXPECT_EQ(idsOf(bands), (std::vector<std::int64_t>{1, 4, 5}));
    // The band open to 999999 shows the participation text and not its range of places.
    EXPECT_EQ(topGameBandText(bands[2]).textId, kParticipationTextId);
    EXPECT_EQ(topGameBandText(bands[1]).places, "5-8");
    EXPECT_EQ(topGameBandText(bands[0]).places, "1");

    testsupport::putTable("WorldBossAwardConfig",
                          {Value::record({{"id", 1}, {"type", 1}, {"rank", 1}}),
                           Value::record({{"id", 2}, {"type", 1}, {"rank", 2}}),
                           Value::record({{"id", 11}, {"type", 2}, {"rank", 0}}),
                           Value::record({{"id", 12}, {"type", 3}, {"rank", 0}})});
    const auto awards = worldBossAwards();
    // Type 1 rows are found by their rank, while type 2 and type 3 are single rows for the kill
    // and the death award.
    EXPECT_EQ(awards.byRank.get(2).get("id"), Value(2));
    EXPECT_EQ(awards.killAward.get("id"), Value(11));
    EXPECT_EQ(awards.deathAward.get("id"), Value(12));
}

TEST(MasterShop, GroupSlotAndPrice) {
    // 22 fits eight slots per group: (3 - 1) * 8 + 6.
    EXPECT_EQ(masterShopId(3, 6), 22);
    EXPECT_EQ(masterShopPrice(1000, 7), 700);
    // The discount is in tenths and the fraction is cut: 25 * 9 / 10 = 22.5, so 22.
    EXPECT_EQ(masterShopPrice(25, 9), 22);
}

}  // namespace
}  // namespace qorble
