#pragma once

// The road between the client and the phone's native activity (channel SDKs, video, payment).
// The desktop stand-in has no activity: nothing is sent and nothing answers. Tests plug in an
// activity that records the messages and answers through the bridge.

#include <memory>
#include <optional>
#include <string>

#include "platform/host/ClientPoster.h"
#include "platform/host/HostEntryPoints.h"

namespace platform {

class PhoneActivity {
  public:
    virtual ~PhoneActivity() = default;
    // A message of the client (main thread). Answers come later through the bridge.
    virtual void onMessage(int id, const std::string& payload) = 0;
    // The activity's identity queries (Android); nothing when the activity has no answer.
    virtual std::optional<std::string> GetPlatform() { return std::nullopt; }
    virtual std::optional<int> GetChannel() { return std::nullopt; }
    virtual std::optional<int> GetVersionCode() { return std::nullopt; }
    virtual std::optional<std::string> GetImei() { return std::nullopt; }
};

class ActivityBridge {
  public:
    ActivityBridge(ClientPoster& poster, const HostEntryPoints& entryPoints, HostLog log);

    // Null restores the desktop stand-in.
    void setActivity(std::shared_ptr<PhoneActivity> activity) { activity_ = std::move(activity); }
    bool hasActivity() const { return activity_ != nullptr; }
    PhoneActivity* activity() const { return activity_.get(); }

    // To the activity; false when there is none (nothing is sent).
    bool SendMsgToActivity(int id, const std::string& payload);

    // From the activity, any thread: reaches the client on the main thread through
    // FromObjectCCall (id, payload), or through G_FromJavaCall with the Android form "id|payload".
    void answer(int id, std::string payload);
    void answerText(std::string text);

  private:
    ClientPoster& poster_;
    const HostEntryPoints& entryPoints_;
    HostLog log_;
    std::shared_ptr<PhoneActivity> activity_;
};

}  // namespace platform
