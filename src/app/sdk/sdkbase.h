#pragma once

// The contract of every platform handler of the channel bridge: it turns the channel's login
// result into the login record the login road sends for validation, and a purchase into the
// pay message the activity hands to the channel's payment. Operations a handler does not
// define are these.
//
// The login record `paramTable`: serverData (the chosen server's record), session_id, time,
// accountId, extraData, token, playerList (the account's roles on that server) and roleId.

#include <string>

#include "platform/Value.h"

namespace qorble {

class sdkbase {
  public:
    explicit sdkbase(std::string name) : name_(std::move(name)) {}
    virtual ~sdkbase() = default;
    sdkbase(const sdkbase&) = delete;
    sdkbase& operator=(const sdkbase&) = delete;

    // The handler's name ("savrin", "usdk", ...).
    const std::string& name() const { return name_; }

    platform::Value paramTable = platform::Value::table();

    // A message of the activity: 4 login success, 5 login failure, 10 the login screen's start
    // button, 18 the channel logged out (the record is emptied and the client restarts).
    void FromJavaCall(int id, const std::string& payload);
    // The payload text becomes session_id.
    virtual void LoginSuc(const std::string& payload);
    virtual void LoginFail(const std::string& payload);
    // The record for the session validation.
    virtual platform::Value GetLoginParam();
    void AfterValidateAccount(const platform::Value& accountId, const platform::Value& token,
                              const platform::Value& playerList);
    // Sends MSG_SDK_PAY for a recharge row of that price; a handler without a payment sends
    // nothing.
    virtual void Recharge(const platform::Value& amount);

  protected:
    // "Payamount", "accountid", "Role_Id", "Role_Name", "Role_Level" and "Type".
    platform::Value baseFields(const platform::Value& amount) const;
    // "serverid" of the chosen server, and with `address` its "ip", "port" (the HTTP port) and
    // "scope".
    void addChosenServer(const platform::Value& pay, bool address) const;
    // Logs the pay message (it holds no secret) and sends it.
    void sendPay(const platform::Value& pay) const;

  private:
    std::string name_;
};

}  // namespace qorble
