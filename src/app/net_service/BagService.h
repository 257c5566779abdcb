#pragma once

// Requests of the inventory.

#include "app/net_service/Request.h"

namespace qorble::BagService {
using namespace req;

// The held items, on entering the game.
inline constexpr Request getItems{MsgID::GET_ITEMS};
// An item by its configuration id, so many of it.
inline constexpr Request useItem{MsgID::BAG_USEITEMS, args("baseId", "count"), number("baseId"),
                                 number("count")};
// What is sold: kind, configuration id and count joined by "&".
inline constexpr Request sellItem{MsgID::BAG_SELLITEM, args("str"), text("str")};

}  // namespace qorble::BagService
