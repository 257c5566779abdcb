#pragma once

// A phone activity for tests: records what the client sends and answers through the bridge,
// as the real activity would, on the next drain of the main-thread queue.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/ActivityBridge.h"

namespace platform::testing {

class FakeActivity : public PhoneActivity {
  public:
    struct Message {
        int id = 0;
        std::string payload;
    };

    explicit FakeActivity(ActivityBridge& bridge) : bridge_(bridge) {}

    void onMessage(int id, const std::string& payload) override {
        received.push_back(Message{id, payload});
        if (onReceive) onReceive(*this, received.back());
    }
    std::optional<std::string> GetPlatform() override { return platform; }
    std::optional<int> GetChannel() override { return channel; }
    std::optional<int> GetVersionCode() override { return versionCode; }
    std::optional<std::string> GetImei() override { return imei; }

    // Answers in the iOS form (id, payload) or the Android form ("id|payload").
    void answer(int id, std::string payload) { bridge_.answer(id, std::move(payload)); }
    void answerText(std::string text) { bridge_.answerText(std::move(text)); }

    std::vector<Message> received;
    std::function<void(FakeActivity& self, const Message& message)> onReceive;
    std::optional<std::string> platform;
    std::optional<int> channel;
    std::optional<int> versionCode;
    std::optional<std::string> imei;

  private:
    ActivityBridge& bridge_;
};

}  // namespace platform::testing
