#pragma once

// Requests of the trainer tournament.

#include "app/net_service/Request.h"

namespace qorble::TrainService {
using namespace req;

// The wager tier 1-3 as the server numbers it: tier + 1000; nil when the tier is no number.
Value betConfigOfTier(const Value& tier);

// Opens TRAIN_MAIN.
inline constexpr Request sendTrainMain{MsgID::TRAIN_MAIN};
inline constexpr Request sendTrainApply{MsgID::TRAIN_APPLY};
// The match, the role id of the side bet on, and the wager tier.
inline constexpr Request sendGuess{
    MsgID::TRAIN_GUESS, args("recordId", "winnerId", "tier"), number("recordId"),
    number("betConfigId", "tier").from(betConfigOfTier), number("winnerId")};
inline constexpr Request sendGetGroupData{MsgID::TRAIN_GROUP};
inline constexpr Request sendGetShopData{MsgID::TRAIN_DISCOUNT_SHOP};
// Own matches and the top matches.
inline constexpr Request sendVedio{MsgID::TRAIN_VEDIO};
// Opens TRAIN_KING.
inline constexpr Request sendTrainKing{MsgID::TRAIN_KING};
inline constexpr Request sendClickGift{MsgID::TRAIN_CLICK_GIFT};
// The chosen like-reward level.
inline constexpr Request sendSetLikes{MsgID::TRAIN_SET_LIKES, args("level"),
                                      number("configId", "level")};
inline constexpr Request sendTrainRank{MsgID::TRAIN_KING_RANK};
inline constexpr Request sendBuyDiscountGood{MsgID::TRAIN_BUY_DISCOUNT_ITEM, args("configId"),
                                             number("configId")};
// The matches of another player, whose role id goes as given.
inline constexpr Request sendTargetVedio{MsgID::TRAIN_TARGET_VEDIO, args("roleId"),
                                         number("roleId")};

}  // namespace qorble::TrainService
