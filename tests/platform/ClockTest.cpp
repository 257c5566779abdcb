/*
 * Pins Clock to chosen instants and UTC offsets, then checks its units, its calendar breakdown and
 * its formatting. Both overrides are static state shared by all tests, so the fixture clears them
 * after each one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/Clock.h"

namespace platform {
namespace {

struct ClockTest : ::testing::Test {
    void TearDown() override {
        Clock::clearOverride();
        Clock::setUtcOffsetOverride(std::nullopt);
    }
};

TEST_F(ClockTest, FixedClockIsReadInEveryUnit) {
    Clock::setOverrideMilliseconds(1'700'000'000'123);
    EXPECT_EQ(Clock::nowMilliseconds(), 1'700'000'000'123);
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'000);
    EXPECT_DOUBLE_EQ(Clock::now(), 1'700'000'000.123);
    // 123 + 1'877 ms is exactly 2 s, so the seconds move from ...000 to ...002.
    Clock::advanceOverride(1'877);
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'002);
    Clock::setOverrideMilliseconds(-1);  // before the epoch: seconds round down
    EXPECT_EQ(Clock::nowSeconds(), -1);
    Clock::clearOverride();
    // Reads the real clock again, so this needs a machine whose date is past November 2023.
    EXPECT_GT(Clock::nowSeconds(), 1'700'000'000);
}

TEST_F(ClockTest, LocalBreakdownFollowsTheOffset) {
    struct Case {
        std::int64_t time;
        int offset;
        LocalDateTime expected;
        const char* formatted;  // "%c"
    };
    // The last two numbers are the weekday, with Sunday as 0, and the day of the year, counted
    // from 0: 14 November is 317. Eight hours added to 22:13:20 give 06:13:20 the next day, moving
    // both on by one.
    const Case cases[] = {
        {1'700'000'000, 0, {2023, 11, 14, 22, 13, 20, 2, 317}, "Tue Nov 14 22:13:20 2023"},
        {1'700'000'000, 8 * 3600, {2023, 11, 15, 6, 13, 20, 3, 318}, "Wed Nov 15 06:13:20 2023"},
        {1'704'067'199, 0, {2023, 12, 31, 23, 59, 59, 0, 364}, "Sun Dec 31 23:59:59 2023"},
        {1'704'067'200, 0, {2024, 1, 1, 0, 0, 0, 1, 0}, "Mon Jan  1 00:00:00 2024"},
        {-1, 0, {1969, 12, 31, 23, 59, 59, 3, 364}, "Wed Dec 31 23:59:59 1969"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formatted);
        Clock::setUtcOffsetOverride(c.offset);
        EXPECT_EQ(Clock::localTime(c.time), c.expected);
        EXPECT_EQ(Clock::format(c.time, "%c"), c.formatted);
    }
    Clock::setUtcOffsetOverride(0);
    EXPECT_EQ(Clock::format(1'700'000'000, "%Y-%m-%d %H:%M:%S"), "2023-11-14 22:13:20");
    // Milliseconds here, unlike the table's seconds: the last second of 2023 at offset 0.
    Clock::setOverrideMilliseconds(1'704'067'199'000);
    EXPECT_EQ(Clock::localNow().year, 2023);
}

TEST_F(ClockTest, TimesOutsideTheCalendarAndEmptyFormatsGiveNothing) {
    Clock::setUtcOffsetOverride(3600);
    // Adding the 3600 offset to this value would overflow, yet the result must be a default
    // LocalDateTime.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(Clock::localTime(huge), LocalDateTime{});
    EXPECT_EQ(Clock::format(huge, "%c"), "");
    EXPECT_EQ(Clock::format(0, ""), "");
    // Without an override the offset no longer comes from the test, and the same time must still
    // give the empty result.
    Clock::setUtcOffsetOverride(std::nullopt);
    EXPECT_EQ(Clock::localTime(huge), LocalDateTime{});
}

}  // namespace
}  // namespace platform
