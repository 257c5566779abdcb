#pragma once

// The base of every limited-time event page under the event bar (DISCOUNTMAIN_VIEW): its view
// data is the event's GET_DISCOUNT_DATA reply (`activity`, `__system_time__` and the page's own
// fields; the recharge page also `openType`). The bar opens a fresh page on each event reply
// and closes the previous one; a page has no close button.
//
//   class DisShopView : public DiscountBase {
//       PLATFORM_METHODS(DisShopView)
//     public:
//       DisShopView(const CreateKey& key, ViewEntryPtr entry, platform::Value data)
//           : DiscountBase(key, std::move(entry), std::move(data)) { ... }
//   };
//   PLATFORM_DEFINE_METHODS(DisShopView, (DiscountBase)) {}
//
// The two hooks tell the bar to show or hide itself; the view manager calls them only on
// queued pages, and the event pages are registered as not queued, so today they stay silent.

#include "app/core/BaseUI.h"

namespace qorble {

class DiscountBase : public BaseUI {
    PLATFORM_METHODS(DiscountBase)
  public:
    static constexpr const char* kActiveEvent = "global_dis_view_active";
    static constexpr const char* kAutoHideEvent = "global_dis_view_autohide";

    DiscountBase(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The event's record (its ActivityConfig fields); an empty table when the data has none.
    platform::Value activity() const;

    void active() override;    // raises kActiveEvent
    void autoHide() override;  // raises kAutoHideEvent
};

}  // namespace qorble
