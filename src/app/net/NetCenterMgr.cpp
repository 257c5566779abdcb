/*
 * Carries the client's traffic from account validation to game requests. regSession posts the
 * account data over HTTP, and onValidationAnswer stores the token and account id in the shared
 * g_LoginServer record, where Start also puts the server address. SendLoginPacket and
 * SendReLoginPacket read that record, so they need a validated session first. Both go through
 * Send, which turns a record into parameters, and SendClientRequest, which hands them to the host.
 */
#include "app/net/NetCenterMgr.h"

#include <chrono>
#include <string>
#include <string_view>

#include "app/Deployment.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/common/FunctionsText.h"
#include "app/common/GData.h"
#include "app/net/MsgID.h"
#include "app/net/NetEvent.h"
#include "app/net/ServerRecord.h"
#include "app/port/ScreenPort.h"
#include "app/sdk/SdkHandler.h"
#include "app/utils/Misc.h"
#include "app/utils/ToString.h"
#include "platform/Json.h"
#include "platform/host/CSendDataHelper.h"
#include "platform/host/Host.h"

namespace qorble::NetCenterMgr {

using platform::CSendDataHelper;
using platform::Key;
using platform::ParamObject;

namespace {

constexpr std::string_view kGuideIdKey = "__guide_id__";
constexpr std::string_view kNoServerText = "无法连接服务器";
constexpr std::string_view kEmptyAnswerText = "密码错误，或账号不存在";
constexpr std::chrono::milliseconds kValidationTimeout{15000};

// The header values of the validation, in the order they are sent.
constexpr std::string_view kValidationHeaders[] = {"serverID",  "version",   "time",
                                                   "sessionId", "extraData", "accountId",
                                                   "imei",      "platform",  "channel"};

// A value idText has no text for becomes the empty string, so callers need no separate case for a
// missing field.
std::string textOf(const Value& value) { return idText(value).value_or(std::string()); }

// The fields of a flat record as a parameter object: numbers and texts; the rest dropped.
ParamObject::Ptr paramsFrom(int msgId, const Value& fields) {
    // Created before the fields are looked at, so a request with nil fields still gets a parameter
    // object, only without fields.
    auto params = CSendDataHelper::CreateParamsObj();
    if (const auto& table = fields.asTable()) {
        table->forEach([&](const Key& key, const Value& value) {
            const std::string name = key.isText() ? key.text() : digitsText(key.number());
            bool added = false;
            if (value.isNumber())
                added = CSendDataHelper::AddNumberToParamObj(params, name, value.asNumber());
            else if (value.isText())
                added = CSendDataHelper::AddStringToParamObj(params, name, value.asText());
            // Reached for a kind that is neither number nor text, and also when the helper refuses
            // the field. The other fields are still sent.
            if (!added)
                Misc::print(PRINT_NET, "Send: field dropped", msgId, name,
                            std::string(platform::kindName(value.kind())));
        });
    }
    return params;
}

// A value that reads as a whole number, as a number; anything else as the empty text.
Value roleIdOf(const Value& roleId) {
    if (roleId.isNumber()) return roleId;
    if (roleId.isText())
        if (auto number = roleId.toNumber()) return *number;
    // The empty text, not nil: paramsFrom would drop a nil, whereas this way the roleId field
    // still goes out.
    return "";
}

// The game server's address as a URL host, or nothing when it holds anything but a host name
// or an address (no user part, path or query can ride in on it).
std::optional<std::string> urlHost(std::string_view ip) {
    if (!net::isHostOrAddress(ip)) return std::nullopt;
    // Brackets come off here and go back on below, so "[::1]" and "::1" both end as "[::1]".
    // Without this step the first would be bracketed twice.
    if (ip.size() > 2 && ip.front() == '[' && ip.back() == ']') ip = ip.substr(1, ip.size() - 2);
    if (ip.find(':') != std::string_view::npos) return "[" + std::string(ip) + "]";
    return std::string(ip);
}

// A path segment with every byte but the unreserved ones percent-encoded.
std::string pathSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The byte has to be unsigned: a negative char would make c >> 4 a negative index. A slash,
    // 0x2F, gives 2 and 15 and is written as %2F, so a scope cannot add path levels.
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// "https://host:port/scope/SdkLogin.jsp" (http to a loopback address or a host the deployment
// names for plain http); nothing when the address or the port is unusable.
std::optional<std::string> validationUrl(const Value& params) {
    const auto host = urlHost(textOf(params.get("ip")));
    const auto port = params.get("port").toInt();
    // The port is tested for presence before it is read; 1 to 65535 is accepted.
    if (!host || !port || *port <= 0 || *port > 65535) return std::nullopt;
    const std::string scheme = plainHttpIntended(deployment(), *host) ? "http" : "https";
    return scheme + "://" + *host + ":" + std::to_string(*port) + "/" +
           pathSegment(textOf(params.get("scope"))) + "/SdkLogin.jsp";
}

void toast(std::string_view text) { screens().toast(Value(text)); }

std::string trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n\f\v";
    const auto begin = text.find_first_not_of(kBlank);
    // Blank text ends here. Going on with npos would make substr throw.
    if (begin == std::string_view::npos) return std::string();
    const auto end = text.find_last_not_of(kBlank);
    return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

// Returns the id once the host has accepted the request. Test the optional itself and not its
// value, since GET_ROLERLIST is sent with id 0.
std::optional<int> Send(int msgId, const Value& fields) {
    if (!fields.isNil() && !fields.isTable()) {
        Misc::print(PRINT_NET, "Send: the fields are not a record, nothing sent", msgId,
                    std::string(platform::kindName(fields.kind())));
        return std::nullopt;
    }
    auto params = paramsFrom(msgId, fields);
    if (functions::isDebug()) Misc::print(PRINT_NET, "Send", msgId, fields);
    if (!SendClientRequest(msgId, params)) return std::nullopt;
    return msgId;
}

bool SendClientRequest(int msgId, const ParamObject::Ptr& params) {
    if (!params) {
        Misc::print(PRINT_NET, "SendClientRequest without parameters", msgId);
        return false;
    }
    // The guide step is added only when the screens report a number, and it goes into the object
    // the caller passed in.
    const Value step = screens().guideStepForServer();
    if (step.isNumber()) CSendDataHelper::AddNumberToParamObj(params, kGuideIdKey, step.asNumber());
    if (!CSendDataHelper::SendClientRequest(msgId, params)) {
        // Not kept for later: the player reconnects, and the screens ask again.
        Misc::print(PRINT_NET, "request refused by the host", msgId);
        // A refusal is treated as a lost connection. It returns before the loading view is opened,
        // so this call leaves none behind.
        NetEvent::OnDisconnect();
        return false;
    }
    screens().openView("LOADING_VIEW");
    return true;
}

void Start(const Value& server) {
    const Value ip = server.get("ip");
    const Value port = server.get("port");
    const Value scope = server.get("scope");
    const Value login = g_LoginServer();
    // The login record is filled before the host is looked up, so it keeps the new address even
    // when there is no host to connect through.
    login.set("ip", ip);
    login.set("port", port);
    login.set("scope", scope);
    platform::Host* host = platform::Host::find();
    if (!host) {
        ccerr("error: no host to connect through");
        return;
    }
    platform::AllConf& conf = host->allConf();
    conf.SetGameSrvIP(textOf(ip));
    conf.SetGamePort(static_cast<int>(port.toInt().value_or(0)));
    conf.SetGameScope(textOf(scope));
    // Started only after address, port and scope are in the configuration; Connect follows last.
    conf.StartNetThread();
    host->gameNetEvent().Connect(textOf(ip), static_cast<int>(port.toInt().value_or(0)));
}

// Without a platform handler the role id is nil, which roleIdOf turns into the empty text.
void SendLoginPacket() {
    const Value login = g_LoginServer();
    sdkbase* handler = SdkHandler::GetPlatformHandler();
    Send(MsgID::LOGIN,
         Value::record({{"platform", SdkHandler::platform()},
                        {"token", login.get("token")},
                        {"accountId", login.get("account_id")},
                        {"roleId", roleIdOf(handler ? handler->paramTable.get("roleId") : Value())}}));
}

// The account id travels as "account_id" here but as "accountId" in the login packet; the two
// field names are not interchangeable.
void SendReLoginPacket() {
    const Value login = g_LoginServer();
    Send(MsgID::RELOGIN,
         Value::record({{"token", login.get("token")}, {"account_id", login.get("account_id")}}));
}

std::optional<platform::HttpRequest> validationRequest(const Value& params) {
    const auto url = validationUrl(params);
    if (!url) return std::nullopt;
    platform::HttpRequest request;
    request.method = "POST";
    request.url = *url;
    request.timeout = kValidationTimeout;
    // Each listed header is sent even if its parameter is missing; its value is then empty.
    for (std::string_view name : kValidationHeaders)
        request.headers.emplace_back(std::string(name), textOf(params.get(Key(name))));
    return request;
}

// Checks run from the outside in: transport and status, empty body, JSON shape, then ret_code.
// Each failure shows a toast and returns, so done runs only after a full success.
void onValidationAnswer(const std::string& url, const platform::HttpResponse& response,
                        const std::function<void()>& done) {
    // Closed before any check, so that no early return leaves the view that regSession opened on
    // screen.
    screens().closeView("LOADING_VIEW");
    const std::string answer = trim(response.body);
    std::optional<Value> json = answer.empty() ? std::nullopt : platform::tryParseJson(answer);
    // The answer carries the token: it is logged as a record, whose secrets the logger hides.
    if (json)
        Misc::print(PRINT_NET, "regSession", platform::urlForLog(url), response.status, *json);
    else
        Misc::print(PRINT_NET, "regSession", platform::urlForLog(url), response.status,
                    "answer of " + std::to_string(answer.size()) + " bytes");
    if (response.failed() || response.status != 200) {
        Misc::print(PRINT_NET, "regSession failed", response.status, response.errorText);
        toast(kNoServerText);
        return;
    }
    if (answer.empty()) {
        toast(kEmptyAnswerText);
        return;
    }
    if (!json || !json->isTable()) {
        Misc::print(PRINT_NET, "regSession: the answer is not a JSON object");
        toast(kNoServerText);
        return;
    }
    // A missing or unreadable ret_code yields an empty optional, which differs from 1.0 and so
    // counts as a refusal.
    if (json->get("ret_code").toNumber() != 1.0) {
        const Value message = json->get("ret_msg");
        toast(message.isText() ? functions::outsideMarkup(message.textView())
                               : std::string(NetEvent::kUnknownErrorText));
        return;
    }
    const Value token = json->get("token");
    const Value accountId = json->get("accountId");
    // Stored before the handler and done run, so a login packet sent from either already finds the
    // token.
    g_LoginServer().set("token", token);
    g_LoginServer().set("account_id", accountId);
    if (sdkbase* handler = SdkHandler::GetPlatformHandler())
        handler->AfterValidateAccount(accountId, token, json->get("content"));
    // The callback is optional; calling an empty std::function would throw.
    if (done) done();
}

void regSession(const Value& params, std::function<void()> done) {
    auto request = validationRequest(params);
    platform::Host* host = platform::Host::find();
    if (!request || !host) {
        Misc::print(PRINT_NET, "regSession: no usable game server address");
        toast(kNoServerText);
        return;
    }
    // Copied out because the request is moved away in the next statement, while the answer still
    // needs the address for its log line.
    const std::string url = request->url;
    host->http().send(std::move(*request),
                      [url, done = std::move(done)](const platform::HttpResponse& response) {
                          onValidationAnswer(url, response, done);
                      });
    screens().openView("LOADING_VIEW");
}

}  // namespace qorble::NetCenterMgr
