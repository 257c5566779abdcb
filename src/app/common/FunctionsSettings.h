#pragma once

// Local settings: texts in the platform's device-wide key-value store under fixed keys owned
// by the features that use them. A write reaches persistent storage when its writer or any
// later writer asks for a flush.

#include <string_view>

#include "platform/Value.h"

namespace qorble::functions {

// The endless tower's "do not prompt again today" choice: "1" or "0", and the local clock in
// whole seconds since the epoch, as text, when it was saved.
inline constexpr std::string_view kTodayTipsKey = "totayTips";
inline constexpr std::string_view kTodayTipsTimeKey = "totayTipsLocalTime";

// Stores the value's text under the key; flushes the store when asked.
void setUserLocalInfo(std::string_view key, const platform::Value& value, bool flush = false);
// The stored text; the default's text when the key holds nothing; the default as passed when
// the store's file could not be read.
platform::Value getUserLocalInfo(std::string_view key, const platform::Value& fallback);
// Writes the store to persistent storage; false when it cannot.
bool flushUserLocalInfo();

// True while the choice not to be prompted again today holds: "totayTips" is "1" and the
// saved time falls on today's local date. A saved time that is no number leaves the choice to
// decide alone.
bool isShowInspireTips();

}  // namespace qorble::functions
