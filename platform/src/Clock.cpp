#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <vector>

namespace platform {

namespace {

std::atomic<bool> clockFixed{false};
std::atomic<std::int64_t> fixedMilliseconds{0};
std::atomic<bool> offsetFixed{false};
std::atomic<int> fixedOffset{0};

char emptyZone[] = "";

// The broken-down local time; false when the time cannot be shown.
bool breakDown(std::int64_t epochSeconds, std::tm& out) {
    if (offsetFixed.load()) {
        const int offset = fixedOffset.load();
        std::int64_t shifted = 0;
        if (__builtin_add_overflow(epochSeconds, offset, &shifted)) return false;
        const auto t = static_cast<std::time_t>(shifted);
        if (::gmtime_r(&t, &out) == nullptr) return false;
        out.tm_gmtoff = offset;
        out.tm_zone = emptyZone;
        return true;
    }
    const auto t = static_cast<std::time_t>(epochSeconds);
    return ::localtime_r(&t, &out) != nullptr;
}

}  // namespace

std::int64_t Clock::nowMilliseconds() {
    if (clockFixed.load()) return fixedMilliseconds.load();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::nowSeconds() {
    const std::int64_t ms = nowMilliseconds();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

double Clock::now() { return static_cast<double>(nowMilliseconds()) / 1000.0; }

LocalDateTime Clock::localTime(std::int64_t epochSeconds) {
    std::tm tm{};
    if (!breakDown(epochSeconds, tm)) return {};
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
            tm.tm_min,         tm.tm_sec,     tm.tm_wday, tm.tm_yday};
}

std::string Clock::format(std::int64_t epochSeconds, std::string_view strftimeFormat) {
    std::tm tm{};
    if (strftimeFormat.empty() || !breakDown(epochSeconds, tm)) return {};
    const std::string pattern(strftimeFormat);
    // Most texts fit in place (a log line's stamp is one per line).
    char local[256];
    if (const std::size_t n = std::strftime(local, sizeof local, pattern.c_str(), &tm); n > 0)
        return std::string(local, n);
    std::vector<char> buffer(512);
    while (buffer.size() <= 4096) {
        const std::size_t n = std::strftime(buffer.data(), buffer.size(), pattern.c_str(), &tm);
        if (n > 0) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
    return {};
}

void Clock::setOverrideMilliseconds(std::int64_t epochMilliseconds) {
    fixedMilliseconds.store(epochMilliseconds);
    clockFixed.store(true);
}

void Clock::advanceOverride(std::int64_t milliseconds) {
    fixedMilliseconds.fetch_add(milliseconds);
    clockFixed.store(true);
}

void Clock::clearOverride() { clockFixed.store(false); }

void Clock::setUtcOffsetOverride(std::optional<int> seconds) {
    fixedOffset.store(seconds.value_or(0));
    offsetFixed.store(seconds.has_value());
}

}  // namespace platform
