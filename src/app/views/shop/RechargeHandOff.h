#pragma once

// The one road of a real-money purchase: a recharge tier ({costRMB, getDiamonds}) bought on the
// shop's recharge page or on the recharge screen. The client completes nothing; the game
// server credits what was paid and its later messages show it.
//
//   RechargeHandOff::buy(tier);
//
// - A closed-beta server: the closed-beta toast, nothing sent.
// - A phone (Android, iOS): the tier's price in yuan goes to the platform handler of the
//   channel bridge, which hands it to the phone activity; nothing goes to the game server.
// - A desktop build: the test purchase of the tier's diamonds, only from a developer build (a
//   build-time constant); any other desktop build shows a toast and sends nothing. Nothing read
//   at run time (the server type, the debug level, the launch configuration, a reply, a table)
//   turns the test purchase on.

#include <string_view>

#include "platform/Value.h"

namespace qorble::RechargeHandOff {

inline constexpr std::string_view kNoDesktopRecharge = "桌面版本不支持充值";

void buy(const platform::Value& tier);

}  // namespace qorble::RechargeHandOff
