#pragma once

// The shop (SHOP_VIEW): page 1 the mystery shop (eight refreshable slots with a countdown to
// the next refresh), 2 the item shop (goods bought in any amount), 3 the VIP gift packs, 4 the
// recharge page (RechargePage). Purchases are the server's to decide: the shop sends them and
// redraws on the replies.
//
//   ViewManager::getInstance().openView(ViewConst::SHOP_VIEW(),
//                                       Value::record({{"pageIndex", 4}, {"costRMB", 30}}));
//   uifunctions::gotoRechange();   // an open shop turns to page 4 on "global_goto_rechange"
//
// The view data is read once, when the shop is built: re-opening an open shop keeps its page
// (a `pageIndex` outside 1-4 is page 1). On a closed-beta server the recharge tab and page are
// hidden and the go-to-recharge event changes nothing.
//
// The mystery countdown shows the server's seconds; once it has run out the shop asks for the
// shop state, one request at a time: the first a second after the countdown passed 0, each
// later one after a wait that doubles with every reply that brings no new countdown (60 s at
// most), until a reply with `next_refresh_time` starts a new one.

#include <map>
#include <memory>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/shop/RechargePage.h"
#include "platform/Action.h"

namespace qorble {

class ShopItemNode;

class ShopView : public BaseUI {
    PLATFORM_METHODS(ShopView)
  public:
    static constexpr int kMysteryCurrencyRow = 31;
    static constexpr double kMaxPollWait = 60;

    ShopView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~ShopView() override;

    void OnNetRefused(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void showPage(int page);
    int page() const { return m_page; }
    const RechargePage& rechargePage() const { return m_recharge; }

    // --- controls ---------------------------------------------------------------------------
    void OnClick_ui_btn_shenmiShop(const platform::Args& args);
    void OnClick_ui_btn_daojuShop(const platform::Args& args);
    void OnClick_ui_btn_Viplibao(const platform::Args& args);
    void OnClick_ui_btn_chongzhi(const platform::Args& args);
    void OnClick_ui_btn_refresh(const platform::Args& args);
    void OnClick_ui_btn_get(const platform::Args& args);
    void OnClick_ui_btn_tequan(const platform::Args& args);
    void OnClick_ui_btn_close(const platform::Args& args);
    void onGotoRecharge(const platform::Args& args);

  private:
    // Page 1.
    void buildMysteryGrid();
    void fillMysteryGrid(const platform::Value& list);
    void onShopState(const platform::Value& data);
    void onMysteryBought(const platform::Value& data);
    void restartCountdown(double seconds);
    void stopCountdown();
    void tick();
    // Page 2.
    void buildItemShop();
    void fillGood(const platform::NodePtr& item, const platform::Value& good);
    // Page 3.
    void showVipGifts();
    void fillGift(const platform::NodePtr& item, const platform::Value& gift);
    bool giftBought(const platform::Value& gift) const;

    bool closedBeta() const;

    int m_page = 1;
    RechargePage m_recharge;
    std::vector<std::shared_ptr<ShopItemNode>> m_slots;
    std::map<double, std::shared_ptr<ShopItemNode>> m_byPos;
    std::shared_ptr<CommonScroll> m_goods;
    std::shared_ptr<CommonScroll> m_gifts;
    platform::Value m_vipGiftInfo = platform::Value::table();

    double m_left = 0;
    platform::ActionPtr m_countdown;
    bool m_pollPending = false;
    double m_pollWait = 1;
    double m_sincePoll = 0;
};

}  // namespace qorble
