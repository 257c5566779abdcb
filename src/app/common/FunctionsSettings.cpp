/*
 * Settings are kept as text in one shared store, so a value read back from it has lost the type it
 * was written with. The daily prompt choice is worked out from two such settings on each call and
 * keeps no state of its own.
 */
#include "app/common/FunctionsSettings.h"

#include <cmath>

#include "app/utils/ToString.h"
#include "platform/Clock.h"
#include "platform/UserDefault.h"

namespace qorble::functions {

void setUserLocalInfo(std::string_view key, const platform::Value& value, bool flush) {
    auto& store = platform::UserDefault::shared();
    store.setStringForKey(key, tostring(value));
    if (flush) store.flush();
}

platform::Value getUserLocalInfo(std::string_view key, const platform::Value& fallback) {
    const auto& store = platform::UserDefault::shared();
    auto stored = store.getString(key);
    if (stored) return platform::Value(*stored);  // an empty text is a text the key holds
    if (!store.loadError().empty()) return fallback;
    return platform::Value(tostring(fallback));
}

bool flushUserLocalInfo() { return platform::UserDefault::shared().flush(); }

bool isShowInspireTips() {
    auto saved = getUserLocalInfo(kTodayTipsTimeKey, 0).toNumber();
    bool chosen = getUserLocalInfo(kTodayTipsKey, "0").toText() == "1";
    if (!saved) return chosen;
    // Checked before the cast, since converting a NaN or a double beyond the 64-bit range is
    // undefined. A missing time reads as 0, which passes here but gives a day at the epoch, not
    // today.
    if (!std::isfinite(*saved) || std::fabs(*saved) > 1e15) return false;  // no calendar date
    auto then = platform::Clock::localTime(static_cast<std::int64_t>(*saved));
    auto now = platform::Clock::localNow();
    return chosen && then.year == now.year && then.yearDay == now.yearDay;
}

}  // namespace qorble::functions
