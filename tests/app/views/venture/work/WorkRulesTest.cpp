/*
 * Checks the pure rules for work timing, income and worker bonus with tables of cases, without
 * views or a server. Config values become a Timing, which progress and timeLeft apply to a start
 * time, and the counted steps then decide the income.
 */
#include <gtest/gtest.h>

#include "app/views/venture/work/WorkRules.h"

namespace qorble {
namespace {

using platform::Value;
using WorkRules::Timing;

// In seconds, the unit of Timing. The config gives hours.
constexpr std::int64_t kHour = 3600;

TEST(WorkRules, TimingNeedsWholePositiveHoursAndAWholeNumberOfSteps) {
    struct Case {
        Value period, step;
        std::optional<std::int64_t> steps;
    };
    // An empty last field means the pair is refused. -8 / -2 would divide into four steps but is
    // refused for its sign, 0.5 for not being whole, while numbers written as text are accepted.
    const Case cases[] = {
        {Value(24), Value(6), 4},       {Value(8), Value(2), 4},   {Value(6), Value(6), 1},
        {Value(24), Value(0), {}},      {Value(0), Value(2), {}},  {Value(), Value(2), {}},
        {Value(8), Value(), {}},        {Value(5), Value(2), {}},  {Value(-8), Value(-2), {}},
        {Value(8), Value(0.5), {}},     {Value("8"), Value("2"), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period.toText() + " / " + c.step.toText());
        const auto t = WorkRules::timingOf(c.period, c.step);
        // Checked before t is read, as a refused pair has no value.
        ASSERT_EQ(t.has_value(), c.steps.has_value());
        if (!t) continue;
        EXPECT_EQ(t->steps, *c.steps);
        EXPECT_EQ(t->period, c.period.toNumber().value() * kHour);
        EXPECT_EQ(t->step * t->steps, t->period);
    }
}

// A 24-hour period in four 6-hour steps: a step counts from its beginning.
TEST(WorkRules, StepsCountFromTheirBeginning) {
    const Timing t = *WorkRules::timingOf(Value(24), Value(6));
    const std::int64_t start = 1'000'000;
    struct Case {
        std::int64_t elapsed, counted, toNext, left;
    };
    // Counted steps are the whole steps passed plus one, capped at four: at 18 hours that is 3 + 1
    // = 4, with the last step still running. Before the start it is 0, and past the end the times
    // go negative.
    const Case cases[] = {
        {-30, 0, 30, 24 * kHour + 30},
        {0, 1, 6 * kHour, 24 * kHour},
        {6 * kHour - 1, 1, 1, 18 * kHour + 1},
        {6 * kHour, 2, 6 * kHour, 18 * kHour},
        {18 * kHour, 4, 6 * kHour, 6 * kHour},
        {24 * kHour - 1, 4, 1, 1},
        {24 * kHour, 4, 0, 0},
        {30 * kHour, 4, -6 * kHour, -6 * kHour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        const auto p = WorkRules::progress(t, start + c.elapsed, start);
        EXPECT_EQ(p.counted, c.counted);
        EXPECT_EQ(p.toNext, c.toNext);
        EXPECT_EQ(p.producing(), c.toNext > 0);
        EXPECT_EQ(WorkRules::timeLeft(t, start + c.elapsed, start), c.left);
    }
}

TEST(WorkRules, ServerMillisecondsRoundUp) {
    EXPECT_EQ(WorkRules::seconds(Value(1000)), 1);
    EXPECT_EQ(WorkRules::seconds(Value(1001)), 2);
    // Too large for 32 bits, and one millisecond over still adds a full second.
    EXPECT_EQ(WorkRules::seconds(Value(1'700'000'000'001.0)), 1'700'000'001);
    EXPECT_EQ(WorkRules::seconds(Value()), 0);
    EXPECT_EQ(WorkRules::seconds(Value("x")), 0);
}

TEST(WorkRules, IncomeRoundsUpTheMultipliedShareOfSteps) {
    const Value plot = Value::record({{"baseProfit", 384}, {"monsterAdd", 525}, {"helpAdd", 10}});
    struct Case {
        std::int64_t steps, n, income;
    };
    // The factor is 1 + 525/10000 + 10/100 = 1.1525, so the full income is 442.56, rounded up to
    // 443, and a quarter is 110.64, rounded up to 111. Negative steps and a step count of zero
    // give 0.
    const Case cases[] = {{1, 4, 111}, {4, 4, 443}, {2, 4, 222}, {0, 4, 0}, {-1, 4, 0}, {1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(WorkRules::income(plot, c.steps, c.n), c.income);
    }
    EXPECT_EQ(WorkRules::income(Value::record({{"baseProfit", 400}}), 4, 4), 400) << "no bonus, exact";
}

TEST(WorkRules, WorkerBonusFromFightPower) {
    struct Case {
        Value fight;
        double percent;
    };
    // The values fit 5 + 100·f / (f + 50000), cut to two decimals and capped at 100: 60000 gives
    // 59.5454, cut to 59.54. At -50000 the divisor would be zero, and the result is the base of 5.
    const Case cases[] = {{Value(60000), 59.54}, {Value(19 * 50000), 100}, {Value(5e7), 100},
                          {Value(50000), 55},    {Value(0), 5},            {Value(-50000), 5},
                          {Value(), 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fight.toText());
        EXPECT_DOUBLE_EQ(WorkRules::bonusPercent(c.fight), c.percent);
    }
}

}  // namespace
}  // namespace qorble
