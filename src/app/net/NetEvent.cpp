/*
 * Turns the host's connection codes and stored message envelopes into calls on the session, the
 * caches and the screens. The installed entry points write an envelope into one shared table;
 * OnData then reads it back, checks id and flag, and runs the receive steps in turn. Connection
 * codes take the other road, through OnUIMsg, to a login packet, a relogin packet or a dialog that
 * restarts or reconnects. The two roads meet in the kick state: a kick message only sets it, and
 * the later disconnect reads it to choose its dialog.
 */
#include "app/net/NetEvent.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/common/FunctionsText.h"
#include "app/common/GData.h"
#include "app/net/MsgID.h"
#include "app/net/NetCenterMgr.h"
#include "app/net/NetPushManager.h"
#include "app/net_service/BaseDataService.h"
#include "app/net_service/LoginService.h"
#include "app/net_service/RoleService.h"
#include "app/port/ScreenPort.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Misc.h"
#include "app/utils/ToString.h"
#include "platform/host/Host.h"

namespace qorble {

namespace {

struct NetEventState {
    platform::Value netdata = platform::Value::table();
    // Set by a kick message and cleared nowhere here; only a new runtime, with a fresh slot,
    // starts without it.
    bool beKick = false;
    platform::Value kickMsg;
};

NetEventState& state() { return Runtime::current().slot<NetEventState>(); }

}  // namespace

// Callers write through the returned Value and OnData fetches it again to read, so it has to refer
// to the stored table and not to a copy.
platform::Value g_netdata() { return state().netdata; }

namespace NetEvent {

namespace {

Value restartFunction() {
    return Value(platform::Function([](const platform::Args&) {
        functions::reloadLua();
        return Value();
    }));
}

Value reconnectFunction() {
    return Value(platform::Function([](const platform::Args&) {
        reconnect();
        return Value();
    }));
}

// One step of the receive order; a step that fails is logged and the next one still runs.
template <class F>
void step(const char* name, int msgId, F&& run) {
    // The callable runs before step returns, which is why the lambdas in OnData may capture its
    // locals by reference.
    try {
        run();
    } catch (const std::exception& e) {
        ccerr("error: message", msgId, name, e.what());
    }
}

bool hasToken() {
    const Value token = g_LoginServer().get("token");
    // Nil and empty text both mean no session yet; a value of any other kind counts as a token.
    return !token.isNil() && !(token.isText() && token.textView().empty());
}

// Step 3: at most one of the messages the session treats itself.
void handleSpecial(int id, int flag, const Value& data) {
    switch (id) {
        case MsgID::LOGIN:
            // Stored in the special step, ahead of LoginService and the views, so those already
            // find the new token. Any flag but 1 leaves the old one in place.
            if (flag == 1) g_LoginServer().set("token", data.get("token"));
            break;
        case MsgID::RELOGIN:
            if (flag == -1) {
                Misc::print(PRINT_NET, "relogin refused: restarting");
                functions::reloadLua();
            } else if (flag == 1) {
                g_LoginServer().set("token", data.get("token"));
            }
            break;
        case MsgID::PUSH_USER_KICK:
            if (flag == 1) {
                // No dialog opens here: OnDisconnect shows the remembered text once the connection
                // drops.
                state().beKick = true;
                state().kickMsg = data.get("kick_msg");
            }
            break;
        case MsgID::GET_BASEDATA_MD5:
            BaseDataService::processTableList(id, flag, data);
            break;
        case MsgID::GET_BASE_TABLE:
            BaseDataService::processTableData(id, flag, data);
            break;
        case MsgID::GET_FATIGUE_BUY_INFO:
            if (flag != 1) break;
            // With 2 of 3 purchases used the dialog opens; with 3 of 3 the lack notice shows.
            // Counts that give no number read as 0, and 0 < 0 is false, so a reply without them
            // also ends in the notice.
            if (data.get("nowBuyCount").toNumber().value_or(0) <
                data.get("maxBuyCount").toNumber().value_or(0))
                screens().openView("ADDPOWER_VIEW", data);
            else
                screens().showBuyCountLack();
            break;
        default:
            break;
    }
}

// Step 4: the one prompt of an error reply.
void showError(int id, const Value& data) {
    // True means the code already had its own dialog, toast or request, so a second prompt must
    // not follow.
    if (HandlerErrorID(data.get("ret_msgId"))) return;
    const Value message = data.get("ret_msg");
    const std::string text = message.isText() && !message.textView().empty()
                                 ? functions::outsideMarkup(message.textView())
                                 : std::string(kUnknownErrorText);
    // The message id is appended to the text: ret_msg "Busy" on message 1234 shows as
    // "Busy(1234)".
    screens().toast(Value(text + "(" + std::to_string(id) + ")"));
}

std::string textOf(const Value& value) { return idText(value).value_or(std::string()); }

// A whole number from low to high; nothing for any other value.
std::optional<int> wholeIn(const Value& value, std::int32_t low, std::int32_t high) {
    if (!value.isNumber()) return std::nullopt;
    const double n = value.asNumber();
    // The range test is written negated so that NaN, which fails both comparisons, is refused too.
    // It must come before the cast, since converting an out-of-range double to int is undefined.
    // 7.0 gives 7, 7.5 gives nothing.
    if (!(n >= low && n <= high) || n != std::trunc(n)) return std::nullopt;
    return static_cast<int>(n);
}

}  // namespace

void registerEntryPoints(platform::Host& host) {
    // Starts from the host's present set, because setEntryPoints takes a whole one and the fields
    // not assigned below have to survive.
    platform::HostEntryPoints points = host.entryPoints();
    // The host outlives every runtime: an event that finds none is dropped.
    points.OnUIMsg = [](int code, const std::string& text) {
        if (Runtime::hasCurrent()) OnUIMsg(code, text);
    };
    // Only stores the envelope. The next fill overwrites it, so OnData has to run between two
    // fills.
    points.FillNetData = [](const platform::NetEnvelope& envelope) {
        if (!Runtime::hasCurrent()) return;
        const Value netdata = g_netdata();
        netdata.set("msg_id", envelope.msg_id);
        netdata.set("msg_flag", envelope.msg_flag);
        netdata.set("msg_data", envelope.msg_data);
    };
    points.OnData = [] {
        if (Runtime::hasCurrent()) OnData();
    };
    points.SendReLoginPacket = [] {
        if (Runtime::hasCurrent()) NetCenterMgr::SendReLoginPacket();
    };
    host.setEntryPoints(std::move(points));
}

void OnUIMsg(int code, const std::string& text) {
    Misc::print(PRINT_NET, "OnUIMsg", code, text);
    switch (code) {
        case UIMSG_ON_CONNECT:
            NetCenterMgr::SendLoginPacket();
            break;
        case UIMSG_ON_DISCONNECT:
            // Raised even before a token exists, when OnDisconnect itself returns without a
            // dialog.
            functions::dispatchGlobalEvent(kConnectionLost);
            OnDisconnect();
            break;
        case UIMSG_ON_CONNECT_FAILED:
            Misc::print(PRINT_NET, "connect failed", text);
            ShowReConnentTip(Value(kConnectFailedText), restartFunction());
            break;
        case UIMSG_ON_CONNECT_TIMEOUT:
            Misc::print(PRINT_NET, "connect timed out", text);
            break;
        case UIMSG_ON_RECONNECT:
            NetCenterMgr::SendReLoginPacket();
            break;
        case UIMSG_ASSETS_UPDATE_FAIL:
        case UIMSG_ASSETS_DOWN_FAIL:
        case UIMSG_ASSETS_DOWNING:
        case UIMSG_UPDATE_COMPLETE:
            screens().assetUpdateReport(code, text);
            break;
        default:
            break;
    }
}

void deliver(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    const Value netdata = g_netdata();
    netdata.set("msg_id", msgId);
    netdata.set("msg_flag", msgFlag);
    netdata.set("msg_data", msgData);
    OnData();
}

void OnData() {
    const Value netdata = g_netdata();
    // All three values are taken out before any step runs: a handler that calls deliver overwrites
    // the shared table, and the outer message must go on with its own id, flag and data.
    const Value msgId = netdata.get("msg_id");
    const Value msgFlag = netdata.get("msg_flag");
    const Value data = netdata.get("msg_data");
    // Every step reads the id and the flag as 32-bit integers: a value that would read as
    // another is no message of ours.
    const auto id = wholeIn(msgId, 0, std::numeric_limits<std::int32_t>::max());
    const auto flagRead = wholeIn(msgFlag, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
    if (!id || !flagRead) {
        ccerr("error: a message with a bad id or flag dropped: id", msgId, "flag", msgFlag);
        return;
    }
    screens().closeView("LOADING_VIEW");
    const int flag = *flagRead;
    if (functions::isDebug() && *id != MsgID::GET_BASE_TABLE)
        Misc::print(PRINT_NET, "OnData", msgId, msgFlag, data);

    const int msg = *id;
    // Runs before the error branch because a refused RELOGIN (flag -1) is treated here; below the
    // early return it would never be reached.
    step("special", msg, [&] { handleSpecial(msg, flag, data); });
    if (flag == -1) {
        // The view that waited for this reply does not open, now or at a later reply.
        screens().dropPendingOpen(msgId);
        step("error", msg, [&] { showError(msg, data); });
        // Comes after the prompt, and in its own step, so listeners are told of the refusal even
        // if showing the error threw.
        step("refused", msg, [&] { functions::dispatchGlobalEvent(kRequestRefused, {msgId, data}); });
        return;
    }
    step("LoginService", msg, [&] { LoginService::response(msgId, msgFlag, data); });
    step("NetEvent", msg, [&] {
        functions::dispatchGlobalEvent("NetEvent", {msgId, msgFlag, data});
    });
    step("push", msg, [&] { NetPushManager::PushMsgHook(msgId, msgFlag, data); });
    step("views", msg, [&] { screens().deliverToViews(msgId, msgFlag, data); });
    step("guide", msg, [&] { screens().deliverToGuide(msgId, msgFlag, data); });
}

bool HandlerErrorID(const Value& code) {
    const auto number = code.toNumber();
    // An empty optional compares unequal to any number, so a missing code falls past both special
    // offers to the check further down.
    if (number == 2.0) {
        screens().confirm(Value(functions::getString("3000086")),
                          Value(platform::Function([](const platform::Args&) {
                              screens().gotoRecharge();
                              return Value();
                          })),
                          {}, {});
        return true;
    }
    if (number == 4.0) {
        // An owned item is offered for use at once; without one the stamina state is requested
        // instead. Both count as handled, so showError adds no toast.
        const Value item = Cache::getItemByUseAwardBaseId(4);
        if (item.isTable())
            screens().openView("ADDPOWER_VIEW",
                               Value::record({{"itemObj", item}, {"isUseOpen", true}}));
        else
            RoleService::GetFatigueInfo();
        return true;
    }
    if (!number) return false;
    const Value row = Cache::getErrorMsgById(code);
    // A code without a configured row reports false, which lets showError fall back to the reply's
    // ret_msg.
    if (!row.isTable()) return false;
    screens().toast(row.get("content"));
    return true;
}

void ShowReConnentTip(const Value& content, const Value& sureFunc, const Value& sureText) {
    screens().openView("RECONNECTTIPVIEW",
                       Value::record({{"content", content},
                                      {"sureText", sureText},
                                      {"sureFunc", sureFunc.isNil() ? restartFunction() : sureFunc},
                                      {"cancelFunc", restartFunction()}}));
}

void OnDisconnect() {
    if (!hasToken()) return;
    Misc::print(PRINT_NET, "connection lost");
    // Tested before the ordinary dialog, since after a kick the confirm button has to restart
    // rather than reconnect.
    if (state().beKick) {
        const Value message = state().kickMsg;
        // The view points into message, so that local must stay alive until outsideMarkup has read
        // it. A kick without text gives an empty content.
        const std::string_view text = message.isText() ? message.textView() : "";
        ShowReConnentTip(Value(functions::outsideMarkup(text)),
                         restartFunction(), Value(kReconnectLabel));
        return;
    }
    ShowReConnentTip(Value(kDisconnectedText), reconnectFunction(), Value(kReconnectLabel));
}

void reconnect() {
    platform::Host* host = platform::Host::find();
    if (!host) {
        ccerr("error: no host to reconnect through");
        return;
    }
    const Value login = g_LoginServer();
    const std::string ip = textOf(login.get("ip"));
    const int port = static_cast<int>(login.get("port").toInt().value_or(0));
    // Set before Connect so that the host already knows this is a relogin when the connection
    // comes up; the relogin packet itself goes out on UIMSG_ON_RECONNECT.
    host->allConf().SetRelogin(true);
    Misc::print(PRINT_NET, "reconnecting to", ip, port);
    host->gameNetEvent().Connect(ip, port);
}

bool beKick() { return state().beKick; }
std::string kickMsg() { return textOf(state().kickMsg); }

}  // namespace NetEvent
}  // namespace qorble
