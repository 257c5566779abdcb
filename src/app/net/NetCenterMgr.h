#pragma once

// Every request to the game server leaves here (module `NetCenterMgr`): the request entry
// points, the start of the game connection with its login and relogin packets, and the
// session validation over HTTP that comes before the socket login.
//
//   auto id = NetCenterMgr::Send(MsgID::EQUIP_STRENGTHEN,
//                                Value::record({{"equipId", "1001"}, {"oneKey", 0}}));
//   // the reply arrives later through NetEvent::OnData with msg_id == *id
//
//   auto params = platform::CSendDataHelper::CreateParamsObj();   // a request with an array
//   ...
//   NetCenterMgr::SendClientRequest(MsgID::TO_COMPOSE, params);
//
// Every request carries the tutorial's step id as `__guide_id__` when the tutorial gives one,
// and opens the network wait overlay (LOADING_VIEW), which the next message closes. A request
// the host refuses (no connection) is not kept for later: the lost-connection handling runs at
// once. Log lines never show a token, a session id or a password.

#include <functional>
#include <optional>
#include <string>

#include "platform/Value.h"
#include "platform/host/HttpRequest.h"
#include "platform/host/ParamObject.h"

namespace qorble::NetCenterMgr {

using platform::Value;

// Sends a request built from a flat record of named numbers and texts; entries of any other
// kind are dropped with a log line, so arrays never pass here (build them with
// SendClientRequest). No record counts as an empty one. The message id, or nothing when the
// fields are neither nothing nor a record (nothing is sent, the overlay stays shut) or when the
// host refused the request.
std::optional<int> Send(int msgId, const Value& fields = {});

// Sends a parameter object already built: adds `__guide_id__` when the tutorial answers a
// number, hands the request to the host and opens the overlay. False when the host refused it
// (then the lost-connection handling has run).
bool SendClientRequest(int msgId, const platform::ParamObject::Ptr& params);

// Connects to the chosen game server ({ip, port, scope}), kept in g_LoginServer for
// reconnects; the login packet follows when the host reports the connection.
void Start(const Value& server);

// LOGIN: platform, token, accountId and roleId (a number, or "" for an account without a role).
void SendLoginPacket();
// RELOGIN: token and account_id. Also called by the host by name.
void SendReLoginPacket();

// The session validation: a POST to "SdkLogin.jsp" on the chosen game server with the nine
// header values of the parameters (ip, port, scope and serverID, version, time, sessionId,
// extraData, accountId, imei, platform, channel; missing ones sent empty), time-out 15 s, over
// https (plain http only to a loopback address). A valid answer (ret_code 1) stores token and
// account_id in g_LoginServer, hands them with the roles to the platform handler and calls
// `done`; any other outcome shows a toast and leaves g_LoginServer as it was.
void regSession(const Value& params, std::function<void()> done);

// The request regSession sends; nothing when the address holds anything but a host name or
// an address, or the port is not one.
std::optional<platform::HttpRequest> validationRequest(const Value& params);
// What regSession does when its request completes (an answer, a failure or the time-out).
void onValidationAnswer(const std::string& url, const platform::HttpResponse& response,
                        const std::function<void()>& done);

}  // namespace qorble::NetCenterMgr
