#pragma once

// Everything the game connection brings reaches the client here (module `NetEvent`): the
// host's connection and update events through OnUIMsg, and every message through OnData after
// the host has written it into g_netdata. Also the lost-connection, kick and failed-connect
// dialogs and the reconnect that continues the session.
//
// One message passes these steps, in order, each before the next message:
//   1. LOADING_VIEW closes;
//   2. (debug level above 0) the message is logged, secrets hidden;
//   3. the special ids: LOGIN and RELOGIN keep the token, a kick is remembered, the table
//      synchronisation gets its replies, the stamina purchase state opens its dialog;
//   4. an error (flag -1) drops the view that waited to open on it, shows one prompt, raises
//      kRequestRefused and stops here: nothing below learns of it;
//   5. LoginService's response, 6. the global event "NetEvent" (id, flag, data),
//   7. the push table (flag 1 only), 8. the open views, 9. the tutorial's check (8 and 9
//      through the screen port).
// Flags 0 and 2-4 go through 5-9 like successes.
//
//   NetEvent::registerEntryPoints(host);         // once per start of the client's logic
//   // the host then calls: FillNetData + OnData for a message, OnUIMsg for a connection code
//
// Nothing is lost on a disconnect: the profile, the caches, the badges, the open views,
// g_LoginServer and the kick state stay; after a relogin the session goes on with them.

#include <string>

#include "platform/Value.h"

namespace platform {
class Host;
}

namespace qorble {

// The envelope of the message being delivered: {msg_id, msg_flag, msg_data}.
platform::Value g_netdata();

namespace NetEvent {

using platform::Value;

inline constexpr int UIMSG_ON_CONNECT = 0;
inline constexpr int UIMSG_ON_DISCONNECT = 1;
inline constexpr int UIMSG_ON_CONNECT_FAILED = 2;
inline constexpr int UIMSG_ON_CONNECT_TIMEOUT = 3;
inline constexpr int UIMSG_ON_RECONNECT = 4;
inline constexpr int UIMSG_ASSETS_UPDATE_FAIL = 5;
inline constexpr int UIMSG_ASSETS_DOWN_FAIL = 6;
inline constexpr int UIMSG_ASSETS_DOWNING = 7;
inline constexpr int UIMSG_UPDATE_COMPLETE = 8;

// Global events for screens that hold state while a request is out: a refused request (the
// error reply's message id and data, after its prompt) and a lost connection (code 1, before
// its dialog). Neither reaches OnNetMessage, so a screen that waits on a reply listens here.
inline constexpr std::string_view kRequestRefused = "global_net_request_refused";
inline constexpr std::string_view kConnectionLost = "global_net_connection_lost";

// The texts of the connection dialogs.
inline constexpr std::string_view kConnectFailedText = "   连接失败";
inline constexpr std::string_view kDisconnectedText = "   您断线了~";
inline constexpr std::string_view kReconnectLabel = "重连";
inline constexpr std::string_view kUnknownErrorText = "未知错误";

// The host's entry points of this start: OnUIMsg, FillNetData + OnData and
// SendReLoginPacket. The host's other entry points (restart, the activity) stay as they are.
void registerEntryPoints(platform::Host& host);

// A connection or update event (codes 0-8; others do nothing).
void OnUIMsg(int code, const std::string& text);
// One message, read from g_netdata.
void OnData();
// Writes an envelope into g_netdata and delivers it (what the host does).
void deliver(const Value& msgId, const Value& msgFlag, const Value& msgData);

// The lost connection: nothing before a session token exists; after a kick, the kick text with
// both buttons restarting; otherwise "   您断线了~" with reconnect and restart.
void OnDisconnect();
// The reconnect dialog (RECONNECTTIPVIEW): content, confirm function (nil restarts), confirm
// label (nil keeps the layout's); its cancel button restarts the client's logic.
void ShowReConnentTip(const Value& content, const Value& sureFunc = {}, const Value& sureText = {});
// Continues the session on the stored address: SetRelogin(true), then Connect.
void reconnect();

// A server error code: the special offers of codes 2 and 4, or the ShowTipsConfig text. False
// when the code has no handling here.
bool HandlerErrorID(const Value& code);

// The kick state (kept until the client's logic restarts).
bool beKick();
std::string kickMsg();

}  // namespace NetEvent

}  // namespace qorble
