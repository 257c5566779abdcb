/*
 * Checks login bonus chains, reward badges, level bars, task order and achievement lists against
 * small config tables. The fixture holds a runtime and fills LoginAwardConfig before each test; a
 * test that needs other rows puts its own table first. Lists are compared by row id through idsOf,
 * so order counts as much as content.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/common/tables/TaskTables.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using namespace TaskTables;

using testsupport::idsOf;

class TaskTablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<Value> days;
        // Day 37 points back to 8, so days 1 to 7 come up once and 8 to 37 repeat.
        for (int day = 1; day <= 37; ++day) {
            days.push_back(
                Value::record({{"id", day}, {"days", day}, {"nextId", day == 37 ? 8 : day + 1}}));
        }
        testsupport::putTable("LoginAwardConfig", days);
    }
    ScopedRuntime runtime;
};

TEST_F(TaskTablesTest, LoginBonusShowsSevenDaysAlongTheCycle) {
    EXPECT_EQ(idsOf(loginBonusDays(35)), (std::vector<std::int64_t>{35, 36, 37, 8, 9, 10, 11}));
    EXPECT_EQ(idsOf(loginBonusDays(1)), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(loginBonusDays(40).empty());
    EXPECT_EQ(loginDayLabel(0), "");
    EXPECT_EQ(loginDayLabel(1), "明日");
    EXPECT_EQ(loginDayLabel(6), "6日");
}

TEST_F(TaskTablesTest, DamagedLoginChainsEndEarly) {
    // Ids 1 and 2 point at each other, and row 5 names a day 6 that has no row.
    testsupport::putTable("LoginAwardConfig", {Value::record({{"id", 1}, {"nextId", 2}}),
                                               Value::record({{"id", 2}, {"nextId", 1}}),
                                               Value::record({{"id", 5}, {"nextId", 6}})});
    EXPECT_EQ(idsOf(loginBonusDays(1)), (std::vector<std::int64_t>{1, 2}))
        << "a loop is shown once";
    EXPECT_EQ(idsOf(loginBonusDays(5)), (std::vector<std::int64_t>{5})) << "a missing next day";
}

TEST_F(TaskTablesTest, BadgesBarsTasksAndAchievements) {
    EXPECT_EQ(doubleRewardBadgeLevel(Value::record({{"doubleAwardVipLevel", 3}})), 3);
    EXPECT_EQ(doubleRewardBadgeLevel(Value::record({{"doubleAwardVipLevel", 5}})), 2);
    EXPECT_EQ(doubleRewardBadgeLevel(Value::record({})), 2);

    testsupport::putTable("LevelConfig", {Value::record({{"id", 10}, {"exp", 400}})});
    EXPECT_EQ(levelExpRatio(10, 200), 0.5);
    // 900 of 400 exp would be 2.25, but the ratio stops at 1. Level 11 has no row and gives 0.
    EXPECT_EQ(levelExpRatio(10, 900), 1);
    EXPECT_EQ(levelExpRatio(11, 200), 0);

    std::vector<Value> tasks{
        Value::record({{"id", 1}, {"state", 2}}), Value::record({{"id", 2}, {"state", 0}}),
        Value::record({{"id", 3}, {"state", 1}}), Value::record({{"id", 4}, {"state", 0}})};
    // State 1 comes first, then 0, then 2; tasks 2 and 4 share state 0 and stay in id order.
    orderTasks(tasks);
    EXPECT_EQ(idsOf(tasks), (std::vector<std::int64_t>{3, 2, 4, 1}));

    testsupport::putTable("AchievementConfig", {Value::record({{"id", 7}, {"awardMoney", 20}}),
                                                Value::record({{"id", 9}, {"awardMoney", 50}})});
    // 12 has no row and x is no number, so both are dropped.
    const auto done = completedAchievements("7;9;12;x");
    EXPECT_EQ(idsOf(done), (std::vector<std::int64_t>{7, 9}));
}

}  // namespace
}  // namespace qorble
