/*
 * Stores one entry per silenced day in the user's local info, so nothing has to be reset: the next
 * day's value differs and the prompt comes back.
 */
#include "app/views/formation/UpgradeStonePrompt.h"

#include <cstdio>

#include "app/cache/Cache.h"
#include "app/common/FunctionsSettings.h"
#include "app/common/RowUtils.h"

namespace qorble::UpgradeStonePrompt {

std::string keyFor(const platform::LocalDateTime& date) {
    return std::to_string(date.year) + std::to_string(date.month) + std::to_string(date.day) +
           "buyUpgradeStone";
}

// 12 January 2025 gives 20250112 and 2 November 20251102, which tells apart two dates whose key is
// the same.
std::string valueFor(const platform::LocalDateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

bool silencedToday() {
    // The clock is read once, so key and value belong to the same day even at midnight.
    const auto today = platform::Clock::localNow();
    return functions::getUserLocalInfo(keyFor(today), "").toText() == valueFor(today);
}

void silenceToday() {
    const auto today = platform::Clock::localNow();
    functions::setUserLocalInfo(keyFor(today), platform::Value(valueFor(today)), true);
}

double unitPrice() {
    const platform::Value row = rows::firstRow(Cache::getShopConfig(), [](const platform::Value& r) {
        return rows::fieldIs(r, "baseOutfitId", kStoneItemId);
    });
    return rows::num(row, "price");
}

}  // namespace qorble::UpgradeStonePrompt
