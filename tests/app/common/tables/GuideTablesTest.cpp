/*
 * Checks how guide rows drive the tutorial and the jumps to other views. The tutorial list is
 * taken from a GuideConfig table by group and id, while a jump names its steps in gotoLogic and
 * asks a JumpContext whether the player may go there. A jump ends in one of three ways: steps to
 * run, a refusal carrying a tip, or neither. The last part picks the worn piece a strengthen step
 * opens on, from the monsters and equips held in the Cache.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/cache/CacheExtend.h"
#include "app/common/tables/GuideTables.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using namespace GuideTables;

// Builds the smallest guide row these tests need; by default it is of type 1 and has an empty
// jumpId.
Value step(int id, int group, const char* jumpId = "", int type = 1) {
    return Value::record({{"id", id}, {"group", group}, {"type", type}, {"jumpId", jumpId}});
}

class TutorialStepListTest : public ::testing::Test {
  protected:
    // SetUp runs after the members are constructed, so the runtime already exists when the table
    // is put. The rows are shuffled so that the order checked below has to come from sorting.
    void SetUp() override {
        // Groups 1 (101-103), 2 (201-202) and 3 (a step that ends it all), and a jump-only step.
        guide = testsupport::putTable(
            "GuideConfig", {step(202, 2), step(101, 1), step(103, 1, "201;202"), step(102, 1),
                            step(201, 2), step(900101, -1), step(301, 3, "-1")});
    }
    // Declared before guide, so it is constructed first and destroyed last; keep that order.
    ScopedRuntime runtime;
    Value guide;
};

TEST_F(TutorialStepListTest, StepListLeavesOutJumpStepsAndSortsById) {
    std::vector<std::int64_t> ids;
    for (const Value& s : tutorialSteps(guide)) ids.push_back(s.get("id").asInt());
    // Step 900101 is missing because its group is -1, which marks a step used by jumps and not by
    // the tutorial.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{101, 102, 103, 201, 202, 301}));
}

TEST(GuideSteps, KindsProgressAndTouches) {
    EXPECT_EQ(orderNameOfStep(step(1, 1, "", 3)), "GuideDialogue");
    EXPECT_EQ(orderNameOfStep(step(1, 1, "", 5)), "GuideOpenView");
    EXPECT_FALSE(orderNameOfStep(step(1, 1, "", 6)));
    const Value verified = Value::record({{"verifyType", 1}, {"force", 0}});
    EXPECT_TRUE(recordsProgress(verified, false));
    EXPECT_FALSE(recordsProgress(verified, true)) << "a jump run never records progress";
    EXPECT_FALSE(recordsProgress(Value::record({{"verifyType", 2}}), false));
    EXPECT_FALSE(swallowsOutsideTouches(verified));
    EXPECT_TRUE(swallowsOutsideTouches(Value::record({{"force", 1}})));
    // A pass id gives its two drop steps by adding a digit: 100101 * 10 + 1 and + 2.
    EXPECT_EQ(passDropSteps(100101), (std::array<std::int64_t, 2>{1001011, 1001012}));
    EXPECT_EQ(passSelectParam("2&7&1"), (std::array<std::int64_t, 3>{2, 7, 1}));
    // The parameter has to hold three numbers; a missing part, a part that is not a number or an
    // empty text gives no result at all, not a partial one.
    EXPECT_FALSE(passSelectParam("2&7"));
    EXPECT_FALSE(passSelectParam("2&x&1"));
    EXPECT_FALSE(passSelectParam(""));
}

class JumpRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Row 919 holds the role level, 15, that opens ARENA_VIEW; openCfgIdOf below links the
        // view to this row.
        testsupport::putTable("GameConfig", {Value::record({{"id", 919}, {"value", 15}})});
        guide = testsupport::putTable(
            "GuideConfig",
            {Value::record({{"id", 1001011},
                            {"group", -1},
                            {"type", 5},
                            {"ui", "FIGHT_PASS_SELECT"},
                            {"param", "1&1&1"}}),
             Value::record(
                 {{"id", 1001012}, {"group", -1}, {"type", 1}, {"ui", "FIGHT_PASS_SELECT"}}),
             Value::record({{"id", 200101}, {"group", -1}, {"type", 5}, {"ui", "ARENA_VIEW"}}),
             Value::record({{"id", 200201}, {"group", -1}, {"type", 5}, {"ui", "UNION_MAIN"}})});
        context.roleLevel = 20;
        // The lambda captures this and reads reached when it is called, so a test can flip the
        // member later without setting the callback again.
        context.passReached = [this](std::int64_t, std::int64_t, std::int64_t) { return reached; };
        context.isGuildView = [](std::string_view ui) { return ui == "UNION_MAIN"; };
        // 0 means the view has no level gate, which is why UNION_MAIN can later be refused for the
        // guild reason even at role level 14.
        context.openCfgIdOf = [](std::string_view ui) { return ui == "ARENA_VIEW" ? 919 : 0; };
    }
    ScopedRuntime runtime;
    Value guide;
    JumpContext context;
    bool reached = true;
};

TEST_F(JumpRunTest, RunsTheListedStepsOrRefusesWithTheTip) {
    const Value passDrop = Value::record({{"id", 100101}, {"gotoLogic", "1001011;1001012"}});
    EXPECT_EQ(jumpRun(passDrop, guide, context).steps.size(), 2u);

    reached = false;
    const JumpRun refused = jumpRun(passDrop, guide, context);
    EXPECT_TRUE(refused.steps.empty()) << "a pass beyond the player's progress runs nothing";
    // ASSERT stops the test here when there is no refusal; the next line dereferences it and would
    // otherwise be undefined behaviour.
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->textId, kPassNotReachedTip);

    // One level short of the 15 in row 919. Both this and reached = false stay in force for the
    // remaining jumps of the test.
    context.roleLevel = 14;
    const JumpRun gated = jumpRun(Value::record({{"gotoLogic", "200101"}}), guide, context);
    ASSERT_TRUE(gated.refusal);
    EXPECT_EQ(gated.refusal->textId, kLevelGateTip);
    EXPECT_EQ(gated.refusal->level, 15);

    const JumpRun guildless = jumpRun(Value::record({{"gotoLogic", "200201"}}), guide, context);
    ASSERT_TRUE(guildless.refusal);
    EXPECT_EQ(guildless.refusal->textId, kNeedsGuildTip);

    EXPECT_TRUE(jumpRun(Value::record({{"gotoLogic", ""}}), guide, context).steps.empty());
    // An empty gotoLogic is not a refusal: there is nothing to run and no tip to show.
    EXPECT_FALSE(jumpRun(Value::record({{"gotoLogic", ""}}), guide, context).refusal);
    EXPECT_TRUE(jumpRun(Value(), guide, context).steps.empty()) << "a missing goto row";
    EXPECT_TRUE(
        jumpRun(Value::record({{"gotoLogic", "1001012;777"}}), guide, context).steps.empty())
        << "a step the table lacks empties the run";
}

TEST_F(JumpRunTest, StrengthenStepOpensOnTheFirstWornPieceAboveThreeStars) {
    // This has to come first, as the setters below fill the cache it expects to be empty.
    EXPECT_TRUE(firstGuideEquipment().isNil()) << "nothing owned: the line-up opens instead";
    Cache::setMonsters(Value::list({Value::record({{"id", 11}, {"index", 2}}),
                                    Value::record({{"id", 10}, {"index", 1}}),
                                    Value::record({{"id", 12}, {"index", 7}})}));
    // Monster 10 stands at index 1, so its pieces are tried before monster 11's. By type they are
    // piece 2 (3 stars, too low), piece 4 (6 stars, taken) and piece 3, which is never reached
    // although it comes earlier in the list and has enough stars.
    Cache::setEquips(
        Value::list({Value::record({{"id", 1}, {"monsterId", 11}, {"type", 1}, {"star", 5}}),
                     Value::record({{"id", 2}, {"monsterId", 10}, {"type", 2}, {"star", 3}}),
                     Value::record({{"id", 3}, {"monsterId", 10}, {"type", 4}, {"star", 4}}),
                     Value::record({{"id", 4}, {"monsterId", 10}, {"type", 3}, {"star", 6}}),
                     Value::record({{"id", 5}, {"monsterId", 12}, {"type", 1}, {"star", 7}})}));
    EXPECT_EQ(firstGuideEquipment().get("id"), Value(4))
        << "slot 1 monster first, its slots in order";
}

}  // namespace
}  // namespace qorble
