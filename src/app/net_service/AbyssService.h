#pragma once

// Requests of the endless tower.

#include "app/net_service/Request.h"

namespace qorble::AbyssService {
using namespace req;

// Opens ENDLESS_MAIN.
inline constexpr Request sendForAbyssMainData{MsgID::ABYSS_MAIN};
// One ranking group, the tab of the star ranking.
inline constexpr Request sendStarRankData{MsgID::ABYSS_RANK, args("level"), number("level")};
// The chosen inspiration, 1 to 3.
inline constexpr Request sendInspire{MsgID::ABYSS_INSPIRE, args("configId"), number("configId")};
// The chosen challenge, 1 to 3; the reply is a battle.
inline constexpr Request sendAbyssFight{MsgID::ABYSS_FIGHT, args("level"), number("level")};
inline constexpr Request sendGetAward{MsgID::ABYSS_GET_AWARD};
// 1 or 10.
inline constexpr Request sendBuyAward{MsgID::ABYSS_BUY_AWARD, args("count"), number("count")};
// A sweep starts, then goes one step per request.
inline constexpr Request sendSaoDangStart{MsgID::ABYSS_SAO_DANG_START};
inline constexpr Request sendSaoDang{MsgID::ABYSS_SAO_DANG};
inline constexpr Request sendSetAbyss{MsgID::RESET_ABYSS};

}  // namespace qorble::AbyssService
