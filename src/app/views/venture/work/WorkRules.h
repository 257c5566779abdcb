#pragma once

// The work plots' timing and income, shared by the island and the plot screen. Times are whole
// seconds of the server clock: a reply's `systemTime` and a plot's `plantTime` (milliseconds)
// rounded up. The period (GameConfig 1807, hours) is cut into n equal income steps (GameConfig
// 1808, hours); a step counts from its beginning.
//
//   const auto timing = WorkRules::timing();            // nothing when the rows are unusable
//   const auto now = WorkRules::seconds(reply.get("systemTime"));
//   const auto p = WorkRules::progress(*timing, now, WorkRules::seconds(plot.get("plantTime")));
//   WorkRules::income(plot, p.counted - gotCount, timing->steps);   // produced, not yet paid
//
// The rows come from the server: a zero, fractional or missing step, or a period that is not a
// whole number of steps, gives no timing (and one log line), so no countdown or income shows.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Value.h"

namespace qorble::WorkRules {

inline constexpr int kPeriodRow = 1807;
inline constexpr int kStepRow = 1808;

struct Timing {
    std::int64_t period = 0;  // seconds
    std::int64_t step = 0;    // seconds
    std::int64_t steps = 0;   // n
};

// From the two hour values; nothing unless both are whole positive numbers and the period a
// whole number of steps.
std::optional<Timing> timingOf(const platform::Value& periodHours, const platform::Value& stepHours);
// From GameConfig 1807 and 1808, with a log line when they are unusable.
std::optional<Timing> timing();

// Milliseconds rounded up to whole seconds; 0 for a value that is no number.
std::int64_t seconds(const platform::Value& ms);

struct Progress {
    std::int64_t counted = 0;  // c: steps begun, at most n
    std::int64_t toNext = 0;   // d: seconds to the next step; not above 0 once finished
    bool producing() const { return toNext > 0; }
};
Progress progress(const Timing& timing, std::int64_t now, std::int64_t start);
// Seconds from now to the end of the period (negative once it is over).
std::int64_t timeLeft(const Timing& timing, std::int64_t now, std::int64_t start);

// The income of k steps of a plot detail (`baseProfit`, `monsterAdd` in hundredths of a percent,
// `helpAdd` in percent) out of n, rounded up; 0 for k or n not above 0.
std::int64_t income(const platform::Value& plot, std::int64_t steps, std::int64_t n);

// A worker's bonus from its fight power: fight / (fight + 50000) + 5 %, as a percentage cut to
// hundredths and at most 100; 5 % for a fight of 0 or less (or none).
double bonusPercent(const platform::Value& fight);

// The display name of troublemaker 1-3 (work log lines, the rescue game); the number itself
// for any other.
std::string troubleMakerName(std::int64_t id);

}  // namespace qorble::WorkRules
