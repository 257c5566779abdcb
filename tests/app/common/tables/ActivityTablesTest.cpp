/*
 * Checks the rules behind the activity pages: which rows a strip shows at a given time, how wheel
 * text is parsed, and how reward tiers get their state and order. The strip and level-gift tests
 * read rows from a table and need a live runtime; the other checks work on values built in place.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/common/tables/ActivityTables.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using namespace ActivityTables;

// Builds one ActivityConfig row. Start and end are in milliseconds, and the icon has a leading #
// that stripIcon must remove.
Value page(int id, int type, int order, double start = -28799000, double end = 4102329599000) {
    return Value::record({{"id", id},
                          {"type", type},
                          {"order", order},
                          {"starttime", start},
                          {"endtime", end},
                          {"icon", "#act.png"}});
}

using testsupport::idsOf;

class ActivityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The type 1 rows are put out of order, and two of them have order 0, so the welfare strip
        // has to both filter and sort.
        testsupport::putTable("ActivityConfig",
                              {page(1003, 1, 2), page(1001, 1, 1), page(1011, 1, 0),
                               page(1002, 1, 0), page(2001, 2, 1, 1000, 2000),
                               page(2002, 2, 2, 1000, 2000), page(2011, 3, 1, 3000, 4000)});
    }
    ScopedRuntime runtime;
};

TEST_F(ActivityTest, StripsAndTheFirstRechargeRow) {
    EXPECT_EQ(idsOf(welfareStrip()), (std::vector<std::int64_t>{1001, 1003}))
        << "rows of order 0 open no page";
    EXPECT_EQ(firstRechargeRow().get("order"), Value(0));
    EXPECT_EQ(idsOf(eventStrip(2000)), (std::vector<std::int64_t>{2001, 2002}))
        << "the end is included";
    EXPECT_EQ(idsOf(eventStrip(999)), (std::vector<std::int64_t>{})) << "a start 1 ms later is not";
    // Type 3 rows share the event strip with type 2; at 3500 only 2011 is inside its window.
    EXPECT_EQ(idsOf(eventStrip(3500)), (std::vector<std::int64_t>{2011}));
    EXPECT_EQ(stripIcon(firstRechargeRow()), "act.png");
    // 10500 - 1000 leaves 9500 ms, cut to 9 whole seconds. Past the end the result is 0, not
    // negative.
    EXPECT_EQ(secondsLeft(page(1, 2, 1, 0, 10500), 1000), 9);
    EXPECT_EQ(secondsLeft(page(1, 2, 1, 0, 500), 1000), 0);
}

TEST(Wheel, FormAndSlots) {
    const auto wheel = parseWheel("77|2&1&1;2&2&1;2&3&1;2&4&1;2&5&1;2&6&1|2&1300&1");
    ASSERT_TRUE(wheel);
    // Slots count from 1, and an id that is not on the wheel has no slot.
    EXPECT_EQ(wheelSlotOf(*wheel, 4), 4);
    EXPECT_FALSE(wheelSlotOf(*wheel, 9));
    EXPECT_EQ(wheel->costs, (std::vector<std::string>{"2&1300&1"}));
    // A wheel needs exactly three parts and six prizes. Their ids must differ, because wheelSlotOf
    // finds a slot by id.
    const char* bad[] = {
        "",
        "77",
        "77|2&1&1",
        "77|2&1&1;2&2&1;2&3&1;2&4&1;2&5&1|x",
        "77|2&1&1;2&1&1;2&3&1;2&4&1;2&5&1;2&6&1|x",  // two prizes of one id
        "77|2&1&1;2&2&1;2&3&1;2&4&1;2&5&1;2&6&1;2&7&1|x",
        "a|b|c|d",
    };
    for (const char* text : bad) EXPECT_FALSE(parseWheel(text)) << text;
}

TEST(Tiers, ClaimsStatesAndOrders) {
    EXPECT_EQ(claimsLeft(Value::record({{"times", 4}}), 1), 3);
    // More claims than allowed still leave 0.
    EXPECT_EQ(claimsLeft(Value::record({{"times", 4}}), 9), 0);
    EXPECT_EQ(entriesShown("EverydayGiftConfig"), 4u);
    EXPECT_EQ(entriesShown("SingleRebateConfig"), 3u);
    EXPECT_EQ(entriesShown("LevelAwardConfig"), 3u);

    const auto day = [](int id) { return Value::record({{"id", id}}); };
    // Rows before the current day count as claimed and rows after it as not claimable, whatever
    // state is passed; only the current day's row uses the third argument.
    EXPECT_EQ(dailyGiftState(day(1), 1, kClaimable), kClaimable) << "day 1: nothing before it";
    EXPECT_EQ(dailyGiftState(day(6), 7, kClaimable), kClaimed);
    EXPECT_EQ(dailyGiftState(day(7), 7, kClaimed), kClaimed);
    EXPECT_EQ(dailyGiftState(day(2), 1, kClaimable), kNotClaimable);

    std::vector<Tier> daily{{day(1), kClaimed}, {day(2), kNotClaimable}, {day(3), kClaimable}};
    orderDailyTiers(daily);
    EXPECT_EQ(daily[0].row.get("id"), Value(3));
    EXPECT_EQ(daily[1].row.get("id"), Value(1));
    std::vector<Tier> event{
        {day(1), kClaimed}, {day(2), kNotClaimable}, {day(3), kClaimable}, {day(4), kClaimable}};
    // Claimable tiers come first, then those not yet claimable, then claimed ones. Tiers 3 and 4
    // tie and keep their order.
    orderEventTiers(event);
    std::vector<std::int64_t> order;
    for (const Tier& t : event) order.push_back(t.row.get("id").asInt());
    EXPECT_EQ(order, (std::vector<std::int64_t>{3, 4, 2, 1}));

    // A tier with only its first flag set leads, one with neither follows, and one with both goes
    // last.
    std::vector<LevelTier> levels{
        {day(1), true, true}, {day(2), false, false}, {day(3), true, false}};
    orderLevelTiers(levels);
    EXPECT_EQ(levels[0].row.get("id"), Value(3));
    EXPECT_EQ(levels[1].row.get("id"), Value(2));
    EXPECT_EQ(levels[2].row.get("id"), Value(1));
}

TEST(Tiers, LevelGiftRowsByRequirement) {
    ScopedRuntime runtime;
    testsupport::putTable("LevelAwardConfig",
                          {Value::record({{"id", 1}, {"requirementId", 100401}}),
                           Value::record({{"id", 2}, {"requirementId", 100402}})});
    // The lookup goes by requirementId, not by row id.
    EXPECT_EQ(levelAwardByRequirement(100402).get("id"), Value(2));
    EXPECT_TRUE(levelAwardByRequirement(100499).isNil());
}

}  // namespace
}  // namespace qorble
