/*
 * Draws the recharge tiers, the first-recharge gift and the VIP bar on the nodes of a view it
 * holds by reference. build sorts the tiers and makes the list; the view then passes its net
 * replies to onReply, which stores the gift state and the bought amounts and redraws what depends
 * on them. Both change nowhere else, so the buttons send requests and the page waits for the
 * reply.
 */
#include "app/views/shop/RechargePage.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/net/MsgID.h"
#include "app/net_service/RechargeService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/shop/RechargeHandOff.h"
#include "app/views/shop/VipProgress.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

namespace {
constexpr int kClaimable = 1, kClaimed = 2;
constexpr int kFirstRechargeHint = 4000001;
}  // namespace

RechargePage::RechargePage(BaseUI& view, Kind kind) : m_view(view), m_kind(kind) {}

void RechargePage::build() {
    Value tiers = Value::table();
    // The rows go into a table of their own, so that sorting by price leaves the order of the
    // cached config table alone.
    for (const Value& row : rows::rowsOf(Cache::getRechargeConfig())) tiers.asTable()->push(row);
    functions::sortData(tiers, {{"costRMB", true}});
    m_tiers = rows::rowsOf(tiers);
    auto scroll = m_view.ui<platform::ui::ScrollView>("ScrollView_recharge");
    NodePtr templ = m_view.ui("Panel_item");
    if (!scroll || !templ) return;
    m_list = CommonScroll::create(
        scroll, templ, [this](const NodePtr& item, const Value& tier, int) { fillTier(item, tier); },
        true);
    if (m_kind == Kind::ShopPage) showTiers();  // the screen fills its rows at the first reply
}

bool RechargePage::bought(const Value& tier) const {
    const Value diamonds = tier.get("getDiamonds");
    for (const Value& got : m_boughtDiamonds.asTable()->array())
        if (got.toNumber() && got.toNumber() == diamonds.toNumber()) return true;
    return false;
}

void RechargePage::showTiers() {
    if (m_kind == Kind::ShopPage && !m_bannerHidden &&
        m_boughtDiamonds.asTable()->length() >= m_tiers.size()) {
        NodeSet(m_view).show("img_sc", false);  // every tier bought once: gone for good
        m_bannerHidden = true;
    }
    if (!m_list) return;
    Value list = Value::table();
    for (const Value& tier : m_tiers) list.asTable()->push(tier);
    m_list->setDataList(list);
}

void RechargePage::fillTier(const NodePtr& item, const Value& tier) {
    const NodeSet cell(item);
    cell.picture("img_icon", functions::getItemIcon(tier.get("icon").textView()));
    cell.text("Text_getDiamonds", rows::text(tier, "getDiamonds"));
    cell.text("Text_price", rows::text(tier, "costRMB"));
    const double price = rows::num(tier, "costRMB");
    const bool card = price == kMonthCardPrice || price == kLifetimeCardPrice;
    cell.show("img_ka", card);
    cell.show("img_tiao", card);
    if (card) cell.picture("img_ka", functions::getRechargeKa(price == kMonthCardPrice ? 1 : 2));
    const bool first = !bought(tier);
    cell.show("img_shouchong", first);
    cell.show("Panel_extra", first);
    // The bonus shown equals the tier's own amount: a tier of 300 shows 300 extra until 300 is
    // among the bought amounts.
    if (first) cell.text("Text_extra", rows::text(tier, "getDiamonds"));
    m_view.addTouchEventListener(cell("btn_buy"), [tier](BaseUI::Widget&, BaseUI::TouchEventType type,
                                                         const platform::Args&) {
        if (type == BaseUI::TouchEventType::Ended) RechargeHandOff::buy(tier);
    });
}

void RechargePage::showVip() {
    const NodeSet nodes(m_view);
    const VipProgress p = VipProgress::ofPlayer();
    nodes.picture("icon_vipnow", functions::getVipIconbyVip(p.level));
    if (auto bar = m_view.ui<platform::ui::LoadingBar>("bar_vip"))
        bar->setPercent(static_cast<float>(p.percent));
    // Set in both directions, since a later call may find another level; at the top level there is
    // no next one to describe.
    for (const char* next : {"Text_1", "vip_jinyan", "Image_6", "text_diamond", "icon_vipnext"})
        nodes.show(next, !p.top);
    if (p.top) return;
    nodes.picture("icon_vipnext", functions::getVipIconbyVip(p.level + 1));
    nodes.text("vip_jinyan", Value(p.exp).toText() + "/" + Value(p.target).toText());
    nodes.text("text_diamond", Value(p.missing).toText() + "可成为");
}

void RechargePage::showGift() {
    if (m_kind != Kind::ShopPage) return;  // the screen keeps the slots as laid out
    const Value row = Cache::__getBaseDataById__("ActivityConfig", kFirstRechargeRow);
    if (!row.isTable()) return;
    const NodeSet nodes(m_view);
    int slot = 0;
    for (const Value& entry : SysData::getShowDataByComposeStr(rows::text(row, "award"))) {
        // Slots count from 1, so the first award goes to name_sc1, icon_sc1 and img_sc1; slots
        // past the last award are not touched.
        const std::string k = std::to_string(++slot);
        nodes.text("name_sc" + k, rows::text(entry, "name") + "x" + rows::text(entry, "num"));
        nodes.qualityName("name_sc" + k, entry.get("star"));
        nodes.picture("icon_sc" + k, rows::text(entry, "icon"));
        nodes.picture("img_sc" + k, functions::getQualityIconByStar(entry.get("star")));
    }
}

void RechargePage::hideGiftWhenClaimed() {
    NodePtr panel = m_view.ui("Panel_shouchong");
    // An unknown state is an empty optional and differs from 2, so the panel stays. The rest must
    // run once, as it gives the panel's height to the list: with a panel of 120, a shop list 400
    // high becomes 520, and on the screen a list at y 50 moves to 170.
    if (m_state != kClaimed || m_giftHidden || !panel || !panel->isVisible()) return;
    m_giftHidden = true;
    panel->setVisible(false);
    const float room = panel->getContentSize().height;
    NodePtr list = m_view.ui("ScrollView_recharge");
    if (!list) return;
    if (m_kind == Kind::ShopPage) {
        list->setContentSize({list->getContentSize().width, list->getContentSize().height + room});
    } else {
        NodeSet(m_view).show("text_tishi", false);
        list->setPositionY(list->getPositionY() + room);
    }
}

bool RechargePage::onReply(std::int64_t msgId, const Value& flag, const Value& data) {
    const bool shop = msgId == MsgID::RECHARGE_SHOUCHONG, test = msgId == MsgID::RECHARGE_TEST,
               award = msgId == MsgID::GET_AWARD_SHOUCHONG;
    if (!shop && !test && !award) return false;
    // A failed reply still counts as handled, so the caller does not look at it further, and it
    // changes nothing here.
    if (flag.toNumber() != 1.0) return true;
    if (auto state = data.get("firstGiftState").toInt()) m_state = static_cast<int>(*state);
    // Taken only when it is a table: bought and showTiers use asTable without a check.
    if (!award && data.get("RechargeInfo").isTable()) m_boughtDiamonds = data.get("RechargeInfo");
    if (award) uifunctions::showGetItems(data.get("outfitList"));
    if (shop || award) showGift();
    hideGiftWhenClaimed();
    if (test) showVip();
    showTiers();
    return true;
}

void RechargePage::claim() {
    // Comparing the optional with a number is false while it is empty, so a tap before the state
    // is known does nothing.
    if (m_state == kClaimable) {
        RechargeService::getShouChongAward();
    } else if (m_state == 0 && m_kind == Kind::ShopPage) {
        uifunctions::showConfirmTip(functions::getString(kFirstRechargeHint), Value(), "确定");
    }
}

void RechargePage::scrollToPrice(const Value& costRMB) {
    if (!m_list) return;
    // List positions count from 1. With prices 200, 100 and 30, a price of 30 gives 3 and a price
    // of 50 keeps 1.
    int index = 1;
    for (std::size_t i = 0; i < m_tiers.size(); ++i)
        if (rows::num(m_tiers[i], "costRMB") == costRMB.toNumber().value_or(-1)) {
            index = static_cast<int>(i + 1);
            break;
        }
    m_list->jumpToIndex(index);
}

}  // namespace qorble
