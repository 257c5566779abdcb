#pragma once

// The function library's duration and clock texts. Durations are whole seconds; a negative
// duration counts as 0 and a fraction is dropped.

#include <cstdint>
#include <optional>
#include <string>

namespace qorble::functions {

// "%02d:%02d:%02d" of hours (may pass 99), minutes, seconds: 3725 gives "01:02:05".
std::string formatTimeToHourMinSec(std::int64_t seconds);
// "%d天%d时%02d分%02d秒" from a whole day on, else "%d时%02d分%02d秒".
std::string formatTime2ToHourMinSec(std::int64_t seconds);
// "%02d:%02d" of whole minutes (may pass 59) and seconds: 3725 gives "62:05".
std::string formatTimeToMinSec(std::int64_t seconds);
// A count rounded up and its unit word: minutes up to an hour, hours up to a day, else days
// (3600 gives 60 minutes, 3601 gives 2 hours, 86401 gives 2 days; 0 gives 0 minutes).
std::string getTimeFormat(std::int64_t seconds);

// Seconds left until the next local midnight: 1 to 86400.
std::int64_t getTodayLeftSec();
std::int64_t todayLeftSecAt(int hour, int minute, int second);

// The time of day, in seconds from midnight (0-86399), of a moment in whole seconds since the
// epoch on the game server's clock: UTC plus the launch configuration's SERVER_UTC_OFFSET, or
// the device's zone when it sets none. The modes' daily windows are read this way.
std::int64_t serverSecondsOfDay(std::int64_t epochSeconds);

// How long ago an event was, from `nowSeconds`: "N天前", "N小时前", "N分钟前" or "刚刚" (also
// for a time in the future). The event time is in milliseconds, rounded up to seconds.
std::string showTimeStringAt(double nowSeconds, double eventMs);
// The same from the server's time in milliseconds (rounded up to seconds) when given, else
// from the local clock.
std::string getShowTimeString(std::optional<double> serverMs, double eventMs);

}  // namespace qorble::functions
