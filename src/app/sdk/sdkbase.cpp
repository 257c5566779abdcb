/*
 * Gives the platform handlers their common behaviour: FromJavaCall sorts the activity's messages
 * onto the virtual login methods, and the protected helpers build and send a pay message.
 * paramTable links the two halves, as the login steps write the account id and the pay helpers
 * read it and the chosen server back.
 */
#include "app/sdk/sdkbase.h"

#include "app/cache/Player.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/sdk/SdkHandler.h"
#include "app/utils/Misc.h"
#include "app/port/ScreenPort.h"
#include "platform/Json.h"

namespace qorble {

using platform::Value;

void sdkbase::FromJavaCall(int id, const std::string& payload) {
    switch (id) {
        case SdkHandler::MSG_SDK_LOGINSUC:
            // Set before the call, so an override of LoginSuc already sees the login as done.
            SdkHandler::setLoginSuc(true);
            LoginSuc(payload);
            break;
        case SdkHandler::MSG_SDK_LOGINFAILED:
            LoginFail(payload);
            break;
        case SdkHandler::MSG_SDK_SHOW_START_BTN:
            screens().showLoginStart();
            break;
        case SdkHandler::MSG_SDK_LOGOUTSUC:
            paramTable = Value::table();
            SdkHandler::setLoginSuc(false);
            // Comes last: the restart brings a fresh bridge record, and the old record owns this
            // handler, so nothing here may use it afterwards.
            functions::reloadLua();
            break;
        default:
            break;
    }
}

void sdkbase::LoginSuc(const std::string& payload) { paramTable.set("session_id", payload); }

void sdkbase::LoginFail(const std::string&) {}

Value sdkbase::GetLoginParam() { return paramTable; }

void sdkbase::AfterValidateAccount(const Value& accountId, const Value& token,
                                   const Value& playerList) {
    // Replaces the id LoginSuc may have stored, so later pay messages carry the validated one.
    paramTable.set("accountId", accountId);
    paramTable.set("token", token);
    paramTable.set("playerList", playerList);
}

void sdkbase::Recharge(const Value&) {
    Misc::print(PRINT_SDK, "Recharge: the handler has no payment", name_);
}

Value sdkbase::baseFields(const Value& amount) const {
    return Value::record({{"Payamount", amount},
                          {"accountid", paramTable.get("accountId")},
                          {"Role_Id", Player::getRoleId()},
                          {"Role_Name", Player::getRoleName()},
                          {"Role_Level", Player::getLevel()},
                          {"Type", RECHARGE_TYPE::RECHARGE_DIAMOND}});
}

void sdkbase::addChosenServer(const Value& pay, bool address) const {
    const Value server = paramTable.get("serverData");
    // The set goes through to the caller's table although pay is a const reference, which is why
    // nothing is returned.
    pay.set("serverid", server.get("ServerID"));
    if (!address) return;
    pay.set("ip", server.get("ip"));
    pay.set("port", server.get("hport"));
    pay.set("scope", server.get("scope"));
}

void sdkbase::sendPay(const Value& pay) const {
    const std::string json = platform::toJson(pay);
    Misc::print(PRINT_SDK, "Recharge", name_, json);
    SdkHandler::SendMsgToActivity(SdkHandler::MSG_SDK_PAY, json);
}

}  // namespace qorble
