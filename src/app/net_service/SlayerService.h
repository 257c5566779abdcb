#pragma once

// Requests of the slayer mode.

#include "app/net_service/Request.h"

namespace qorble::SlayerService {
using namespace req;

inline constexpr Request getBaseData{MsgID::SLAYER_BASE};
// The state of the kill-all check box.
inline constexpr Request sendSlayer{MsgID::SLAYER_KILL, args("all"), yesNo("isOneKey", "all")};
inline constexpr Request buyKillCount{MsgID::SLAYER_BUYSKILLCOUNT};

}  // namespace qorble::SlayerService
