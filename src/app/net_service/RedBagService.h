#pragma once

// Requests of red packets.

#include "app/net_service/Request.h"

namespace qorble::RedBagService {
using namespace req;

// The red packet's id (`hongBaoInfoId`) goes as the text field `time`.
inline constexpr Request OpenRedBag{MsgID::OPEN_REDBAG, args("id"), textOf("time", "id")};
// The red-packet item's configuration id and the greeting as typed.
inline constexpr Request SendRedBag{MsgID::SEND_REDBAG, args("baseId", "content"), number("baseId"),
                                    text("content")};

}  // namespace qorble::RedBagService
