#pragma once

// The push table (module `NetPushManager`): the handlers of the pushes that change the
// client's caches, keyed by message id, built once per start.
//
//   PUSH_REDPOINT      RedPoint           the red-dot store takes the counters
//   PUSH_CHATMSG       AcceptChatMessage  the chat store takes chatObject; the horn banner
//   PUSH_ITEM_CHANGE   CommonItemChange   type 1 stores, -1 removes the listed objects
//   PUSH_REDBAG        RedBagPush         the red-packet pop-up, the message into the chat store
//   PUSH_ITEM_CHANGE2  ItemChange         per entry: type 1 stores its item, 2 removes idList
//
// Other pushes (kick, profile change, battles) are read by OnData, the views and the battle.

#include "platform/Value.h"

namespace qorble::NetPushManager {

// The push step of the receive order: the push's handler with the data when the id is in the
// table and the flag is 1; a push with another flag is logged and not applied.
void PushMsgHook(const platform::Value& msgId, const platform::Value& msgFlag,
                 const platform::Value& msgData);
// True when the id has a handler in the push table.
bool handles(int msgId);

}  // namespace qorble::NetPushManager
