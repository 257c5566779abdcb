#pragma once

// Requests of tasks, achievements and the activity shop (type 2) with its chests.

#include "app/net_service/Request.h"

namespace qorble::TaskService {
using namespace req;

// Opens ACHIEVEMENT_VIEW.
inline constexpr Request getAchievementInfo{MsgID::GET_ACHIEVEMENT_INFO};
inline constexpr Request getAchievementAward{MsgID::GET_ACHIEVEMENT_AWARD, args("id"),
                                             number("id")};
// Opens TASK_VIEW.
inline constexpr Request getTaskInfo{MsgID::GET_TASK_INFO};
// The task's base id.
inline constexpr Request getTaskAward{MsgID::GET_TASK_AWARD, args("id"), number("id")};
// Always the whole goods list.
inline constexpr Request GetActiveShopInfo{MsgID::GET_ACTIVESHOP_INFO, args(), constant("type", 2),
                                           constant("iType", 1)};
inline constexpr Request BuyActiveShopGoods{MsgID::BUY_ACTIVESHOP_GOODS, args("pos"), number("pos"),
                                            constant("type", 2)};
inline constexpr Request RefreshActiveShop{MsgID::REFRESH_ACTIVESHOP, args(), constant("type", 2)};
// The activity chest.
inline constexpr Request GetActiveAward{MsgID::GET_ACTIVE_AWARD, args("index"), number("index")};

}  // namespace qorble::TaskService
