#pragma once

// The base of every welfare page under the welfare bar (ACTUPLIST_VIEW): its view data is the
// ActivityConfig row of the tab that opened it. A page sends its own info request when it is
// built; the bar owns the tab badges, so a page never touches them.
//
//   class BringCoinView : public ActivityBase {
//       PLATFORM_METHODS(BringCoinView)
//     public:
//       BringCoinView(const CreateKey& key, ViewEntryPtr entry, platform::Value data)
//           : ActivityBase(key, std::move(entry), std::move(data)) {
//           ActivityService::getBringCoinInfo();
//       }
//   };
//   PLATFORM_DEFINE_METHODS(BringCoinView, (ActivityBase)) {}
//
// The two hooks tell the bar to show or hide itself; the view manager calls them only on
// queued pages, and the welfare pages are registered as not queued, so today they stay silent.

#include "app/core/BaseUI.h"

namespace qorble {

class ActivityBase : public BaseUI {
    PLATFORM_METHODS(ActivityBase)
  public:
    static constexpr const char* kActiveEvent = "global_act_view_active";
    static constexpr const char* kAutoHideEvent = "global_act_view_autohide";

    ActivityBase(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The activity row the bar handed over; an empty table for a page opened without one.
    platform::Value activityRow() const { return getData(); }

    void active() override;    // raises kActiveEvent
    void autoHide() override;  // raises kAutoHideEvent
};

}  // namespace qorble
