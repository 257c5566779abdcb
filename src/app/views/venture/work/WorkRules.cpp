/*
 * Does the plots' arithmetic and keeps no state between calls. Two config values become a Timing,
 * progress and timeLeft place a moment within it, and income turns a number of steps into an
 * amount. progress divides by the step without a check, so the Timing must come from timingOf or
 * timing; a default one has a step of 0.
 */
#include "app/views/venture/work/WorkRules.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/utils/Print.h"

namespace qorble::WorkRules {

using platform::Value;

namespace {

constexpr std::int64_t kHour = 3600;
constexpr double kBonusBase = 50000;
constexpr double kBonusFloor = 0.05;
constexpr const char* kTroubleMakers[] = {"小捣蛋", "坏脾气", "大魔王"};

std::optional<std::int64_t> wholePositive(const Value& v) {
    const auto n = v.toNumber();
    // The upper limit keeps the cast and the later multiplication by 3600 far inside 64 bits.
    if (!n || !std::isfinite(*n) || *n < 1 || *n != std::floor(*n) || *n > 1e6) return std::nullopt;
    return static_cast<std::int64_t>(*n);
}

}  // namespace

std::optional<Timing> timingOf(const Value& periodHours, const Value& stepHours) {
    const auto period = wholePositive(periodHours);
    const auto step = wholePositive(stepHours);
    // The empty tests must come first, as the remainder reads both values. 8 h in steps of 2 h
    // gives a period of 28800 s, a step of 7200 s and 4 steps; 8 h in steps of 3 h gives nothing.
    if (!period || !step || *period % *step != 0) return std::nullopt;
    return Timing{*period * kHour, *step * kHour, *period / *step};
}

std::optional<Timing> timing() {
    const Value period = Cache::getGameConfigDataById(kPeriodRow).get("value");
    const Value step = Cache::getGameConfigDataById(kStepRow).get("value");
    auto t = timingOf(period, step);
    if (!t)
        gprint("work: unusable work period " + period.toText() + " h / step " + step.toText() +
               " h; no countdowns or income");
    return t;
}

std::int64_t seconds(const Value& ms) {
    const auto n = ms.toNumber();
    if (!n || !std::isfinite(*n)) return 0;
    return static_cast<std::int64_t>(std::ceil(*n / 1000.0));
}

Progress progress(const Timing& timing, std::int64_t now, std::int64_t start) {
    // The closed form of stepping d = start - now up by one step while d <= 0 and c < n.
    if (now < start) return {0, start - now};
    // With 4 steps of 7200 s, 10000 s after the start gives 10000 / 7200 + 1 = 2 steps begun and
    // 14400 - 10000 = 4400 s to the next. After 30000 s the count is held at 4 and the remainder
    // is -1200, which ends producing().
    const std::int64_t counted = std::min(timing.steps, (now - start) / timing.step + 1);
    return {counted, start + counted * timing.step - now};
}

std::int64_t timeLeft(const Timing& timing, std::int64_t now, std::int64_t start) {
    return start + timing.period - now;
}

std::int64_t income(const Value& plot, std::int64_t steps, std::int64_t n) {
    if (steps <= 0 || n <= 0) return 0;
    const auto field = [&](const char* name) {
        const auto v = plot.get(name).toNumber();
        return v && std::isfinite(*v) ? *v : 0.0;
    };
    // The two bonuses are added together, not compounded. A monsterAdd of 2500 and a helpAdd of 25
    // give 1.5; with a baseProfit of 1001 and n = 4, two steps make 750.75, paid as 751. Rounding
    // comes last, so two single steps of 376 would add up to more.
    const double m = 1 + field("monsterAdd") / 10000 + field("helpAdd") / 100;
    const double value = m * field("baseProfit") / static_cast<double>(n) * static_cast<double>(steps);
    return static_cast<std::int64_t>(std::ceil(value));
}

double bonusPercent(const Value& fight) {
    const double f = fight.toNumber().value_or(0);
    // A fight of 50000 gives 0.5 + 0.05, so 55. The fraction nears 1 for large values and the sum
    // would pass 1 above 950000, hence the cap below.
    const double b = f > 0 && std::isfinite(f) ? f / (f + kBonusBase) + kBonusFloor : kBonusFloor;
    return std::min(100.0, std::floor(b * 10000) / 100);
}

std::string troubleMakerName(std::int64_t id) {
    if (id >= 1 && id <= 3) return kTroubleMakers[id - 1];
    return std::to_string(id);
}

}  // namespace qorble::WorkRules
