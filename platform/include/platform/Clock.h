#pragma once

// Wall-clock time and its local calendar breakdown. Tests may fix the clock and the offset of
// local time from UTC so that results do not depend on the machine.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct LocalDateTime {
    int year = 0;
    int month = 0;    // 1-12
    int day = 0;      // 1-31
    int hour = 0;     // 0-23
    int minute = 0;   // 0-59
    int second = 0;   // 0-60
    int weekday = 0;  // 0 Sunday .. 6 Saturday
    int yearDay = 0;  // 0-365
    bool operator==(const LocalDateTime&) const = default;
};

class Clock {
public:
    // Since the Unix epoch: milliseconds, whole seconds (rounded down), seconds with fraction.
    static std::int64_t nowMilliseconds();
    static std::int64_t nowSeconds();
    static double now();

    // Local calendar fields of a time in seconds since the epoch; all fields 0 when the time
    // lies outside what the calendar can show.
    static LocalDateTime localTime(std::int64_t epochSeconds);
    static LocalDateTime localNow() { return localTime(nowSeconds()); }
    // strftime of the local time ("%c" gives the default date-and-time form); empty when the
    // result would be empty or longer than 4 KiB.
    static std::string format(std::int64_t epochSeconds, std::string_view strftimeFormat);

    // Test hooks, any thread. The fixed clock stays where it is put until advanced or cleared.
    static void setOverrideMilliseconds(std::int64_t epochMilliseconds);
    static void advanceOverride(std::int64_t milliseconds);
    static void clearOverride();
    // Local time becomes UTC plus this many seconds instead of the machine's time zone.
    static void setUtcOffsetOverride(std::optional<int> seconds);
};

}  // namespace platform
