#pragma once

// The daily gift (DAILYGIFT_VIEW, welfare tab 3): a cycle of seven days in which only today's
// row, the one at position `configId` of the reply, can be claimed. Earlier rows read "已领取",
// later ones "领取", both disabled, whatever the player did on those days.
//
//   ViewManager::getInstance().openView(ViewConst::DAILYGIFT_VIEW(), activityRow);

#include "app/views/activity/DailyRewardPage.h"

namespace qorble {

class DailyGiftView : public DailyRewardPage {
    PLATFORM_METHODS(DailyGiftView)
  public:
    static constexpr int kTodayStar = 5;  // today's title takes this quality's colour

    DailyGiftView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

  protected:
    std::vector<platform::Value> ordered(std::vector<platform::Value> rows) const override;
    Button buttonOf(const platform::Value& row, int position) const override;
    void decorate(const platform::NodePtr& cell, const platform::Value& row, int position) const override;
    void claim(const platform::Value& row) override;

  private:
    std::int64_t today() const;
    int todayState() const;
};

}  // namespace qorble
