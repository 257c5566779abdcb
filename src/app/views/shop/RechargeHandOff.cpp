/*
 * Chooses where a recharge purchase goes: buy tests for a closed-beta server first, then the kind
 * of device, then the kind of build, and the first case that fits ends the call.
 */
#include "app/views/shop/RechargeHandOff.h"

#include "app/Config.h"
#include "app/manager/ViewManager.h"
#include "app/net_service/RechargeService.h"
#include "app/sdk/SdkHandler.h"
#include "app/utils/Misc.h"
#include "app/views/common/ShowCommonTips.h"
#include "platform/Device.h"

namespace qorble::RechargeHandOff {
namespace {

bool onPhone() {
    const auto target = platform::Device::targetPlatform();
    return target == platform::TargetPlatform::Android || target == platform::TargetPlatform::iOS;
}

}  // namespace

void buy(const platform::Value& tier) {
    if (ViewManager::getInstance().isClosedBeta()) {
        functions::showCommonTips(ViewManager::kClosedBetaRecharge);
        return;
    }
    // A phone ends here even without a handler: the missing handler is logged and the desktop test
    // purchase is not reached.
    if (onPhone()) {
        if (sdkbase* handler = SdkHandler::GetPlatformHandler())
            handler->Recharge(tier.get("costRMB"));
        else
            Misc::print(PRINT_SDK, "recharge: the platform has no payment handler");
        return;
    }
    if (!developerBuild()) {
        functions::showCommonTips(kNoDesktopRecharge);
        return;
    }
    RechargeService::buyTest(tier.get("getDiamonds"));
}

}  // namespace qorble::RechargeHandOff
