#pragma once

// Requests of the world boss.

#include "app/net_service/Request.h"

namespace qorble::WorldBossService {
using namespace req;

// Opens WORLDBOSSMAIN_VIEW, with the server's clock.
inline constexpr Request getWorldBossInfo{MsgID::WORLDBOSS_INFO, args(),
                                          constant("__system_time__", 1)};
// The reply is a battle.
inline constexpr Request fight{MsgID::WORLDBOSS_FIGHT};
// Sent whenever WORLDBOSSMAIN_VIEW closes; nothing reads the reply.
inline constexpr Request exitFightView{MsgID::WORLDBOSS_EXIT};
// 1 the plain inspiration, 2 the special one.
inline constexpr Request inspire{MsgID::WORLDBOSS_GUWU, args("type"), number("type")};
// Opens WORLDBOSSAWARD_VIEW.
inline constexpr Request getRankInfo{MsgID::WORLDBOSS_RANKINFO};
inline constexpr Request autoFight{MsgID::WORLDBOSS_AUTOFIGHT};

}  // namespace qorble::WorldBossService
