/*
 * Builds a phone channel's handler from its row in a constant table and lets that row decide two
 * things: which key of the login result holds the account id, and where a purchase takes its
 * server fields from. LoginSuc fills paramTable, and Recharge reads the account id back from it
 * through baseFields, so a login has to come before a purchase.
 */
#include "app/sdk/ChannelSdk.h"

#include "app/cache/Player.h"
#include "app/common/FunctionsSettings.h"
#include "platform/Clock.h"
#include "platform/Json.h"

namespace qorble {

using platform::Value;

namespace {

using Pay = ChannelSdk::PayServer;

constexpr ChannelSdk::Row kChannels[] = {
    {"sdk_usdk", "usdk", "uid", Pay::ChosenServerVip},
    {"sdk_uc", "uc", "uid", Pay::LocalSetting},
    {"sdk_baidu", "baidu", "uid", Pay::ChosenServer},
    {"sdk_downjoy", "downjoy", "accountId", Pay::LocalSetting},
    {"sdk_xiaomi", "xiaomi", "uid", Pay::LocalSetting},
    {"sdk_360", "m360", "uid", Pay::LocalSetting},
    {"sdk_anzhi", "anzhi", "accountId", Pay::LocalSetting},
    {"sdk_huawei", "huawei", "uid", Pay::LocalSetting},
    {"sdk_wandoujia", "wdj", "accountId", Pay::LocalSetting},
};

Value textOr(const Value& value) { return value.isNil() ? Value("") : value; }

}  // namespace

std::unique_ptr<ChannelSdk> ChannelSdk::make(std::string_view module) {
    for (const Row& row : kChannels)
        if (row.module == module) return std::make_unique<ChannelSdk>(row);
    return nullptr;
}

void ChannelSdk::LoginSuc(const std::string& payload) {
    auto result = platform::tryParseJson(payload);
    // A table with an array part is a JSON list, not an object, and is turned away before the
    // record is touched. An empty object passes and sets both ids to "".
    if (!result || !result->isTable() || result->length() > 0) return;
    paramTable.set("session_id", textOr(result->get("sessionid")));
    paramTable.set("accountId", textOr(result->get(row_.accountKey)));
    paramTable.set("time", static_cast<double>(platform::Clock::nowSeconds()));
}

void ChannelSdk::Recharge(const Value& amount) {
    Value pay = baseFields(amount);
    if (row_.pay == Pay::LocalSetting) {
        pay.set("serverid", functions::getUserLocalInfo("serverID", ""));
    } else {
        addChosenServer(pay, true);
        if (row_.pay == Pay::ChosenServerVip) pay.set("vipLevel", Player::getVipLevel());
    }
    sendPay(pay);
}

}  // namespace qorble
