/*
 * Keeps the bridge's state in the current runtime, chooses one platform handler from it and passes
 * messages between that handler and the phone activity. Init has to store the platform code before
 * GetPlatformHandler first runs, because the choice is made once and then kept. Incoming messages
 * arrive through the entry points that install sets, and both forms end in dispatch, which calls
 * the handler's FromJavaCall. Outgoing ones go through SendMsgToActivity, which logs a failed send
 * and reports nothing to its caller.
 */
#include "app/sdk/SdkHandler.h"

#include <memory>
#include <stdexcept>

#include "app/Runtime.h"
#include "app/cache/Player.h"
#include "app/sdk/ChannelSdk.h"
#include "app/sdk/sdk_savrin.h"
#include "app/utils/Misc.h"
#include "platform/Device.h"
#include "platform/Json.h"
#include "platform/host/Host.h"

namespace qorble::SdkHandler {

namespace {

struct State {
    std::string platform = "kz";
    int channel = 0;
    int versioncode = 0;
    std::string imei;
    bool isOuterAccount = false;
    bool isLoginSuc = false;
    Value loginExtension = Value::table();
    std::unique_ptr<sdkbase> handler;
    // True once a choice was tried, even if it found no handler, so a null result is remembered
    // too and is not searched for and logged again on each call.
    bool chosen = false;
};

State& state() { return Runtime::current().slot<State>(); }

struct PlatformRow {
    std::string_view code;
    std::string_view module;
    bool outerAccount;
};

// The handler module of each platform code. The reserved codes name modules this client does
// not contain: they get no handler.
constexpr PlatformRow kPlatforms[] = {
    {"kz", "sdk_savrin", false},    {"apple", "sdk_savrin", false},
    {"iapp", "sdk_savrin", false},  {"haima", "sdk_savrin", false},
    {"usdk", "sdk_usdk", true},     {"uc", "sdk_uc", true},
    {"baidu", "sdk_baidu", true},   {"downjoy", "sdk_downjoy", true},
    {"xiaomi", "sdk_xiaomi", true}, {"360", "sdk_360", true},
    {"anzhi", "sdk_anzhi", true},   {"huawei", "sdk_huawei", true},
    {"wdj", "sdk_wandoujia", true},
};

std::unique_ptr<sdkbase> makeHandler(std::string_view module) {
    if (module == "sdk_savrin") return std::make_unique<savrin>();
    return ChannelSdk::make(module);
}

// Android, iOS and Mac have an activity to talk to.
bool hasActivitySide() {
    using platform::TargetPlatform;
    const TargetPlatform target = platform::Device::targetPlatform();
    return target == TargetPlatform::Android || target == TargetPlatform::iOS ||
           target == TargetPlatform::Mac;
}

platform::PhoneActivity* activity() {
    platform::Host* host = platform::Host::find();
    return host ? host->activity().activity() : nullptr;
}

void dispatch(int id, const std::string& payload) {
    sdkbase* handler = GetPlatformHandler();
    if (!handler) {
        Misc::print(PRINT_SDK, "platformHdler is nil");
        return;
    }
    handler->FromJavaCall(id, payload);
}

}  // namespace

std::string platform() { return state().platform; }
int channel() { return state().channel; }
int versioncode() { return state().versioncode; }
std::string imei() { return state().imei; }
bool isOuterAccount() { return state().isOuterAccount; }
bool isLoginSuc() { return state().isLoginSuc; }
void setLoginSuc(bool loggedIn) { state().isLoginSuc = loggedIn; }
void setLoginExtension(const Value& answer) { state().loginExtension = answer; }
Value getLoginExtension() { return state().loginExtension; }

void Init() {
    State& s = state();
    if (platform::Device::targetPlatform() == platform::TargetPlatform::Android) {
        platform::PhoneActivity* phone = activity();
        auto code = phone ? phone->GetPlatform() : std::nullopt;
        auto channelNumber = phone ? phone->GetChannel() : std::nullopt;
        auto version = phone ? phone->GetVersionCode() : std::nullopt;
        // The values are checked together before the first one is stored, so a throw leaves the
        // defaults whole. Channel and version are tested for presence, not for value: channel 0 is
        // accepted.
        if (!code || code->empty() || !channelNumber || !version)
            throw std::runtime_error("set platform error");
        s.platform = *code;
        s.channel = *channelNumber;
        s.versioncode = *version;
        // phone cannot be null here, since a null one leaves the values above empty and throws. A
        // missing device id is no error and becomes "".
        s.imei = phone->GetImei().value_or("");
    }
    // Has to follow the assignments above: a choice made earlier would be fixed to the default
    // "kz".
    GetPlatformHandler();
}

sdkbase* GetPlatformHandler() {
    State& s = state();
    if (s.chosen) return s.handler.get();
    // Set before the message goes out, so a call that came back in here meanwhile would return at
    // once, with null, instead of choosing a second time.
    s.chosen = true;
    SendMsgToActivity(MSG_SDK_PRINT, "getPlatformHandler" + s.platform);
    for (const PlatformRow& row : kPlatforms) {
        if (row.code != s.platform) continue;
        // For code "360" the row gives module "sdk_360", which ChannelSdk::make turns into the
        // handler named "m360". The account flag comes from the same row, so without a matching
        // row it stays false.
        s.handler = makeHandler(row.module);
        s.isOuterAccount = row.outerAccount;
        break;
    }
    if (!s.handler) Misc::print(PRINT_SDK, "no handler for the platform", s.platform);
    return s.handler.get();
}

void SendMsgToActivity(int id, const std::string& text) {
    if (!hasActivitySide()) return;
    platform::Host* host = platform::Host::find();
    if (!host || !host->activity().SendMsgToActivity(id, text))
        Misc::print(PRINT_SDK, "SendMsgToActivity failed", id);
}

void SubmitUserDataToSdk() {
    sdkbase* handler = GetPlatformHandler();
    // Without a handler the server is nil, and the message is still sent with the role's fields.
    const Value server = handler ? handler->paramTable.get("serverData") : Value();
    Value data = Value::record({{"Server_id", server.get("ServerID")},
                                {"Role_id", Player::getRoleId()},
                                {"Role_level", Player::getLevel()},
                                {"Role_name", Player::getRoleName()},
                                {"Server_name", server.get("name")},
                                {"money", Player::getMoney()}});
    const std::string json = platform::toJson(data);
    Misc::print(PRINT_SDK, "SubmitUserDataToSdk", json);
    SendMsgToActivity(MSG_SDK_SUBMIT_USERDATA, json);
}

void G_FromJavaCall(const std::string& text) {
    // Only the first bar separates, so a payload may hold bars itself: "4|a|b" gives id 4 and
    // payload "a|b".
    const auto bar = text.find('|');
    if (bar == std::string::npos) {
        Misc::print(PRINT_SDK, "G_FromJavaCall: no separator, dropped");
        return;
    }
    const auto id = Value(std::string_view(text).substr(0, bar)).toInt();
    // The range is checked on the wide number, because the cast to int below would turn a larger
    // one into a different id.
    if (!id || *id < INT32_MIN || *id > INT32_MAX) {
        Misc::print(PRINT_SDK, "G_FromJavaCall: msgid is nil");
        return;
    }
    SendMsgToActivity(MSG_SDK_PRINT, "G_FromJavaCall" + std::to_string(*id));
    dispatch(static_cast<int>(*id), text.substr(bar + 1));
}

void FromObjectCCall(int id, const std::string& payload) { dispatch(id, payload); }

void install() {
    platform::Host* host = platform::Host::find();
    if (!host) return;
    // Starts from the entry points the host already has and replaces two of them, so that setting
    // them back keeps the others.
    platform::HostEntryPoints points = host->entryPoints();
    // The host outlives every runtime: a message that finds none is dropped.
    points.G_FromJavaCall = [](const std::string& text) {
        if (Runtime::hasCurrent()) G_FromJavaCall(text);
    };
    points.FromObjectCCall = [](int id, const std::string& payload) {
        if (Runtime::hasCurrent()) FromObjectCCall(id, payload);
    };
    host->setEntryPoints(std::move(points));
}

}  // namespace qorble::SdkHandler
