#pragma once

// The base of every page under the limited-time event bar (DISCOUNTMAIN_VIEW): its view data is
// the event data reply (GET_DISCOUNT_DATA) that the bar opened it with, its `activity` the
// event's ActivityConfig record.
//
// The two hooks tell the bar to show or hide itself; the view manager calls them only on
// queued pages, and the event pages are registered as not queued.

#include "app/core/BaseUI.h"

namespace qorble {

class DiscountBase : public BaseUI {
    PLATFORM_METHODS(DiscountBase)
  public:
    static constexpr const char* kActiveEvent = "global_dis_view_active";
    static constexpr const char* kAutoHideEvent = "global_dis_view_autohide";

    DiscountBase(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The event's record of the reply; nil for a page opened without one.
    platform::Value activity() const { return getData().get("activity"); }

    void active() override;    // raises kActiveEvent
    void autoHide() override;  // raises kAutoHideEvent
};

}  // namespace qorble
