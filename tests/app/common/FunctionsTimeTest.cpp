/*
 * Checks duration texts, "ago" texts and the second of the day at the values where the output
 * changes. Most tests pass plain numbers, so no clock is involved. The others fix the process-wide
 * clock and zone offset and must restore both, or later tests in the same process would see them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/Config.h"
#include "app/Runtime.h"
#include "app/common/FunctionsTime.h"
#include "platform/Clock.h"
#include "support/CaseName.h"

namespace qorble::functions {
namespace {

// One duration with its three expected texts.
struct DurationCase {
    std::int64_t seconds;
    const char* hourMinSec;
    const char* dayHourMinSec;
    const char* minSec;
};

class DurationTexts : public testing::TestWithParam<DurationCase> {};

TEST_P(DurationTexts, AtTheirBoundaries) {
    const auto& c = GetParam();
    EXPECT_EQ(formatTimeToHourMinSec(c.seconds), c.hourMinSec);
    EXPECT_EQ(formatTime2ToHourMinSec(c.seconds), c.dayHourMinSec);
    EXPECT_EQ(formatTimeToMinSec(c.seconds), c.minSec);
}

// The first text lets hours run past 24 and the third lets minutes run past 60, so 3725 seconds is
// "62:05" there. The second adds days only from 86400 seconds on and leaves its hours unpadded. A
// negative duration reads as zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, DurationTexts,
    testing::Values(DurationCase{0, "00:00:00", "0时00分00秒", "00:00"},
                    DurationCase{3725, "01:02:05", "1时02分05秒", "62:05"},
                    DurationCase{86399, "23:59:59", "23时59分59秒", "1439:59"},
                    DurationCase{86400, "24:00:00", "1天0时00分00秒", "1440:00"},
                    DurationCase{90061, "25:01:01", "1天1时01分01秒", "1501:01"},
                    DurationCase{360000, "100:00:00", "4天4时00分00秒", "6000:00"},
                    DurationCase{-5, "00:00:00", "0时00分00秒", "00:00"}),
    [](const ::testing::TestParamInfo<DurationCase>& info) {
        const auto& c = info.param;
        return testsupport::caseName("Seconds", static_cast<double>(c.seconds));
    });

TEST(GetTimeFormat, RoundsUpAndSwitchesUnitAfterTheBound) {
    EXPECT_EQ(getTimeFormat(0), "0分钟");
    // A single second already counts as a full minute, since partial units are rounded up.
    EXPECT_EQ(getTimeFormat(1), "1分钟");
    EXPECT_EQ(getTimeFormat(3600), "60分钟");
    // The bound itself still belongs to the smaller unit: 3600 is 60 minutes, and 3601 rounds up
    // to 2 hours.
    EXPECT_EQ(getTimeFormat(3601), "2小时");
    EXPECT_EQ(getTimeFormat(5400), "2小时");
    EXPECT_EQ(getTimeFormat(86400), "24小时");
    EXPECT_EQ(getTimeFormat(86401), "2天");
    EXPECT_EQ(getTimeFormat(3 * 86400 + 1), "4天");
    // The largest 64-bit value leaves no room to add 86399 before dividing, so rounding up has to
    // work without overflowing.
    EXPECT_EQ(getTimeFormat(std::numeric_limits<std::int64_t>::max()), "106751991167301天");
}

TEST(TodayLeftSec, FromMidnightToTheLastSecond) {
    EXPECT_EQ(todayLeftSecAt(0, 0, 0), 86400);
    EXPECT_EQ(todayLeftSecAt(23, 59, 59), 1);
    EXPECT_EQ(todayLeftSecAt(12, 30, 0), 41400);
}

TEST(ShowTimeString, AgoTextsAtTheirBoundaries) {
    const double now = 1000000;
    // The current time is in seconds but the event time in milliseconds, hence the factor of 1000
    // on the second argument alone.
    auto ago = [&](double seconds) { return showTimeStringAt(now, (now - seconds) * 1000); };
    EXPECT_EQ(ago(0), "刚刚");
    EXPECT_EQ(ago(59), "刚刚");
    EXPECT_EQ(ago(60), "1分钟前");
    EXPECT_EQ(ago(3599), "59分钟前");
    EXPECT_EQ(ago(3600), "1小时前");
    EXPECT_EQ(ago(86399), "23小时前");
    EXPECT_EQ(ago(86400 * 3), "3天前");
    EXPECT_EQ(ago(-500), "刚刚");  // in the future
    // The event time is rounded up to whole seconds: 60.5 s ago counts as 60 - 1 + 1.
    EXPECT_EQ(showTimeStringAt(now, (now - 60) * 1000 + 1), "刚刚");
    EXPECT_EQ(showTimeStringAt(now, std::numeric_limits<double>::quiet_NaN()), "刚刚");
}

// The last check uses a server time one millisecond short of an hour after the event. Rounded up,
// the gap is 3600 seconds and reads as one hour; rounded down it would be 3599 and read as 59
// minutes.
TEST(ClockTimeTexts, FollowTheLocalClockOrTheServerTime) {
    platform::Clock::setUtcOffsetOverride(8 * 3600);
    platform::Clock::setOverrideMilliseconds(1704069000000);  // 2024-01-01 08:30:00 at UTC+8
    // At 08:30 local time 55800 seconds of the day are left.
    EXPECT_EQ(getTodayLeftSec(), 86400 - 8 * 3600 - 30 * 60);
    EXPECT_EQ(getShowTimeString(std::nullopt, (1704069000.0 - 7200) * 1000), "2小时前");
    // The server's time wins over the local clock; it is rounded up to whole seconds.
    EXPECT_EQ(getShowTimeString(1704069000.0 * 1000 + 3600 * 1000 - 1, 1704069000.0 * 1000),
              "1小时前");
    // Plain statements are enough for the reset because the EXPECT checks above carry on after a
    // failure.
    platform::Clock::clearOverride();
    platform::Clock::setUtcOffsetOverride(std::nullopt);
}

// The modes' windows follow the server's zone when the launch configuration names one, and
// the device's zone (here fixed at UTC+1) when it does not.
TEST(ServerSecondsOfDay, FollowTheConfiguredZoneElseTheDevices) {
    ScopedRuntime runtime;
    platform::Clock::setUtcOffsetOverride(3600);
    // Its destructor restores the zone offset on every way out of the test.
    struct ResetZone {
        ~ResetZone() { platform::Clock::setUtcOffsetOverride(std::nullopt); }
    } resetZone;
    const std::int64_t utc1959 = 19 * 3600 + 59 * 60 + 59;  // 1970-01-01 19:59:59 UTC
    struct Case {
        std::optional<int> serverOffset;
        std::int64_t epochSeconds, secondsOfDay;
    };
    // At UTC+8, 71999 + 28800 passes midnight and wraps to 14399, which is 03:59:59. At UTC-5,
    // 3600 - 18000 is negative and wraps to 72000, the evening before, and epoch second -1 is the
    // last second of a day. For the largest 64-bit value the offset cannot be added without
    // overflow; the expected 55807 is that maximum modulo 86400.
    for (const Case& c : {Case{std::nullopt, utc1959, utc1959 + 3600}, Case{0, utc1959, utc1959},
                          Case{8 * 3600, utc1959, utc1959 + 8 * 3600 - 86400},
                          Case{-5 * 3600, 3600, 86400 - 4 * 3600}, Case{0, -1, 86399},
                          Case{14 * 3600, std::numeric_limits<std::int64_t>::max(), 55807}}) {
        // Names the epoch second in a failure message, since the cases share one check.
        SCOPED_TRACE(c.epochSeconds);
        config().serverUtcOffset = c.serverOffset;
        EXPECT_EQ(serverSecondsOfDay(c.epochSeconds), c.secondsOfDay);
    }
}

}  // namespace
}  // namespace qorble::functions
