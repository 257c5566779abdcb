#pragma once

// The recharge pages of the event bar (RECHARGEAWARD_VIEW): `openType` 1 the single-recharge
// rebate (SingleRebateConfig, subtype 13), 2 the cumulative-recharge reward
// (CumulativeRebateConfig, subtype 14), each with its hint.

#include "app/views/discount/RewardListPage.h"

namespace qorble {

class RechargeAwardView : public RewardListPage {
    PLATFORM_METHODS(RechargeAwardView)
  public:
    RechargeAwardView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    static bool isCumulative(const platform::Value& data);
};

}  // namespace qorble
