#pragma once

// Requests of the player's profile and stamina.

#include "app/net_service/Request.h"

namespace qorble::RoleService {
using namespace req;

// Role creation: sex 1 male, 2 female; the name as typed.
inline constexpr Request createRole{MsgID::CREATE_ROLE, record("sex", "name"), number("sex"),
                                    text("name")};
// The profile, with the server's clock.
inline constexpr Request getRoleInfo{MsgID::GET_ROLE_INFO, args(), constant("__system_time__", 0)};
inline constexpr Request BuyFatigue{MsgID::BUY_FATIGUE};
// Opens DISCOUNTMAIN_VIEW.
inline constexpr Request GetSystemTime{MsgID::GET_SYSTEM_TIME};
// Its reply opens the stamina pop-up.
inline constexpr Request GetFatigueInfo{MsgID::GET_FATIGUE_BUY_INFO};
// The chosen portrait's and title's rows.
inline constexpr Request SetRoleHead{MsgID::SET_ROLE_HEAD, args("id"), number("id")};
inline constexpr Request SetRoleTitle{MsgID::SET_ROLE_TITLE, args("id"), number("id")};

}  // namespace qorble::RoleService
