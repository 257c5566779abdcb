#pragma once

// Requests of the ultimate fight.

#include "app/net_service/Request.h"

namespace qorble::UltimaFightService {
using namespace req;

inline constexpr Request joinUltimaFightService{MsgID::ULTIMAFIGHT_JOIN};
// Switches automatic matching.
inline constexpr Request autoFindPlayer{MsgID::ULTIMAFIGHT_AUTOFIND};
// Opens ULTIMAFIGHT_VIEW.
inline constexpr Request getUltimaFightInfo{MsgID::ULTIMAFIGHT_INFO};
inline constexpr Request findPlayer{MsgID::ULTIMAFIGHT_FIND};
inline constexpr Request buyBuff{MsgID::ULTIMAFIGHT_BUYBUFF};
// Opens ULTIMAFIGHTTEAM_VIEW.
inline constexpr Request getTeamList{MsgID::ULTIMAFIGHT_TEAMLIST};
// Sent whenever ULTIMAFIGHTFIND_VIEW closes; nothing reads the reply.
inline constexpr Request exitFightView{MsgID::ULTIMAFIGHT_EXIT};

}  // namespace qorble::UltimaFightService
