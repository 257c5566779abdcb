#pragma once

// Shortcuts of the function library over the session: the log-out back to the login screen,
// and the phone bridge's question whether an SDK call is supported.
//
//   functions::loginOff();              // every closable view goes, the login screen opens
//   functions::isSupport("showLogo");   // the answer comes back through the bridge

#include <string>

namespace qorble::functions {

// Empties the channel handler's login record (logged before and after under the SDK
// category), closes every view the view manager may close, replaces g_LoginServer by an empty
// record and opens LOGIN_VIEW. The profile and the owned-object caches stay.
void loginOff();

// Sends MSG_SDK_ISSUPPORT with the method name as its text.
void isSupport(const std::string& methodName);

}  // namespace qorble::functions
