#pragma once

// Requests of the discount activities, each named by the type and subtype of the activity
// list (subtype 11 the discount shop, 12 the luxury sign-in).

#include "app/net_service/Request.h"

namespace qorble::DisShopService {
using namespace req;

// With the server's clock, for the activity's countdown.
inline constexpr Request GetDisShopData{MsgID::GET_DISCOUNT_DATA, args("type", "subtype"),
                                        number("type"), number("subtype"),
                                        constant("__system_time__", 0)};
inline constexpr Request BuyDisShopGoods{MsgID::DIS_BUY_GOODS, args("itemId", "subtype", "type"),
                                         number("itemId"), number("subtype"), number("type")};
// oneKey 1: ten draws of the wheel.
inline constexpr Request GetTurntableAward{MsgID::GET_TURNTABLE_AWARD,
                                           args("oneKey", "subtype", "type"), number("oneKey"),
                                           number("subtype"), number("type")};
inline constexpr Request GetSingleRechAward{MsgID::GET_SINGLEREC_AWARD, args("configId"),
                                            number("configId")};
inline constexpr Request GetTotalRechAward{MsgID::GET_TOTALREC_AWARD, args("configId"),
                                           number("configId")};
inline constexpr Request GetSevenStarAward{MsgID::GET_SEVENSTAR_AWARD, args("type", "subtype"),
                                           number("type"), number("subtype")};
inline constexpr Request GetConsumeAward{MsgID::GET_CONSUME_AWARD, args("configId"),
                                         number("configId")};
inline constexpr Request GetSignAward{MsgID::GET_SIGN_AWARD, args("type", "subtype"),
                                      number("subtype"), number("type")};

}  // namespace qorble::DisShopService
