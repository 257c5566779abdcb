/*
 * Splits whole seconds into clock and countdown texts, and places a moment within the local or
 * server day. The duration texts first raise negatives to 0, so their divisions and remainders
 * never see a negative number. The functions ending in "At" take the current time as arguments,
 * and their partners read the clock and pass it on.
 */
#include "app/common/FunctionsTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <cmath>

#include "app/Config.h"
#include "app/common/FunctionsText.h"
#include "platform/Clock.h"

namespace qorble::functions {

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

std::int64_t notNegative(std::int64_t seconds) { return seconds < 0 ? 0 : seconds; }

// For value >= 0, without the overflow of (value + unit - 1) / unit.
std::int64_t ceilDiv(std::int64_t value, std::int64_t unit) {
    return value / unit + (value % unit != 0 ? 1 : 0);
}

}  // namespace

std::string formatTimeToHourMinSec(std::int64_t seconds) {
    std::int64_t s = notNegative(seconds);
    return fmt::format("{:02d}:{:02d}:{:02d}", s / kHour, s % kHour / kMinute, s % kMinute);
}

std::string formatTime2ToHourMinSec(std::int64_t seconds) {
    std::int64_t s = notNegative(seconds);
    std::int64_t days = s / kDay;
    // Hours are what remains after the whole days, while minutes and seconds need no such step:
    // 90061 gives 1 day, 1 hour, 01 minute, 01 second.
    std::int64_t hours = (s - days * kDay) / kHour;
    std::int64_t minutes = s % kHour / kMinute;
    std::int64_t secs = s % kMinute;
    if (days > 0) return fmt::format("{}天{}时{:02d}分{:02d}秒", days, hours, minutes, secs);
    return fmt::format("{}时{:02d}分{:02d}秒", hours, minutes, secs);
}

std::string formatTimeToMinSec(std::int64_t seconds) {
    std::int64_t s = notNegative(seconds);
    return fmt::format("{:02d}:{:02d}", s / kMinute, s % kMinute);
}

std::string getTimeFormat(std::int64_t seconds) {
    std::int64_t s = notNegative(seconds);
    // Both limits are inclusive and tested from the smallest unit up, so an exact hour is still
    // told in minutes and an exact day in hours; 61 seconds round up to 2 minutes.
    if (s <= kHour) return std::to_string(ceilDiv(s, kMinute)) + getString(5000001);
    if (s <= kDay) return std::to_string(ceilDiv(s, kHour)) + getString(5000002);
    return std::to_string(ceilDiv(s, kDay)) + getString(5000003);
}

std::int64_t todayLeftSecAt(int hour, int minute, int second) {
    // At 00:00:00 this is the full 86400; at 23:59:60 it is 0, which the next line raises to 1.
    std::int64_t left =
        kDay - (static_cast<std::int64_t>(hour) * kHour + minute * kMinute + second);
    return left < 1 ? 1 : left;  // a leap second must not give 0
}

std::int64_t getTodayLeftSec() {
    auto now = platform::Clock::localNow();
    return todayLeftSecAt(now.hour, now.minute, now.second);
}

std::int64_t serverSecondsOfDay(std::int64_t epochSeconds) {
    if (const auto offset = config().serverUtcOffset) {
        // Far outside any reply's clock, where the sum could overflow, the offset is moot.
        constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
        // The margin of one day covers offsets of up to 86400 seconds either way.
        const bool far = epochSeconds > kMax - kDay || epochSeconds < -kMax + kDay;
        const std::int64_t shifted = far ? epochSeconds : epochSeconds + *offset;
        const std::int64_t day = shifted % kDay;
        // The remainder takes the sign of the dividend, so a negative one is moved into the day:
        // epoch 3600 with an offset of -18000 gives -14400, then 72000, which is 20:00 on the day
        // before.
        return day < 0 ? day + kDay : day;
    }
    const auto local = platform::Clock::localTime(epochSeconds);
    // A leap second at 23:59:60 would give 86400, so it is held at the last second of the day.
    return std::min<std::int64_t>(local.hour * kHour + local.minute * kMinute + local.second, kDay - 1);
}

std::string showTimeStringAt(double nowSeconds, double eventMs) {
    double elapsed = nowSeconds - std::ceil(eventMs / 1000);
    // Written as a negated >= because every comparison with NaN is false; a plain < would let NaN
    // through to the texts below.
    if (!(elapsed >= kMinute)) return "刚刚";  // also NaN
    double days = std::floor(elapsed / kDay);
    if (days > 0) return platform::numberToText(days) + "天前";
    double hours = std::floor(elapsed / kHour);
    if (hours > 0) return platform::numberToText(hours) + "小时前";
    return platform::numberToText(std::floor(elapsed / kMinute)) + "分钟前";
}

std::string getShowTimeString(std::optional<double> serverMs, double eventMs) {
    // Rounded up like the event time, so an event at the server's very moment has an elapsed time
    // of 0 and not -1.
    double now =
        serverMs ? std::ceil(*serverMs / 1000) : static_cast<double>(platform::Clock::nowSeconds());
    return showTimeStringAt(now, eventMs);
}

}  // namespace qorble::functions
