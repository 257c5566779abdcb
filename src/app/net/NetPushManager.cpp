/*
 * Applies server pushes to the client's stores and tells the screens about them. PushMsgHook looks
 * the message id up in a constant table and passes the data to the handler found there. The chat
 * and item handlers change the cache first and raise their global event afterwards, so listeners
 * read the new state.
 */
#include "app/net/NetPushManager.h"

#include <array>
#include <optional>
#include <utility>

#include "app/cache/CacheExtend.h"
#include "app/cache/ChatCache.h"
#include "app/cache/RedCache.h"
#include "app/const/EventConfig.h"
#include "app/net/MsgID.h"
#include "app/port/ScreenPort.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Misc.h"

namespace qorble::NetPushManager {

using platform::Value;

namespace {

constexpr std::string_view kItemChangeEvent = "global_event_item_change";
constexpr double kHornChannel = 4;

// A number field as received: a text that reads as a number is not one.
std::optional<double> numberOf(const Value& value) {
    // Strict on purpose: the text "1" gives nothing here, so it matches no type or channel below.
    if (value.isNumber()) return value.asNumber();
    return std::nullopt;
}

void RedPoint(const Value& data) { RedCache::getInstance().addCache(data); }

void AcceptChatMessage(const Value& data) {
    const Value record = data.get("chatObject");
    if (!record.isTable()) {
        Misc::print(PRINT_NET, "chat push without chatObject ignored");
        return;
    }
    ChatCache::addMessage(record);
    const Value channel = record.get("chatChannel");
    functions::dispatchGlobalEvent(EVENT_DEFINE::ACCEPT_CHAT_MESSAGE, {channel});
    // The banner is an extra for channel 4; the record has been stored and announced like any
    // other by then.
    if (numberOf(channel) == kHornChannel) screens().openView("HORN_SHOW_VIEW", record);
}

void CommonItemChange(const Value& data) {
    const auto type = numberOf(data.get("type"));
    if (type == 1.0)
        Cache::CommonItemRefresh(data);
    else if (type == -1.0)
        Cache::CommonItemDelete(data);
    // Raised for every type, including one that changed nothing.
    functions::dispatchGlobalEvent(kItemChangeEvent);
}

void ItemChange(const Value& data) {
    if (const auto entries = data.get("infoList").asTable()) {
        // Removal is type 2 in these entries, not -1 as in CommonItemChange. The event follows the
        // loop, so a list of ten entries raises it once.
        for (const Value& entry : entries->array()) {
            const auto type = numberOf(entry.get("type"));
            if (type == 1.0)
                Cache::CommonItemRefresh2(entry);
            else if (type == 2.0)  // a removal: the deleted objects must not stay on offer
                Cache::deleteRoleRecords(entry.get("itemType").textView(), entry.get("idList"));
        }
    }
    functions::dispatchGlobalEvent(kItemChangeEvent);
}

void RedBagPush(const Value& data) {
    screens().popupRedBag(data);
    const Value record = data.get("chatObject");
    if (!record.isTable()) return;
    // The id sits beside chatObject in the push, so it is copied into the record before the chat
    // store takes it.
    record.set("hongBaoInfoId", data.get("hongBaoInfoId"));
    ChatCache::addMessage(record);
}

using Handler = void (*)(const Value& data);
constexpr std::array<std::pair<int, Handler>, 5> kPushList = {{
    {MsgID::PUSH_REDPOINT, RedPoint},
    {MsgID::PUSH_CHATMSG, AcceptChatMessage},
    {MsgID::PUSH_ITEM_CHANGE, CommonItemChange},
    {MsgID::PUSH_REDBAG, RedBagPush},
    {MsgID::PUSH_ITEM_CHANGE2, ItemChange},
}};

Handler handlerOf(const Value& msgId) {
    const auto id = msgId.toNumber();
    for (const auto& [push, handler] : kPushList)
        if (id == push) return handler;
    return nullptr;
}

}  // namespace

bool handles(int msgId) { return handlerOf(Value(msgId)) != nullptr; }

void PushMsgHook(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    const Handler handler = handlerOf(msgId);
    // Checked before the flag, so ordinary replies pass silently and only known pushes are logged
    // as not applied.
    if (!handler) return;
    if (msgFlag.toNumber() != 1.0) {
        Misc::print(PRINT_NET, "push not applied", msgId, msgFlag);
        return;
    }
    handler(msgData);
}

}  // namespace qorble::NetPushManager
