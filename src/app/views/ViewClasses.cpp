#include "app/manager/ViewFactory.h"

#include "app/core/fight/WarMap.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorHitText.h"
#include "app/views/bag/HandbookView.h"
#include "app/views/bag/ItemInfoView.h"
#include "app/views/chapter/SaodangLayer.h"
#include "app/views/common/ConfirmTipView.h"
#include "app/views/common/ConfirmationBoxUpdate.h"
#include "app/views/common/GetItemView.h"
#include "app/views/common/LoadingView.h"
#include "app/views/common/NewFuncOpenView.h"
#include "app/views/common/RuleInfoView.h"
#include "app/views/common/RuleTipView.h"
#include "app/views/common/ShopBuyOptionView.h"
#include "app/views/common/UpgradeLayer.h"
#include "app/views/formation/FormationView.h"
#include "app/views/shop/RechargeView.h"
#include "app/views/shop/ShopView.h"
#include "app/views/shop/VipGiftView.h"
#include "app/views/shop/VipPrivilegeItemView.h"
#include "app/views/shop/VipPrivilegeView.h"
#include "app/views/shop/VipPrivilegeViewPanel.h"

namespace qorble {

// Each view class of the client registers here under its entry's module path.
void registerViewClasses(ViewFactory& factory) {
    factory.registerClass<WarMap>("core/fight/WarMap");
    factory.registerClass<Warrior>("core/fight/Warrior");
    factory.registerClass<WarriorHitText>("core/fight/WarriorHitText");
    factory.registerClass<ConfirmTipView>("views/common/ConfirmTipView");
    factory.registerClass<ConfirmationBoxUpdate>("views/common/ConfirmationBoxUpdate");
    factory.registerClass<GetItemView>("views/common/GetItemView");
    factory.registerClass<LoadingView>("views/common/LoadingView");
    factory.registerClass<NewFuncOpenView>("views/common/NewFuncOpenView");
    factory.registerClass<RuleInfoView>("views/common/RuleInfoView");
    factory.registerClass<RuleTipView>("views/common/RuleTipView");
    factory.registerClass<ShopBuyOptionView>("views/common/ShopBuyOptionView");
    factory.registerClass<UpgradeLayer>("views/common/UpgradeLayer");
    factory.registerClass<SaodangLayer>("views/chapter/SaodangLayer");
    factory.registerClass<FormationView>("views/formation/FormationView");
    factory.registerClass<HandbookView>("views/bag/HandbookView");
    factory.registerClass<ItemInfoView>("views/bag/ItemInfoView");
    factory.registerClass<ShopView>("views/shop/ShopView");
    factory.registerClass<RechargeView>("views/shop/RechargeView");
    factory.registerClass<VipPrivilegeView>("views/shop/VipPrivilegeView");
    factory.registerClass<VipPrivilegeViewPanel>("views/shop/VipPrivilegeViewPanel");
    factory.registerClass<VipPrivilegeItemView>("views/shop/VipPrivilegeItemView");
    factory.registerClass<VipGiftView>("views/shop/VipGiftView");
}

}  // namespace qorble
