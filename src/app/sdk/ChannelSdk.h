#pragma once

// The nine phone channels' handlers. They differ only in the key of the channel's account id
// in its login result and in the form of their pay message, so each is one row of kChannels
// (ChannelSdk.cpp) made into this class.
//
//   auto handler = ChannelSdk::make("sdk_anzhi");    // null for a module that is not here

#include <memory>
#include <string>
#include <string_view>

#include "app/sdk/sdkbase.h"

namespace qorble {

class ChannelSdk : public sdkbase {
  public:
    enum class PayServer {
        LocalSetting,     // "serverid" from the local setting "serverID"
        ChosenServer,     // "serverid", "ip", "port" and "scope" of the chosen server
        ChosenServerVip,  // the same and "vipLevel"
    };
    struct Row {
        std::string_view module;      // "sdk_anzhi"
        std::string_view name;        // "anzhi"
        std::string_view accountKey;  // the account id's key in the login result
        PayServer pay;
    };

    static std::unique_ptr<ChannelSdk> make(std::string_view module);

    explicit ChannelSdk(const Row& row) : sdkbase(std::string(row.name)), row_(row) {}

    // The login result (a JSON object): "sessionid" becomes session_id, the account key
    // accountId (each "" when absent), time the clock; anything else leaves the record.
    void LoginSuc(const std::string& payload) override;
    void Recharge(const platform::Value& amount) override;

  private:
    Row row_;
};

}  // namespace qorble
