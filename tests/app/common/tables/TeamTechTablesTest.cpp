/*
 * Checks team device upgrades, the unlocking of technology cores, and the chests whose monster
 * forms are fed in a fixed order. The device and core tests read the TeamAdditionConfig and
 * TechnologyConfig rows that the fixture puts in place. The chest tests pass chains, records and
 * states straight in, so they use no fixture.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/common/tables/TeamTechTables.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using namespace TeamTechTables;

class TeamTechTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<Value> rows;
        // Ids run from 1 to 4 for attribute 104 and from 302 to 305 for 105, so an id is the
        // attribute's first id plus the level.
        for (int level = 0; level <= 3; ++level) {
            rows.push_back(Value::record({{"id", level + 1},
                                          {"attributeType", 104},
                                          {"level", level},
                                          {"value", level * 100},
                                          {"badge", 10 + level}}));
            rows.push_back(Value::record({{"id", level + 302},
                                          {"attributeType", 105},
                                          {"level", level},
                                          {"value", level * 1000},
                                          {"badge", 20 + level}}));
        }
        testsupport::putTable("TeamAdditionConfig", rows);
        testsupport::putTable("TechnologyConfig", {Value::record({{"id", 1}, {"needLv", 20}}),
                                                   Value::record({{"id", 2}, {"needLv", 30}}),
                                                   Value::record({{"id", 3}, {"needLv", 40}})});
    }
    ScopedRuntime runtime;
};

TEST_F(TeamTechTest, DeviceRowsAndPreview) {
    EXPECT_EQ(teamAdditionId(104, 0), 1);
    EXPECT_EQ(teamAdditionId(105, 0), 302);
    // The table has no level 7 row, yet the id comes out as 1 + 7 = 8, so it does not depend on
    // such a row.
    EXPECT_EQ(teamAdditionId(104, 7), 8) << "the upgrade from level L sends L + 1";
    EXPECT_FALSE(teamAdditionId(106, 0));

    const auto preview = devicePreview(104, 2, 10);
    // Id and cost belong to the current level's row: 1 + 2 = 3, and badge 10 + 2 = 12. The gain is
    // the step to the next row, 300 - 200 = 100.
    EXPECT_EQ(preview.upgradeConfigId, 3);
    EXPECT_TRUE(preview.showNext);
    EXPECT_EQ(preview.gain, 100);
    EXPECT_EQ(preview.fightGain, 154 - 103) << "integer parts of 309 × 0.515 and 206 × 0.515";
    EXPECT_EQ(preview.cost, 12);
    EXPECT_FALSE(devicePreview(104, 2, 2).showNext) << "capped by the role's level";
    EXPECT_FALSE(devicePreview(104, 3, 10).showNext) << "no next row";
    EXPECT_EQ(teamAdditionFight(105, 1000), 62);
}

TEST_F(TeamTechTest, CoreUnlockChain) {
    // Core 1 has needLv 20 and the bound is inclusive: 20 opens it, 19 does not.
    EXPECT_EQ(coreLock(1, {0, 0, 0, 0}, 20), CoreLock::kOpen);
    EXPECT_EQ(coreLock(1, {0, 0, 0, 0}, 19), CoreLock::kNeedsLevel);
    EXPECT_EQ(coreLock(2, {1, 0, 0, 0}, 99), CoreLock::kNeedsPreviousCore)
        << "the previous core's award is unclaimed";
    // State 2 of the core before lets the next one open. State 1 or an absent state keeps it shut
    // even at level 99.
    EXPECT_EQ(coreLock(2, {2, 0, 0, 0}, 30), CoreLock::kOpen);
    EXPECT_EQ(coreLock(3, {2, 1, 0, 0}, 99), CoreLock::kNeedsPreviousCore);
    // Core 3 has needLv 40, yet its own state 1 opens it at level 1, so the reported state
    // outweighs the level.
    EXPECT_EQ(coreLock(3, {2, 2, 1, 0}, 1), CoreLock::kOpen) << "a reported state opens it";
    EXPECT_EQ(coreLock(2, {}, 99), CoreLock::kNeedsPreviousCore);
}

TEST(TechChests, KeysAndChains) {
    EXPECT_EQ(techChestId(3, 14), 314);
    // 314 / 100 = 3 gives the core back, and one more digit makes the attribute id: 314 * 10 + 1 =
    // 3141.
    EXPECT_EQ(techCoreOfChest(314), 3);
    EXPECT_EQ(techAttributeId(314, 1), 3141);
    EXPECT_EQ(techAttributeId(314, 4), 3144);
    // Empty and non-numeric parts are skipped, and the rest keep their order.
    EXPECT_EQ(idChain(Value::record({{"technologyAttribute", "3141;3142;;bad;3144"}}),
                      "technologyAttribute"),
              (std::vector<std::int64_t>{3141, 3142, 3144}));
}

TEST(TechChests, FeedingOrder) {
    const std::vector<std::int64_t> chain{11, 12, 13};
    const struct {
        std::vector<std::int64_t> fed;
        bool claimed;
        std::optional<std::int64_t> next, removable;
        bool claimable;
        double progress;
    } cases[] = {
        {{}, false, 11, std::nullopt, false, 0},
        {{11}, false, 12, 11, false, 1.0 / 3},
        {{11, 12, 13}, false, std::nullopt, 13, true, 1},
        {{11, 12, 13}, true, std::nullopt, std::nullopt, false, 1},
        {{99}, false, 11, std::nullopt, false, 0},
    };
    for (const auto& c : cases) {
        // Next is the first form not yet fed, and removable is the last one fed, until the award
        // is claimed. With 11 fed out of three, that makes 12, 11 and a progress of 1/3. An id
        // outside the chain, such as 99, counts for nothing.
        const auto state = chestProgress(chain, c.fed, c.claimed);
        EXPECT_EQ(state.nextToFeed, c.next);
        EXPECT_EQ(state.removable, c.removable);
        EXPECT_EQ(state.awardClaimable, c.claimable);
        EXPECT_DOUBLE_EQ(state.progress, c.progress);
    }
    EXPECT_TRUE(chestProgress({21}, {21}, false).awardClaimable) << "one form, one feeding";
    EXPECT_FALSE(chestProgress({}, {}, false).awardClaimable);
}

TEST(TechChests, FeedingTakesOnlyUnplacedNeverGrownMonsters) {
    const Value form = Value::record({{"monsterId", 5005}, {"stage", 2}});
    // Builds an owned monster. The first call below fits the form, and each later one changes a
    // single field, so a refusal can be traced to that field.
    const auto m = [](int base, int stage, int index, int level, int evolve, int reborn) {
        return Value::record({{"baseMonsterId", base},
                              {"stage", stage},
                              {"index", index},
                              {"level", level},
                              {"evolveLevel", evolve},
                              {"reincarnationNum", reborn}});
    };
    EXPECT_TRUE(canFeedWith(form, m(5005, 2, 0, 1, 0, 0)));
    EXPECT_FALSE(canFeedWith(form, m(5005, 1, 0, 1, 0, 0)));
    EXPECT_FALSE(canFeedWith(form, m(5006, 2, 0, 1, 0, 0)));
    EXPECT_FALSE(canFeedWith(form, m(5005, 2, 3, 1, 0, 0)));
    EXPECT_FALSE(canFeedWith(form, m(5005, 2, 0, 2, 0, 0)));
    EXPECT_FALSE(canFeedWith(form, m(5005, 2, 0, 1, 1, 0)));
    EXPECT_FALSE(canFeedWith(form, m(5005, 2, 0, 1, 0, 1)));
}

}  // namespace
}  // namespace qorble
