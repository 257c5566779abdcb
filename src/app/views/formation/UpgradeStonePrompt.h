#pragma once

// Whether the upgrade-stone purchase prompt is silenced for today, shared by the prompt and the
// monster upgrade screen. The key runs the local year, month and day together without leading
// zeros, so two dates of a year can share it (12 January and 2 November); the value is the
// zero-padded local date, and only a value equal to today's date silences the prompt.
//
//   if (!UpgradeStonePrompt::silencedToday()) openView(BUYUPGRADESTONE_VIEW(), stones);
//   UpgradeStonePrompt::silenceToday();   // the prompt's confirm with its tick shown

#include <string>

#include "platform/Clock.h"

namespace qorble::UpgradeStonePrompt {

inline constexpr int kStoneItemId = 1002;

std::string keyFor(const platform::LocalDateTime& date);
std::string valueFor(const platform::LocalDateTime& date);
bool silencedToday();
// Writes today's key and flushes the store at once.
void silenceToday();
// The price of one stone: the first shop row selling item 1002; 0 without one.
double unitPrice();

}  // namespace qorble::UpgradeStonePrompt
