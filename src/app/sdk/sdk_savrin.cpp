/*
 * Fills the login record from the stored account name and splits purchases by platform code. On
 * "apple" the message names a product made from the amount; the other codes send the base fields
 * with the chosen server's address. Both branches end in sendPay.
 */
#include "app/sdk/sdk_savrin.h"

#include "app/Deployment.h"
#include "app/cache/Player.h"
#include "app/sdk/SdkHandler.h"
#include "app/utils/ToString.h"
#include "platform/Clock.h"

namespace qorble {

using platform::Value;

namespace {
constexpr std::string_view kApplePayPath = "/QorbleRechargeServer/recharge/apple.jsp";
constexpr std::string_view kAppleProductPrefix = "qorble_pay_";
}  // namespace

Value savrin::GetLoginParam() {
    paramTable.set("accountId", Player::getAccName());
    paramTable.set("time", static_cast<double>(platform::Clock::nowSeconds()));
    paramTable.set("extraData", "");
    return paramTable;
}

void savrin::Recharge(const Value& amount) {
    const std::string code = SdkHandler::platform();
    if (code == "apple") {
        Value pay = Value::table();
        pay.set("serverid", paramTable.path({"serverData", "ServerID"}));
        // The amount is part of the product's name: the text "6" gives "qorble_pay_6".
        pay.set("productid", std::string(kAppleProductPrefix) + tostring(amount));
        pay.set("accountid", paramTable.get("accountId"));
        // Without a configured pay server the key is left out, not sent as a bare path.
        if (!deployment().payServer.empty())
            pay.set("payurl", deployment().payServer + std::string(kApplePayPath));
        sendPay(pay);
        return;
    }
    Value pay = baseFields(amount);
    addChosenServer(pay, true);
    sendPay(pay);
}

}  // namespace qorble
