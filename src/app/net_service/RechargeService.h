#pragma once

// Requests of recharge.

#include "app/net_service/Request.h"

namespace qorble::RechargeService {
using namespace req;

// The recharge rows and the first-top-up state.
inline constexpr Request getRechargeList{MsgID::RECHARGE_SHOUCHONG};
// A test purchase of the diamonds of a recharge row, in place of a platform payment: sent by
// developer builds only; nothing read at run time turns it on in any other.
inline constexpr Request buyTest{MsgID::RECHARGE_TEST, developerOnly(args("diamonds")),
                                 number("money", "diamonds")};
// Claims the first-top-up reward.
inline constexpr Request getShouChongAward{MsgID::GET_AWARD_SHOUCHONG};

}  // namespace qorble::RechargeService
