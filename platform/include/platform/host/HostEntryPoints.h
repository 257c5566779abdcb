#pragma once

// What the host calls in the client. The client registers these once (its entry does); the host
// calls them on the main thread, one at a time. A missing entry point makes the host drop that
// event with a log line.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace platform {

// Codes handed to OnUIMsg.
enum UIMsgCode : int {
    kUIMsgOnConnect = 0,
    kUIMsgOnDisconnect = 1,
    kUIMsgOnConnectFailed = 2,
    kUIMsgOnConnectTimeout = 3,
    kUIMsgOnReconnect = 4,
    kUIMsgAssetsUpdateFail = 5,
    kUIMsgAssetsDownFail = 6,
    kUIMsgAssetsDowning = 7,
    kUIMsgUpdateComplete = 8,
};

// One message of the game connection, as the host writes it into the client's g_netdata.
struct NetEnvelope {
    std::int64_t msg_id = 0;
    std::int64_t msg_flag = 0;
    Value msg_data;  // a table
};

struct HostEntryPoints {
    // Connection and update events: code, text (a reason or a progress text; may be empty).
    std::function<void(int code, const std::string& text)> OnUIMsg;
    // Writes the envelope into g_netdata; OnData follows at once.
    std::function<void(const NetEnvelope& envelope)> FillNetData;
    std::function<void()> OnData;
    // Used instead of code 4 when the host is set to ask for the relogin packet by name.
    std::function<void()> SendReLoginPacket;
    // Tears down the client's runtime and starts the client's logic again from its files.
    std::function<void()> Restart;
    // Messages of the phone activity: Android form ("id|payload") and iOS form (id, payload).
    std::function<void(const std::string& text)> G_FromJavaCall;
    std::function<void(int id, const std::string& payload)> FromObjectCCall;
};

// Where the host's own log lines go; called from any of the host's threads. Lines name ids, sizes,
// codes and addresses only: never a request's fields, a message's data, a form body, a password or
// a token.
using HostLog = std::function<void(std::string_view line)>;

}  // namespace platform
