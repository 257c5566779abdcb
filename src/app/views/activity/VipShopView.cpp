/*
 * Runs a shop page in which a strip of level tabs selects the offer on display, while buying is
 * tied to the player's own level. The info reply fills m_offers, m_level and m_ownId before the
 * strip is built, because fillTab compares each tab with m_level and may call select at once. Info
 * and purchase replies both pass through applyPurchase, which sets the countdown, the buy button
 * and the remaining count. Touch and scroll handlers share m_dragStart and m_moved to tell a tap
 * from a drag.
 */
#include "app/views/activity/VipShopView.h"

#include <cmath>
#include <string>

#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/ActivityService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/activity/RewardSlot.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

namespace {
constexpr int kNowText = 5000041;     // the current VIP level
constexpr int kLimitText = 5000043;   // 仅限vip%s购买
constexpr int kNextText = 5000044;    // the experience needed, the next level
constexpr int kBuyText = 5000045;     // 购买
constexpr int kBoughtText = 5000046;  // 已购买
constexpr const char* kLineColor = "255,210,0";
constexpr const char* kNumberColor = "0,255,0";
constexpr const char* kLines[] = {"Text_vip_now", "Text_vip_next", "Text_count"};

// Wraps the text in a font element of size 20, with a colour only if one is given. The text is put
// in unchanged, which lets calls be nested: an inner call colours a number inside a line of
// another colour.
std::string font(std::string_view text, const char* color = nullptr) {
    std::string out = "<font size=\"20\"";
    if (color) out += std::string(" color=\"") + color + "\"";
    return out + ">" + std::string(text) + "</font>";
}
}  // namespace

VipShopView::VipShopView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : ActivityBase(key, std::move(entry), std::move(data)) {
    // The lines are created before the request is sent, as the reply handler writes to them
    // through m_lines.
    for (const char* line : kLines) m_lines[line] = RichText::create(ui<platform::ui::Text>(line));
    NodeSet(*this).show("Button_buy", false);  // until the own level's tab is selected
    ActivityService::getVipShopInfo();
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_level")) {
        const ObjectId self = getObjectID();
        m_strip = CommonScroll::create(scroll, std::string("VipItemLayer.csb"),
                                       [self](const NodePtr& tab, const Value&, int index) {
                                           if (auto view = functions::getObjectByIDAs<VipShopView>(self))
                                               view->fillTab(tab, index);
                                       });
        // Tab nodes are not reused for other levels; m_tabs and the touch listeners rely on a node
        // keeping its level.
        m_strip->setRepeatUseItemView(false);
        m_strip->setScrollHandler([self](platform::ui::ScrollView& sender) {
            auto view = functions::getObjectByIDAs<VipShopView>(self);
            if (!view) return;
            const float at = sender.getInnerContainerPosition().x;
            // The first scroll position after a touch begins becomes the origin. From -100, a move
            // to -112 is 12 units and still a tap, while -116 is 16 units and sets m_moved, which
            // stays set even if the strip is dragged back.
            if (!view->m_dragStart) view->m_dragStart = at;
            if (std::fabs(at - *view->m_dragStart) > kDragLimit) view->m_moved = true;
        });
    }
}

std::string VipShopView::markup(std::string_view line) const {
    // The lookup uses find, so an unknown name gives an empty string and adds no entry to the map.
    const auto found = m_lines.find(line);
    return found != m_lines.end() && found->second && found->second->getText() ? *found->second->getText()
                                                                                : std::string();
}

void VipShopView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    ActivityBase::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::GET_VIPSHOPINFO) {
        m_offers = welfare::indexVipOffers(msgData.get("list"));
        // A reply without a level gives -1, for which the strip built below has no tab.
        m_level = msgData.get("vipLevel").toInt().value_or(-1);
        const auto own = m_offers.byLevel.find(m_level);
        // The old id is cleared first, so a reply with no offer for the player's level leaves
        // nothing to buy.
        m_ownId.reset();
        if (own != m_offers.byLevel.end()) m_ownId = own->second.get("id");
        const Value next = welfare::richNumber(Value(static_cast<double>(m_level + 1)));
        m_lines["Text_vip_next"]->setText(
            font(functions::getString(kNextText, welfare::richNumber(msgData.get("needExp")), next), kLineColor));
        applyPurchase(msgData);
        // The nodes remembered from an earlier reply are dropped before setDataList fills the
        // strip again.
        m_tabs.clear();
        if (m_strip) {
            Value levels = Value::table();
            // The strip's data is the plain run of levels: with m_offers.levels at 3 it is 1, 2,
            // 3.
            for (int level = 1; level <= m_offers.levels; ++level) levels.asTable()->push(Value(level));
            m_strip->setDataList(levels, 1);
        }
        m_lines["Text_vip_now"]->setText(
            font(functions::getString(kNowText, font(std::to_string(m_level), kNumberColor))));
        // At level 5 the strip jumps to index 4, so the tab before the player's own stays in view.
        // Level 1 and an unknown level need no jump.
        if (m_level > 1 && m_strip) m_strip->jumpToIndex(static_cast<int>(m_level - 1));
    } else if (id == MsgID::BUY_VIPSHOPGOODS) {
        applyPurchase(msgData);
        uifunctions::showGetItems(msgData.get("baseGoods"));
    }
}

void VipShopView::applyPurchase(const Value& reply) {
    uifunctions::creatCoolTimer(rows::num(reply, "nextSecond"), 1, ui("Text_time"),
                                functions::formatTimeToHourMinSec);
    // The level is overwritten only if the reply carries one, so a purchase reply without it keeps
    // the known level.
    if (const auto level = reply.get("vipLevel").toInt()) m_level = *level;
    // An absent state is an empty optional, which is unequal to 0.0, so it counts as bought and
    // the button stays disabled.
    m_bought = reply.get("state").toNumber() != 0.0;
    NodeSet nodes(*this);
    if (auto buy = nodes.as<platform::ui::Widget>("Button_buy")) {
        buy->setBright(!m_bought);
        buy->setEnabled(!m_bought);
    }
    nodes.text("Button_buy", functions::getString(m_bought ? kBoughtText : kBuyText));
    // The line reads "1/1" while the offer is open and "0/1" once it is bought, with the first
    // number in its own colour.
    m_lines["Text_count"]->setText(font(font(m_bought ? "0" : "1", kNumberColor) + "/1"));
}

void VipShopView::fillTab(const NodePtr& tab, int level) {
    m_tabs[level] = tab;
    NodeSet nodes(tab);
    nodes.picture("Image_vip", "resource/vip/vip_v" + std::to_string(level) + ".png");
    // A tab can be filled after a selection was made, so its mark is taken from m_selected here as
    // well as in select.
    nodes.show("Image_select", level == m_selected);
    if (auto image = nodes.as<platform::ui::Widget>("Image_vip")) {
        // The image lets touches through, so a drag that starts on a tab can still scroll the
        // strip.
        image->setSwallowTouches(false);
        const ObjectId self = getObjectID();
        addTouchEventListener(image, [self, level](Widget&, TouchEventType kind, const platform::Args&) {
            if (auto view = functions::getObjectByIDAs<VipShopView>(self)) view->onTabTouch(level, kind);
        });
    }
    // The player's own tab is selected only the first time it is filled; later replies that
    // rebuild the strip keep the tab the player chose.
    if (level == m_level && !m_ownSelected) {
        m_ownSelected = true;
        select(level);
    }
}

void VipShopView::onTabTouch(int level, TouchEventType kind) {
    if (kind == TouchEventType::Began) {
        // Each new touch forgets the last drag, and the next scroll event sets a new origin.
        m_moved = false;
        m_dragStart.reset();
    } else if (kind == TouchEventType::Ended && !m_moved) {
        select(level);
    }
}

void VipShopView::select(int level) {
    m_selected = level;
    // The tabs are held weakly, so those already destroyed are passed over.
    for (const auto& [index, weak] : m_tabs)
        if (auto tab = weak.lock()) NodeSet(tab).show("Image_select", index == level);
    const auto offer = m_offers.byLevel.find(level);
    if (offer == m_offers.byLevel.end()) return;
    NodeSet nodes(*this);
    nodes.text("Text_preprice", offer->second.get("prePrice").toText());
    nodes.text("Text_nowprice", offer->second.get("nowPrice").toText());
    RewardSlot::showEntry(*this, nodes, 1, rows::text(offer->second, "goods"));
    nodes.text("Text_limit", functions::getString(kLimitText, level));
    // Other levels' offers can be looked at, but the buy button appears only on the player's own.
    nodes.show("Button_buy", level == m_level);
}

void VipShopView::OnClick_ui_Button_buy(const platform::Args& args) {
    // The id sent is that of the own level's offer and not of the selected tab. Nothing is sent
    // once the offer is bought or while no own offer is known.
    if (!uifunctions::touchEnded(args) || m_bought || !m_ownId) return;
    ActivityService::buyVipShopGoods(*m_ownId);
}

void VipShopView::OnClick_ui_Button_recharge(const platform::Args& args) {
    if (uifunctions::touchEnded(args)) uifunctions::gotoRechange();
}

PLATFORM_DEFINE_METHODS(VipShopView, (ActivityBase)) {
    t.add("OnClick_ui_Button_buy", &VipShopView::OnClick_ui_Button_buy);
    t.add("OnClick_ui_Button_recharge", &VipShopView::OnClick_ui_Button_recharge);
}

}  // namespace qorble
