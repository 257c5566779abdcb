#pragma once

// The VIP shop (VIPSHOP_VIEW, welfare tab 6): one discounted offer per VIP level for the current
// period. A strip of level tabs browses the offers; only the player's own level's offer can be
// bought, once, while the reply's `state` is 0. The strip opens on the player's level, with the
// level below it first in view; a tap that ends a drag of more than 15 units selects nothing.
//
//   ViewManager::getInstance().openView(ViewConst::VIPSHOP_VIEW(), activityRow);
//
// The countdown to the next period only shows the time: nothing is asked when it ends.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/views/activity/ActivityBase.h"
#include "app/views/activity/WelfareRules.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/RichText.h"

namespace qorble {

class VipShopView : public ActivityBase {
    PLATFORM_METHODS(VipShopView)
  public:
    static constexpr float kDragLimit = 15;
    static constexpr float kRichSize = 20;

    VipShopView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_Button_buy(const platform::Args& args);
    void OnClick_ui_Button_recharge(const platform::Args& args);

    int selectedLevel() const { return m_selected; }
    const std::shared_ptr<CommonScroll>& strip() const { return m_strip; }
    // The markup of the current-level, next-level and count lines.
    std::string markup(std::string_view line) const;

  private:
    void applyPurchase(const platform::Value& reply);
    void fillTab(const platform::NodePtr& tab, int level);
    void select(int level);
    void onTabTouch(int level, TouchEventType kind);

    welfare::VipOffers m_offers;
    std::optional<platform::Value> m_ownId;  // the `id` of the offer of the player's level
    std::int64_t m_level = -1;
    int m_selected = 0;
    bool m_ownSelected = false;
    bool m_bought = true;
    std::map<int, std::weak_ptr<platform::Node>> m_tabs;
    std::optional<float> m_dragStart;
    bool m_moved = false;
    std::shared_ptr<CommonScroll> m_strip;
    std::map<std::string, std::shared_ptr<RichText>, std::less<>> m_lines;
};

}  // namespace qorble
