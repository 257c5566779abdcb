/*
 * Declares the technology core requests as compile-time constants that are sent by calling them.
 * Requests about a technology type take typeId but send it as `type`, while the others that take
 * an argument keep the name configId.
 */
#pragma once

// Requests of the technology cores.

#include "app/net_service/Request.h"

namespace qorble::MonsterTechService {
using namespace req;

// Opens MONSTERTECH_VIEW.
inline constexpr Request getInfo{MsgID::MONSTER_TECH_INFO};
// Opens MONSTERTECHSWALLOW_VIEW for the technology type.
inline constexpr Request getDetailInfo{MsgID::MONSTER_TECH_DETAIL, args("typeId"),
                                       number("type", "typeId")};
// The kind is number, so the id is passed on as the caller gives it, without conversion.
inline constexpr Request takeIn{MsgID::MONSTER_TECH_TAKEIN, args("configId"), number("configId")};
inline constexpr Request takeOut{MsgID::MONSTER_TECH_TAKEOUT, args("configId"), number("configId")};
// getTypeAward(3) sends type = 3.
inline constexpr Request getTypeAward{MsgID::MONSTER_TECH_TYPEAWARD, args("typeId"),
                                      number("type", "typeId")};
inline constexpr Request getSwallowAward{MsgID::MONSTER_TECH_MONAWARD, args("configId"),
                                         number("configId")};

}  // namespace qorble::MonsterTechService
