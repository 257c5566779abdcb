#include "app/views/shop/RechargeHandOff.h"

#include "app/Config.h"
#include "app/Runtime.h"
#include "app/manager/ViewManager.h"
#include "app/net_service/RechargeService.h"
#include "app/utils/Misc.h"
#include "app/views/common/ShowCommonTips.h"
#include "platform/Device.h"

namespace qorble::RechargeHandOff {
namespace {

struct PhonePayment {
    std::function<void(const platform::Value& costRMB)> pay;
};

bool onPhone() {
    const auto target = platform::Device::targetPlatform();
    return target == platform::TargetPlatform::Android || target == platform::TargetPlatform::iOS;
}

}  // namespace

std::function<void(const platform::Value&)>& phonePayment() {
    return Runtime::current().slot<PhonePayment>().pay;
}

void buy(const platform::Value& tier) {
    if (ViewManager::getInstance().isClosedBeta()) {
        functions::showCommonTips(ViewManager::kClosedBetaRecharge);
        return;
    }
    if (onPhone()) {
        if (auto& pay = phonePayment()) pay(tier.get("costRMB"));
        else Misc::print(PRINT_SDK, "recharge: no platform handler");
        return;
    }
    if (!developerBuild()) {
        functions::showCommonTips(kNoDesktopRecharge);
        return;
    }
    RechargeService::buyTest(tier.get("getDiamonds"));
}

}  // namespace qorble::RechargeHandOff
