#pragma once

// Requests of the welfare activities: invitation, month cards, level gifts, gift codes, coin
// summoning, stamina claims, daily gifts, top-up rewards and the VIP shop.

#include "app/net_service/Request.h"

namespace qorble::ActivityService {
using namespace req;

inline constexpr Request getActivityInviteInfo{MsgID::GET_ROLE_INVITE_INFO};
// Codes go as typed.
inline constexpr Request inputInviteCode{MsgID::INPUT_INVITE_CODE, args("code"), text("code")};
inline constexpr Request getMonthCardInfo{MsgID::GET_MONTH_CARD_INFO};
// The level gift's row.
inline constexpr Request getLevelAwardGoods{MsgID::GET_LEVEL_AWARD_GOODS, args("requirementId"),
                                            number("requirementId")};
inline constexpr Request getLevelAwardInfo{MsgID::GET_LEVEL_AWARD_INFO};
inline constexpr Request InputGiftCode{MsgID::INPUT_GIFT_CODE, args("code"), text("code")};
inline constexpr Request getBringCoinInfo{MsgID::BRING_COININFO};
// type 1 the 30-yuan card, 2 the 200-yuan card.
inline constexpr Request GetMonthCardAward{MsgID::GET_MONTH_CARD_AWARD, args("type"),
                                           number("type")};
inline constexpr Request getVialityInfo{MsgID::GET_VIALITYINFO};
inline constexpr Request getDailyGiftInfo{MsgID::DAILY_GIFTINFO};
inline constexpr Request getDailySingleInfo{MsgID::DAILY_SINGLEINFO};
inline constexpr Request getDailyAccumulateInfo{MsgID::DAILY_ACCUMULATEINFO};
// oneKey: the screen's one-touch check box, as 0 or 1.
inline constexpr Request toBringCoin{MsgID::TO_BRING_COIN, args("oneKey"), number("oneKey")};
inline constexpr Request toGetViality{MsgID::TO_GET_VIALITY};
inline constexpr Request toGetDailyGift{MsgID::TO_GET_DAILYGIFT};
// The reward rows.
inline constexpr Request toGetDailySingle{MsgID::TO_GET_DAILYSINGLE, args("configId"),
                                          number("configId")};
inline constexpr Request toGetDailyAccumulate{MsgID::TO_GET_DAILYACCUMULATE, args("configId"),
                                              number("configId")};
inline constexpr Request getVipShopInfo{MsgID::GET_VIPSHOPINFO};
inline constexpr Request buyVipShopGoods{MsgID::BUY_VIPSHOPGOODS, args("id"), number("id")};

}  // namespace qorble::ActivityService
