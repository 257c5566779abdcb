#pragma once

// Requests of the lucky draw.

#include "app/net_service/Request.h"

namespace qorble::LuckyExtractService {
using namespace req;

// Opens LUCKYEXTRACT_VIEW.
inline constexpr Request getBaseData{MsgID::LUCKYEXTRACT};
// 1 one draw paid with a draw item, 2 the draw-once button, 3 ten draws, -n n draws paid
// with n draw items.
inline constexpr Request sendBuy{MsgID::LUCKYEXTRACT_BUY, args("type"), number("type")};

}  // namespace qorble::LuckyExtractService
