#pragma once

// Requests of recharge.

#include "app/DeveloperBuild.h"
#include "app/net_service/Request.h"

namespace qorble::RechargeService {
using namespace req;

// The recharge rows and the first-top-up state.
inline constexpr Request getRechargeList{MsgID::RECHARGE_SHOUCHONG};
#if QORBLE_DEVELOPER_BUILD
// A test purchase of the diamonds of a recharge row, in place of a platform payment. It
// exists in developer builds only: nothing at run time brings it into a shipped client.
inline constexpr Request buyTest{MsgID::RECHARGE_TEST, args("diamonds"),
                                 number("money", "diamonds")};
#endif
// Claims the first-top-up reward.
inline constexpr Request getShouChongAward{MsgID::GET_AWARD_SHOUCHONG};

}  // namespace qorble::RechargeService
