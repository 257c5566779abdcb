/*
 * Checks the keys that lead from a monster to its stage, reincarnation and intensify rows, the
 * rules for when talents work, skill timings, buff effects, breakthroughs and bond targets. The
 * first three tests use numbers and rows built in place. The breakthrough and bond tests share a
 * fixture that puts two small tables, and several of their results depend on a row being absent
 * there.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/common/tables/MonsterTables.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using namespace MonsterTables;

TEST(MonsterTables, KeyFormulas) {
    // A stage id is the monster id with the stage as its last digit. Going back divides by 10 or
    // takes the remainder, so it works for monster ids of any length but needs one-digit stages.
    EXPECT_EQ(stageId(5005, 1), 50051);
    EXPECT_EQ(monsterOfStageId(50051), 5005);
    EXPECT_EQ(stageOfStageId(50053), 3);
    EXPECT_EQ(monsterOfStageId(10010054), 1001005) << "enemy units of seven digits";
    EXPECT_EQ(reincarnationId(4003, 1), 40031);
    const struct {
        std::int64_t level, star;
        // The id is (star - 4) * 301 + level + 1, so 6 stars at level 1 gives 602 + 2 = 604. Level
        // 301 at 4 stars would give 302, the id of 5 stars at level 0, so it gets no id.
        std::optional<std::int64_t> id;
    } cases[] = {{0, 4, 1},   {300, 4, 301},        {0, 5, 302},           {1, 6, 604},
                 {0, 7, 904}, {0, 3, std::nullopt}, {301, 4, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(intensifyId(c.level, c.star), c.id) << c.level << "/" << c.star;
    // The text id is 2000059 + stage; stage 1 carries no label.
    EXPECT_EQ(stageLabelTextId(2), 2000061);
    EXPECT_EQ(stageLabelTextId(4), 2000063);
    EXPECT_FALSE(stageLabelTextId(1));
}

TEST(MonsterTables, TalentSlotsAndWhenTheyWork) {
    EXPECT_EQ(talentSlot(1, 2), 1);
    EXPECT_EQ(talentSlot(3, 5), 6);
    // Level 0 has a slot at stage 4 but none at stage 1, so the level cannot be checked apart from
    // the stage.
    EXPECT_EQ(talentSlot(4, 0), 7);
    EXPECT_FALSE(talentSlot(1, 0));
    EXPECT_EQ(rebornTalentSlot(2), 1);
    EXPECT_EQ(rebornTalentSlot(4), 3);
    EXPECT_FALSE(rebornTalentSlot(1));

    // At the talent's own stage the evolve level has to reach 5. A later stage is enough by
    // itself, even at evolve 0, an earlier one fails even at evolve 10, and a reborn monster has
    // the talent whatever its stage.
    const Value talent = Value::record({{"stage", 2}, {"level", 5}});
    const struct {
        std::int64_t stage, evolve;
        bool reborn, active;
    } cases[] = {{2, 5, false, true},
                 {2, 4, false, false},
                 {3, 0, false, true},
                 {1, 10, false, false},
                 {1, 0, true, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(isTalentActive(talent, c.stage, c.evolve, c.reborn), c.active)
            << "stage " << c.stage << " evolve " << c.evolve;
    }
    EXPECT_TRUE(isRebornTalentActive(Value::record({{"stage", 3}}), 3));
    EXPECT_FALSE(isRebornTalentActive(Value::record({{"stage", 3}}), 2));

    EXPECT_TRUE(talentIds(Value::record({{"monsterGift", ""}})).empty()) << "no talent panel";
    // A part that is not a number is skipped, and the ids around it are kept.
    EXPECT_EQ(talentIds(Value::record({{"monsterGift", "12001;x;22005"}})),
              (std::vector<std::int64_t>{12001, 22005}));
}

TEST(MonsterTables, SkillTimingsAndBuffEffects) {
    const struct {
        Value end;
        double pause;
    } cases[] = {{Value(), 0}, {0.1, 0}, {0.05, 0}, {0.3, 0.3}, {Value("bad"), 0.0}};
    // An end time of 0.1 or less counts as no pause, as does a missing or unreadable one. A longer
    // time is kept whole: 0.3 stays 0.3, so comparing doubles exactly works here.
    for (const auto& c : cases) {
        EXPECT_EQ(skillTiming(Value::record({{"triggetEndTime", c.end}})).endPause, c.pause)
            << c.end.toText();
    }
    const auto timing = skillTiming(Value::record({{"triggetTraceTime", 0.2}}));
    EXPECT_EQ(timing.traceDelay, 0.2);
    EXPECT_EQ(timing.hitDelay, 0);
    EXPECT_TRUE(traceEffectPerTarget(Value::record({{"traceEffectType", 1}})));
    EXPECT_FALSE(traceEffectPerTarget(Value::record({{"traceEffectType", 2}})));

    // The effects are worked out from the buffs passed in. Two buffs share effect 7, so dropping
    // one of them leaves the set unchanged.
    const auto effects =
        buffEffectIds({Value::record({{"effectsId", 0}}), Value::record({{"effectsId", 7}}),
                       Value::record({{"effectsId", 7}})});
    EXPECT_EQ(effects, (std::set<std::int64_t>{7})) << "one effect for two buffs; none for 0";
    EXPECT_EQ(buffEffectIds({Value::record({{"effectsId", 7}})}), effects)
        << "the effect stays while one buff names it";
    EXPECT_TRUE(buffEffectIds({}).empty());
}

class MonsterRowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Cost rows exist for 5 stars at stages 1 and 2 only; the refusals and the nil result
        // below rest on the gaps.
        testsupport::putTable(
            "BreakCostConfig",
            {Value::record({{"id", 1}, {"star", 5}, {"stage", 1}, {"reincarnation", 0}}),
             Value::record({{"id", 2}, {"star", 5}, {"stage", 2}, {"reincarnation", 0}})});
        testsupport::putTable(
            "MonsterStageConfig",
            {Value::record({{"id", 40031}, {"monsterId", 4003}, {"stage", 1}, {"name", "火龙"}})});
    }
    ScopedRuntime runtime;
};

TEST_F(MonsterRowsTest, BreakThroughNeedsEvolutionTenAndACostRow) {
    const auto m = [](int star, int stage, int evolve) {
        return Value::record(
            {{"star", star}, {"stage", stage}, {"evolveLevel", evolve}, {"reincarnationNum", 0}});
    };
    EXPECT_TRUE(canBreakThrough(m(5, 1, 10)));
    EXPECT_FALSE(canBreakThrough(m(5, 1, 9)));
    EXPECT_FALSE(canBreakThrough(m(4, 1, 10))) << "4-star monsters have no row";
    EXPECT_FALSE(canBreakThrough(m(5, 4, 10))) << "stage 4 has no row";
    // The refund looks one stage down: stage 3 reads the row of stage 2, and stage 1 would need a
    // row for stage 0, which does not exist.
    EXPECT_EQ(breakRefundCost(m(5, 3, 0)).get("id"), Value(2)) << "the row of the stage below";
    EXPECT_TRUE(breakRefundCost(m(5, 1, 0)).isNil());
}

TEST_F(MonsterRowsTest, BondTargetWithoutStageRowShowsQuestionMarks) {
    // Found under the stage 1 key, 4003 * 10 + 1 = 40031.
    EXPECT_EQ(bondTarget(Value::record({{"targetMonsterId", 4003}})).name, "火龙");
    const auto missing = bondTarget(Value::record({{"targetMonsterId", 9999}}));
    EXPECT_EQ(missing.name, "???");
    EXPECT_TRUE(missing.stageRow.isNil());
}

}  // namespace
}  // namespace qorble
