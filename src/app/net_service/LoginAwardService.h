#pragma once

// Requests of the login bonus.

#include "app/net_service/Request.h"

namespace qorble::LoginAwardService {
using namespace req;

// Opens LOGINBONUS_VIEW.
inline constexpr Request getAwardList{MsgID::GET_LOGINBONUSLIST};
inline constexpr Request getLoginAward{MsgID::GET_LOGINBONUS};

}  // namespace qorble::LoginAwardService
