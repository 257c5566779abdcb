#pragma once

// Requests of the arena. index: the opponent's place in the ranking.

#include "app/net_service/Request.h"

namespace qorble::ArenaService {
using namespace req;

// Opens ARENA_VIEW.
inline constexpr Request getArenaData{MsgID::GET_ARENA};
// The reply is a battle.
inline constexpr Request startArenaWar{MsgID::GET_ARENA_FIGHT, args("index"), number("index")};
// A sweep starts, then goes one step per request.
inline constexpr Request sendSaoDangStart{MsgID::GET_ARENA_SAO_DANG_START, args("index"),
                                          number("index")};
inline constexpr Request sendSaoDang{MsgID::GET_ARENA_SAO_DANG};
inline constexpr Request buyArenaFightCount{MsgID::ARENA_BUY_ITEM};

}  // namespace qorble::ArenaService
