#pragma once

// Requests of the treasure hunt.

#include "app/net_service/Request.h"

namespace qorble::TreasureHuntService {
using namespace req;

// Opens TREASUREHUNT_VIEW.
inline constexpr Request getBaseInfo{MsgID::TREASURE_HUNT_INFO};
// The chosen difficulty; the reply is a battle.
inline constexpr Request sendTreasureHunt{MsgID::TREASURE_HUNT_FIGHT, args("diffId"),
                                          number("diffid", "diffId")};
inline constexpr Request buyFightCount{MsgID::TREASURE_HUNT_BUY};

}  // namespace qorble::TreasureHuntService
