#pragma once

// The handler of the maker's own account platforms ("kz", "iapp", "haima", "apple"): the token
// server logs the player in, so the login record only carries the account name, the clock and
// an empty extra field; purchases go to the web pay, or to the App Store on "apple".

#include "app/sdk/sdkbase.h"

namespace qorble {

class savrin : public sdkbase {
  public:
    savrin() : sdkbase("savrin") {}

    // accountId = the account name of the login, time = now in whole seconds, extraData "".
    platform::Value GetLoginParam() override;
    void Recharge(const platform::Value& amount) override;
};

}  // namespace qorble
