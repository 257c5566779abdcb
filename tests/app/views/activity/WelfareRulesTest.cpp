/*
 * Checks the welfare pages' rules as plain functions, with no view opened. The cases cover the
 * sign-in slots and highlight run, the wheel's spin and prize text, the order of level tiers, and
 * the count of VIP offers. Table-driven cases hold the arithmetic, and junk or empty input is
 * expected to give empty results.
 */
#include "app/views/activity/WelfareRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include "support/CaseName.h"

namespace qorble::welfare {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The slots are a fixed shuffle of 1 to 7: day 3 sits in slot 7, day 7 in slot 3. Days outside 1
// to 7 give no value, not a default slot.
TEST(SignSlots, EachDayHasItsSlotAndNothingElseHasOne) {
    const int slots[] = {1, 4, 7, 5, 2, 6, 3};
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(signSlotOfDay(day), slots[day - 1]) << day;
    for (std::int64_t day : {0, 8, -1}) EXPECT_EQ(signSlotOfDay(day), std::nullopt) << day;
}

struct RunCase {
    const char* name;
    std::vector<int> candidates;
    int target;
    std::size_t steps;  // 0: no run
    int stopsOn;
};

class HighlightRunTest : public ::testing::TestWithParam<RunCase> {};

// The run ends on the first visit to the target at step 15 or later. With {2, 5, 6} and target 6
// it starts on 5, so 6 comes up at steps 2, 5, 8, 11, 14 and 17, and 17 ends it. A single
// candidate needs one step.
TEST_P(HighlightRunTest, StopsWhereTheRuleSays) {
    const RunCase& c = GetParam();
    const auto run = highlightRun(c.candidates, c.target);
    ASSERT_EQ(run.size(), c.steps);
    // An empty run has no last element, and back() on it would be undefined.
    if (c.steps) {
        EXPECT_EQ(run.back(), c.stopsOn);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HighlightRunTest,
    ::testing::Values(RunCase{"AllUnclaimedTargetOne", {1, 2, 3, 4, 5, 6, 7}, 1, 21, 1},
                      RunCase{"TargetSevenStopsAtFifteenOrLater", {1, 2, 3, 4, 5, 6, 7}, 7, 20, 7},
                      RunCase{"OneLeftStopsAtOnce", {5}, 5, 1, 5},
                      RunCase{"ThreeLeft", {2, 5, 6}, 6, 17, 6},
                      RunCase{"NoCandidate", {}, 3, 0, 0},
                      RunCase{"ForeignTarget", {1, 2, 3}, 5, 0, 0},
                      RunCase{"ForeignTargetOfOneCandidate", {4}, 2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HighlightRun, StartsOnTheSecondCandidateAndCyclesInDayOrder) {
    const auto run = highlightRun({1, 2, 3, 4, 5, 6, 7}, 1);
    EXPECT_THAT(std::vector<int>(run.begin(), run.begin() + 8), ElementsAre(2, 3, 4, 5, 6, 7, 1, 2));
    // 21 steps: the last begins 0.03 x (1 + ... + 20) = 6.3 s after the first.
    double at = 0;
    for (int k = 1; k < 21; ++k) at += highlightStepDelay(k);
    EXPECT_NEAR(at, 6.3, 1e-9);
}

struct SpinCase {
    double from;
    int sector, r;
    double target, total, firstStep;
};

class SpinTest : public ::testing::TestWithParam<SpinCase> {};

// The target is (sector - 1) x 60 + r, and the total is 1080 + target - from. From 190 to sector 1
// with r -23 that is 1080 - 23 - 190 = 867, less than three turns. The expected first steps fit
// twenty steps that fall evenly to 1: 20 x (107 + 1) / 2 = 1080.
TEST_P(SpinTest, ThreeTurnsPlusTheWayInShrinkingSteps) {
    const SpinCase& c = GetParam();
    const Spin spin = spinTo(c.from, c.sector, c.r);
    EXPECT_DOUBLE_EQ(spin.target, c.target);
    EXPECT_DOUBLE_EQ(spin.total, c.total);
    EXPECT_NEAR(spin.steps.front(), c.firstStep, 1e-9);
    EXPECT_NEAR(spin.steps.back(), 1, 1e-9);
    EXPECT_NEAR(std::accumulate(spin.steps.begin(), spin.steps.end(), 0.0), spin.total, 1e-9);
    for (std::size_t j = 1; j < spin.steps.size(); ++j) EXPECT_LT(spin.steps[j], spin.steps[j - 1]);
}

INSTANTIATE_TEST_SUITE_P(Spins, SpinTest,
                         ::testing::Values(SpinCase{0, 1, 0, 0, 1080, 107},
                                           SpinCase{0, 4, 10, 190, 1270, 126},
                                           SpinCase{190, 1, -23, -23, 867, 1 + 847.0 * 19 / 190},
                                           SpinCase{-23, 6, 23, 323, 1426, 1 + 1406.0 * 19 / 190}),
    [](const ::testing::TestParamInfo<SpinCase>& info) {
        // gtest needs unique case names, so a new case must differ in its start or its sector.
        const auto& c = info.param;
        return testsupport::caseName("From", c.from, "Sector", c.sector);
    });

// Bars part the text into a head, the prizes and the costs, and semicolons part the entries. The
// sectors run backwards from the second prize on: positions 1 to 6 land on 1, 6, 5, 4, 3, 2.
TEST(WheelAward, PrizesMapToSectorsByIdTheLaterWinning) {
    const WheelAward wheel =
        parseWheelAward("1211|2&101&1;2&102&1;2&103&1;2&104&1;2&105&1;2&106&1|2&900&1;2&901&2");
    ASSERT_EQ(wheel.prizes.size(), 6u);
    EXPECT_THAT(wheel.costs, ElementsAre("2&900&1", "2&901&2"));
    EXPECT_EQ(prizeSectors(wheel.prizes),
              (std::map<std::int64_t, int>{{101, 1}, {102, 6}, {103, 5}, {104, 4}, {105, 3}, {106, 2}}));
    // Id 7 stands at positions 1 and 3, and the later one gives sector 5.
    EXPECT_EQ(prizeSectors({"1&7&5", "2&3&1", "1&7&9"}), (std::map<std::int64_t, int>{{7, 5}, {3, 6}}));
    // A seventh entry and an entry without an id have no sector.
    EXPECT_EQ(prizeSectors({"2&1&1", "x", "2&3&1", "2&4&1", "2&5&1", "2&6&1", "2&7&1"}).count(7), 0u);
    EXPECT_THAT(parseWheelAward("1211").prizes, IsEmpty());
    EXPECT_THAT(parseWheelAward("").costs, IsEmpty());
}

TEST(LevelTiers, StatusAndKeyGroupClaimableThenNotYetThenClaimed) {
    EXPECT_EQ(levelStatus(true, false), kLevelClaimable);
    EXPECT_EQ(levelStatus(false, false), kLevelNotYet);
    EXPECT_EQ(levelStatus(false, true), kLevelNotYet) << "a claim of a tier not reached counts for nothing";
    EXPECT_EQ(levelStatus(true, true), kLevelClaimed);
    // Status outweighs level: claimable tier 14 still sorts before not-yet tier 1. Level only
    // decides within one status.
    EXPECT_LT(levelSortKey(kLevelClaimable, 14), levelSortKey(kLevelNotYet, 1));
    EXPECT_LT(levelSortKey(kLevelNotYet, 14), levelSortKey(kLevelClaimed, 1));
    EXPECT_LT(levelSortKey(kLevelClaimed, 1), levelSortKey(kLevelClaimed, 2));
}

TEST(VipOffersTest, LevelsCountFromOneWithoutAGap) {
    auto offers = [](std::initializer_list<int> levels) {
        platform::Value list = platform::Value::table();
        for (int level : levels)
            list.asTable()->push(platform::Value::record({{"id", level * 10}, {"vipLevel", level}}));
        return indexVipOffers(list);
    };
    EXPECT_EQ(offers({1, 2, 3}).levels, 3);
    // The count stops at the first gap, so 5 adds nothing after 1, 2, 3, yet its offer can still
    // be looked up by level below.
    EXPECT_EQ(offers({3, 1, 2, 5}).levels, 3);
    EXPECT_EQ(offers({2, 3}).levels, 0);
    EXPECT_EQ(offers({}).levels, 0);
    EXPECT_EQ(offers({3, 1, 2, 5}).byLevel.at(5).get("id"), platform::Value(50));
    EXPECT_EQ(indexVipOffers(platform::Value("junk")).levels, 0);
}

}  // namespace
}  // namespace qorble::welfare
