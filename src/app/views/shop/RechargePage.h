#pragma once

// The recharge tiers with their first-purchase marks, the first-recharge gift and the VIP
// progress: the shop's fourth page and the stand-alone recharge screen show the same page from
// the same replies. The page belongs to its view and uses that view's layout nodes.
//
//   m_recharge = std::make_unique<RechargePage>(*this, RechargePage::Kind::ShopPage);
//   m_recharge->build();                       // tiers by price, nothing bought yet
//   if (m_recharge->onReply(msgId.asInt(), flag, data)) return;   // RECHARGE_SHOUCHONG, ...
//
// A tier is bought once when its diamonds are in `RechargeInfo`. The first-recharge state
// (0 none yet, 1 claimable, 2 claimed) is unknown until a reply brings it; state 2 hides the
// gift panel for good. A buy goes through the one hand-off of real-money purchases.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class RechargePage {
  public:
    enum class Kind {
        ShopPage,  // fills the gift slots, offers the hint dialog in state 0, grows the tier list
        Screen     // leaves the gift slots as laid out, moves the tier list up when it is claimed
    };
    static constexpr int kFirstRechargeRow = 1011;
    static constexpr int kMonthCardPrice = 30;
    static constexpr int kLifetimeCardPrice = 200;

    RechargePage(BaseUI& view, Kind kind);

    // The tier list, highest price first, with nothing bought yet.
    void build();
    void showVip();
    // Handles RECHARGE_SHOUCHONG, RECHARGE_TEST and GET_AWARD_SHOUCHONG with flag 1; true
    // when the reply was one of them.
    bool onReply(std::int64_t msgId, const platform::Value& flag, const platform::Value& data);
    // The claim button.
    void claim();
    // The first tier of that price becomes the first row shown (the first tier without one).
    void scrollToPrice(const platform::Value& costRMB);

    std::optional<int> firstGiftState() const { return m_state; }
    const std::vector<platform::Value>& tiers() const { return m_tiers; }
    // The first tier row in view; nothing before the list is filled.
    std::optional<int> firstShown() const {
        return m_list ? m_list->getStartIndex() : std::nullopt;
    }

  private:
    bool bought(const platform::Value& tier) const;
    void showTiers();
    void fillTier(const platform::NodePtr& item, const platform::Value& tier);
    void showGift();
    void hideGiftWhenClaimed();

    BaseUI& m_view;
    Kind m_kind;
    std::vector<platform::Value> m_tiers;
    std::shared_ptr<CommonScroll> m_list;
    std::optional<int> m_state;
    platform::Value m_boughtDiamonds = platform::Value::table();
    bool m_giftHidden = false;
    bool m_bannerHidden = false;
};

}  // namespace qorble
