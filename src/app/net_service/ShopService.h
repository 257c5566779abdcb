#pragma once

// Requests of the mystery shop (type 1), the item shop and the VIP gifts.

#include "app/net_service/Request.h"

namespace qorble::ShopService {
using namespace req;

// iType 1 asks for the whole goods list, 0 keeps the one the client shows; none, no iType.
inline constexpr Request getShopList{MsgID::SHOP_GET_INFO, args("refresh"), constant("type", 1),
                                     number("iType", "refresh")};
inline constexpr Request buyShenmiShopItem{MsgID::SHOP_BUY_ITEM, record("pos"), constant("type", 1),
                                           number("pos")};
inline constexpr Request RefreshShenmiShop{MsgID::SHOP_REFRESH, args(), constant("type", 1)};
// The goods row and the count; every entry of the record goes as it is.
inline constexpr Request buyDaojuShopItem{MsgID::SHOP_BUY_DAOJU_ITEM, wholeRecord("id", "count")};
// Which VIP gifts were bought.
inline constexpr Request getVipGiftState{MsgID::VIP_GIFT};
inline constexpr Request buyVipGift{MsgID::BUG_VIP_GIFT, args("configId"), number("configId")};

}  // namespace qorble::ShopService
