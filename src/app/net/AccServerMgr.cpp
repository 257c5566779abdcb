/*
 * Sends the register and token-login forms to their configured hosts and turns each reply into a
 * toast or a next step. Register and login build the body and postForm sends it; onRegistered or
 * onToken later judges the reply by HTTP status, then by an empty body, then by a code inside the
 * JSON. A successful login keeps the token answer, then the password, and runs the caller's
 * callback last.
 */
#include "app/common/FunctionsText.h"
#include "app/net/AccServerMgr.h"

#include <chrono>

#include "app/Deployment.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsSettings.h"
#include "app/common/RowUtils.h"
#include "app/net/NetViews.h"
#include "app/sdk/SdkHandler.h"
#include "app/utils/Misc.h"
#include "app/utils/ToString.h"
#include "app/port/ScreenPort.h"
#include "platform/Json.h"
#include "platform/host/Host.h"
#include "platform/host/MD5.h"

namespace qorble::AccServerMgr {

namespace {

constexpr std::chrono::milliseconds kTimeout{10000};
constexpr std::string_view kRegisterPath = "/User/Register";
constexpr std::string_view kTokenPath = "/user/getToken";
constexpr std::string_view kServerListPath = "/serverlist";

constexpr std::string_view kRegisterFailed = "注册异常";
constexpr std::string_view kRegistered = "注册成功";
constexpr std::string_view kNoServer = "无法连接服务器";
constexpr std::string_view kLoginRefused = "登陆失败";
constexpr std::string_view kNoAccount = "密码错误，或账号不存在";

void toast(std::string_view text) { screens().toast(Value(text)); }

// A missing field becomes empty text, which the empty check in login relies on.
std::string text(const Value& value) { return value.isNil() ? std::string() : tostring(value); }

// A POST of a form body to a configured host; false when the host is not configured.
bool postForm(const std::string& host, std::string_view path, std::string body, bool windowsAgent,
              std::function<void(const platform::HttpResponse&)> done) {
    // False can also come from sendWithOverlay, so callers show one message for both cases. The
    // log line names the path but not the body, which holds account data.
    if (host.empty()) {
        ccerr("error: AccServerMgr: no usable host is configured for", std::string(path));
        return false;
    }
    platform::HttpRequest request;
    request.method = "POST";
    request.url = host + std::string(path);
    request.timeout = kTimeout;
    request.body = std::move(body);
    if (windowsAgent) request.headers.emplace_back("User-Agent", "windows");
    return net::sendWithOverlay(std::move(request), std::move(done));
}

void onRegistered(const std::string& name, const std::string& password,
                  const platform::HttpResponse& response) {
    if (response.status != 200) {
        // The status is part of the message: a 503 shows as 无法连接服务器(503).
        toast(std::string(kNoServer) + "(" + std::to_string(response.status) + ")");
        return;
    }
    const std::string_view body = rows::trim(response.body);
    if (body.empty()) {
        toast(kRegisterFailed);
        return;
    }
    auto answer = platform::tryParseJson(body);
    // This 200 is the result field of the JSON, not the HTTP status checked above, so a refusal
    // can arrive in a reply whose HTTP status is 200.
    if (answer && answer->get("result").toNumber() == 200.0) {
        toast(kRegistered);
        screens().restartLogin(name, password);
        return;
    }
    // An answer that is not JSON leaves desc nil and ends in the general failure text.
    const Value desc = answer ? answer->get("desc") : Value();
    if (desc.isText() || desc.isNumber())
        toast(functions::outsideMarkup(desc.toText()));
    else
        toast(kRegisterFailed);
}

void onToken(const std::string& password, const std::function<void()>& callback,
             const platform::HttpResponse& response) {
    if (response.status != 200) {
        Misc::print(PRINT_LOGIN, "token server: status", response.status);
        toast(kNoServer);
        return;
    }
    const std::string_view body = rows::trim(response.body);
    if (body.empty()) {
        toast(kNoAccount);
        return;
    }
    auto answer = platform::tryParseJson(body);
    // Also written for a refused answer, and as nil when the body is not JSON, so the token of an
    // earlier login is replaced. It must come before the callback, which may read it.
    if (!SdkHandler::isOuterAccount()) SdkHandler::setLoginExtension(answer.value_or(Value()));
    if (answer && answer->get("state").toNumber() == 1.0) {
        // Kept only once the token server has taken it.
        storePassword(password);
        if (callback) callback();
        return;
    }
    toast(kNoServer);
}

}  // namespace

std::string getServerlistUrl() {
    const std::string& host = deployment().accountHost;
    // Without a host the result is empty rather than a bare "/serverlist", so callers can test for
    // it.
    return host.empty() ? std::string() : host + std::string(kServerListPath);
}

// The parts are joined without separators and the extension is raw: for extension "{}" and key "K"
// the text is "appID=3channelID=1002extension={}K".
std::string signedText(std::string_view extension, std::string_view appKey) {
    return "appID=" + std::to_string(kAppId) + "channelID=" + std::to_string(kChannelId) +
           "extension=" + std::string(extension) + std::string(appKey);
}

// The form carries the extension URL-encoded, while the signature covers the raw text. The key
// enters only the digest, not the form.
std::string tokenForm(std::string_view extension, std::string_view appKey) {
    return "appID=" + std::to_string(kAppId) + "&channelID=" + std::to_string(kChannelId) +
           "&extension=" + platform::urlEncodeFormValue(extension) +
           "&sign=" + platform::MD5::EncodeString(signedText(extension, appKey));
}

std::optional<std::string> storedPassword() {
    platform::Host* host = platform::Host::find();
    return host ? host->credentials().get(kPasswordKey) : std::nullopt;
}

void storePassword(const std::string& password) {
    // Without a host nothing is stored and the caller is not told.
    if (platform::Host* host = platform::Host::find())
        host->credentials().set(kPasswordKey, password);
}

void Register(const Value& record) {
    const std::string name = text(record.get("name"));
    const std::string password = text(record.get("password"));
    Player::setAccName(name);
    const std::string body = "userName=" + platform::urlEncodeFormValue(name) +
                             "&password=" + platform::urlEncodeFormValue(password);
    // The handler copies name and password because the reply comes after this method has returned.
    // When postForm gives false there is no HTTP status, so the toast shows 0.
    if (!postForm(deployment().registerHost, kRegisterPath, body, true,
                  [name, password](const platform::HttpResponse& response) {
                      onRegistered(name, password, response);
                  }))
        toast(std::string(kNoServer) + "(0)");
}

void login(const Value& record, std::function<void()> callback) {
    const std::string name = text(record.get("name"));
    const std::string password = text(record.get("password"));
    Player::setAccName(name);
    // Must stay ahead of the empty check, so that a channel account without a name or password is
    // not refused.
    if (SdkHandler::isOuterAccount()) {
        if (callback) callback();
        return;
    }
    if (name.empty() || password.empty()) {
        toast(kLoginRefused);
        return;
    }
    // The name is remembered before the reply, so it stays after a failed login; the password is
    // kept only on success.
    functions::setUserLocalInfo("accname", name, true);
    // Built once, because the signature and the form field must hold the same text.
    const std::string extension =
        platform::toJson(Value::record({{"userName", name}, {"password", password}}));
    if (!postForm(deployment().tokenHost, kTokenPath, tokenForm(extension, deployment().appKey),
                  false,
                  [password, callback = std::move(callback)](const platform::HttpResponse& r) {
                      onToken(password, callback, r);
                  }))
        toast(kNoServer);
}

}  // namespace qorble::AccServerMgr
