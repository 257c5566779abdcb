#pragma once

// The client of the maker's own account system (module `AccServerMgr`): registers accounts,
// logs an account in at the token server (whose token the chosen game server then validates)
// and names the server list. The hosts and the app key are deployment settings.
//
//   AccServerMgr::login(Value::record({{"name", name}, {"password", password}}),
//                       [] { /* the token answer is SdkHandler::getLoginExtension() */ });
//
// The token login is signed: MD5 of "appID=3channelID=1002extension=" + the extension (the
// JSON of name and password) + the app key. The signature only shows the request came from a
// client holding the key; the password is protected by TLS alone, so a host that is not https
// is refused (plain http only on this machine). No form body, no answer and no key is logged.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace qorble::AccServerMgr {

using platform::Value;

inline constexpr int kAppId = 3;
inline constexpr int kChannelId = 1002;
// Where the protected storage keeps the own account's password.
inline constexpr std::string_view kPasswordKey = "password";

// The server-list endpoint: "/serverlist" on the account host.
std::string getServerlistUrl();

// Registers {name, password}; the outcome is a toast and, on success, the login screen's
// successReg.
void Register(const Value& record);

// Logs {name, password} in at the token server and calls `callback` on success (at once for
// channel accounts, which never reach the token server).
void login(const Value& record, std::function<void()> callback);

// The signed text and the form body of a token login with this extension.
std::string signedText(std::string_view extension, std::string_view appKey);
std::string tokenForm(std::string_view extension, std::string_view appKey);

// The own account's password in the platform's protected storage; nothing when none is kept
// (or there is no host).
std::optional<std::string> storedPassword();
void storePassword(const std::string& password);

}  // namespace qorble::AccServerMgr
