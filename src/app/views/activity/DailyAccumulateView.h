#pragma once

// The cumulative recharge list (DAILYACCUMULATE_VIEW, welfare tab 5): one row per tier of
// the day's recharge, claimed with the tier's id.
//
//   ViewManager::getInstance().openView(ViewConst::DAILYACCUMULATE_VIEW(), activityRow);

#include "app/views/activity/DailyRechargePage.h"

namespace qorble {

class DailyAccumulateView : public DailyRechargePage {
    PLATFORM_METHODS(DailyAccumulateView)
  public:
    DailyAccumulateView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

  protected:
    // Text 2000046 with `sumRecharge`, as it comes.
    void showHeader() override;
};

}  // namespace qorble
