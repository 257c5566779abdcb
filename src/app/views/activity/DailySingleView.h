#pragma once

// The single recharge list (DAILYSINGLE_VIEW, welfare tab 4): one row per tier of
// the day's recharge, claimed with the tier's id.
//
//   ViewManager::getInstance().openView(ViewConst::DAILYSINGLE_VIEW(), activityRow);

#include "app/views/activity/DailyRechargePage.h"

namespace qorble {

class DailySingleView : public DailyRechargePage {
    PLATFORM_METHODS(DailySingleView)
  public:
    DailySingleView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
};

}  // namespace qorble
