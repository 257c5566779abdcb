#pragma once

// The channel bridge (module `SdkHandler`): the client's one road to the phone activity and,
// behind it, the channels' SDKs and the maker's own account platform. At start it learns the
// platform code, picks that platform's handler (sdkbase and its kinds) and knows whether the
// accounts are the channel's or the maker's own; then it carries numbered messages with text
// payloads both ways.
//
//   SdkHandler::Init();                               // once per start, by the first scene
//   SdkHandler::SendMsgToActivity(SdkHandler::MSG_SDK_LOGIN, "");
//   if (auto* handler = SdkHandler::GetPlatformHandler()) handler->paramTable.set("roleId", 7);
//
// Only Android, iOS and Mac builds reach an activity; every other build sends nothing and
// keeps the defaults (platform "kz": the maker's own accounts). Log lines name message ids,
// platform codes and role data, never a login payload, a session id or a token.

#include <string>
#include <string_view>

#include "app/sdk/sdkbase.h"
#include "platform/Value.h"

namespace qorble {

namespace CHANNEL_NAME {
inline constexpr int UC = 3001;
inline constexpr int QIHOO360 = 3003;
inline constexpr int MI = 3005;
}  // namespace CHANNEL_NAME

namespace RECHARGE_TYPE {
inline constexpr std::string_view RECHARGE_DIAMOND = "diamond";
inline constexpr std::string_view RECHARGE_YUE_KA = "yue_ka";
inline constexpr std::string_view RECHARGE_ZHONG_KA = "zhong_ka";
}  // namespace RECHARGE_TYPE

namespace SdkHandler {

using platform::Value;

inline constexpr int MSG_SDK_INIT = 1;
inline constexpr int MSG_SDK_LOGIN = 2;
inline constexpr int MSG_SDK_LOGOUT = 3;
inline constexpr int MSG_SDK_LOGINSUC = 4;
inline constexpr int MSG_SDK_LOGINFAILED = 5;
inline constexpr int MSG_SDK_SETUSERNAME = 6;
inline constexpr int MSG_SDK_PAY = 7;
inline constexpr int MSG_SDK_OPENURL = 8;
inline constexpr int MSG_SDK_RELOGIN = 9;
inline constexpr int MSG_SDK_SHOW_START_BTN = 10;
inline constexpr int MSG_SDK_FUNC_1 = 11;
inline constexpr int MSG_SDK_FUNC_2 = 12;
inline constexpr int MSG_SDK_FUNC_3 = 13;
inline constexpr int MSG_SDK_FUNC_4 = 14;
inline constexpr int MSG_SDK_FUNC_5 = 15;
inline constexpr int MSG_SDK_PRINT = 16;
inline constexpr int MSG_SDK_EXIT = 17;
inline constexpr int MSG_SDK_LOGOUTSUC = 18;
inline constexpr int MSG_SDK_SUBMIT_USERDATA = 19;
inline constexpr int MSG_SDK_ISSUPPORT = 20;
inline constexpr int MSG_SDK_VIDEO_PLAY = 101;

// The bridge's record; a restart of the client's logic starts a fresh one.
std::string platform();
int channel();
int versioncode();
std::string imei();
bool isOuterAccount();
bool isLoginSuc();
void setLoginSuc(bool loggedIn);
// The token server's answer for own accounts.
void setLoginExtension(const Value& answer);
Value getLoginExtension();

// Android: the platform code, channel, version code and device id from the activity (throws
// std::runtime_error "set platform error" when one of the first three fails or the code is
// empty); then the handler is chosen.
void Init();
// The platform's handler, chosen on the first call; null for a code without one.
sdkbase* GetPlatformHandler();
// One message to the activity; nothing outside Android, iOS and Mac.
void SendMsgToActivity(int id, const std::string& text);
// MSG_SDK_SUBMIT_USERDATA with the chosen server and the role, on entering the game.
void SubmitUserDataToSdk();

// From the activity: Android's "id|payload" and iOS's (id, payload).
void G_FromJavaCall(const std::string& text);
void FromObjectCCall(int id, const std::string& payload);

// The composition root's step: the host's activity entry points.
void install();

}  // namespace SdkHandler
}  // namespace qorble
