#pragma once

// Requests of the chat. Channels: 1 world, 2 guild, 3 private, 4 horn.

#include "app/net_service/Request.h"

namespace qorble::ChatService {
using namespace req;

// The message as typed; the partner's name only for a private message.
inline constexpr Request sendMessage{MsgID::SEND_CHATMSG, args("channel", "content", "roleName"),
                                     number("chatChannel", "channel"), text("content"),
                                     text("targetRoleName", "roleName")};

}  // namespace qorble::ChatService
