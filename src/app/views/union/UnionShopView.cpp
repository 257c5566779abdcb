/*
 * Lists the guild's goods by tab and opens the amount dialog for the one pressed. The goods come
 * from the local tables, while the bought counts come from the server in m_shopList; GuildTables
 * combines both with the guild level to decide what can be bought. Both granted shop replies
 * refresh m_shopList: the first load redraws directly, a purchase through the global event, which
 * also repaints the contribution. The purchase itself is sent by the amount dialog, and its reply
 * is picked up here.
 */
#include "app/views/union/UnionShopView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/common/tables/GuildTables.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr int kPiecesLeftText = 2000110;
constexpr const char* kRowLayout = "UnionShopItemLayer.csb";

}  // namespace

UnionShopView::UnionShopView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    for (int tab = 1; tab <= kTabs; ++tab)
        if (auto image = ui("Image_tab" + std::to_string(tab))) {
            // The tag carries the tab number to OnTabClick, which reads 0 when there is no sender
            // and ignores it.
            image->setTag(tab);
            bindButtonClick(image, "OnTabClick");
        }
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list"))
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& goods, int) { fillRow(row, goods); });
    listenGlobalEvent("global_union_info_change", "OnUnionInfoChange");
    // Drawn once before the reply: contribution and tab images appear at once, while the list
    // stays empty because m_loaded is still false.
    draw();
    UnionService::getUnionShopInfo();
}

void UnionShopView::draw() {
    uifunctions::setLabel(ui("Text_contribution"), Player::getUnionContribution().toText());
    for (int tab = 1; tab <= kTabs; ++tab)
        if (const auto image = ImageConst::get("BUTTON_SHOP", tab == m_tab ? "UP" : "DOWN"))
            setImage(ui("Image_tab" + std::to_string(tab)), *image);
    if (!m_list) return;
    Value rows = Value::table();
    // Rows need both the bought counts and a guild level. Otherwise the empty table is still
    // passed on, which clears rows left from before, for instance when the level is gone.
    if (m_loaded && !Player::getUnionLevel().isNil()) {
        std::vector<Value> goods = SysData::getInfluenceGoodsByType(m_tab);
        // Sorted by id, so the rows do not depend on the order in which the table lookup returns
        // them.
        rows::sortByField(goods, "id");
        for (Value& row : goods) rows.asTable()->push(std::move(row));
    }
    m_list->setDataList(rows);
}

void UnionShopView::fillRow(const NodePtr& row, const Value& goods) {
    // The goods record is stored on the row first; the buy handler gets its record from the row
    // and not from this call's arguments.
    CellRecord::set(row, goods);
    auto node = [&](std::string_view name) { return functions::getBoundNode(*row, name); };
    using uifunctions::setLabel;
    setLabel(node("Text_price"), goods.get("costContribution").toText());
    const std::vector<Value> shown = SysData::getShowDataByComposeStr(goods.get("goods").toText());
    // Only the first entry of the goods text is shown. A text that yields none gives a nil record,
    // and a missing count is taken as 1.
    const Value first = shown.empty() ? Value() : shown.front();
    setImage(node("Image_item"), first.get("icon").toText());
    setImage(node("Image_frame"), functions::getQualityIconByStar(first.get("star")));
    setLabel(node("Text_name"),
             GuildTables::goodsLabel(first.get("name").toText(), first.get("num").toNumber().value_or(1)));

    const auto goodsId = goods.get("id").toInt().value_or(0);
    const auto level = Player::getUnionLevel().toInt().value_or(0);
    const GuildTables::GoodsState state =
        GuildTables::goodsState(goods, GuildTables::boughtCount(m_shopList, goodsId), level);
    // A level lock takes precedence over the count, so a locked item shows the level it needs and
    // not its pieces left. The count is held at 0 for display if more were bought than the limit
    // allows.
    setLabel(node("Text_count"),
             state.levelLocked ? functions::getString(GuildTables::kGuildLevelTip, goods.get("influenceLevelLimit"))
                               : functions::getString(kPiecesLeftText, std::max(0.0, state.remaining)));
    if (auto buy = std::dynamic_pointer_cast<platform::ui::Widget>(node("btn_buy"))) buy->setEnabled(state.buyEnabled);
    // The state is worked out again at the press from the current m_shopList and guild level, so a
    // purchase or level change since the row was filled is taken into account. The remaining count
    // passed on becomes the upper bound of the amount dialog.
    CellRecord::wire(*this, row, "btn_buy", [this](const Value& shown) {
        const auto id = shown.get("id").toInt().value_or(0);
        const auto guildLevel = Player::getUnionLevel().toInt().value_or(0);
        const auto now = GuildTables::goodsState(shown, GuildTables::boughtCount(m_shopList, id), guildLevel);
        if (!now.buyEnabled) return;
        const std::vector<Value> entries = SysData::getShowDataByComposeStr(shown.get("goods").toText());
        const Value entry = entries.empty() ? Value() : entries.front();
        ViewManager::getInstance().openView(ViewConst::UNIONSHOPOPTION_VIEW(),
                                            Value::record({{"id", shown.get("id")},
                                                           {"maxCount", now.remaining},
                                                           {"mPrice", shown.get("costContribution")},
                                                           {"icon", entry.get("icon")},
                                                           {"star", entry.get("star")}}));
    });
}

void UnionShopView::OnTabClick(const Args& args) {
    auto sender = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    const int tab = sender ? sender->getTag() : 0;
    // A tap on the current tab is ignored too, so it neither rebuilds the list nor moves its
    // scroll position.
    if (tab < 1 || tab > kTabs || tab == m_tab) return;
    m_tab = tab;
    draw();
    // Scrolled after draw, so that it acts on the new tab's rows and not on those being replaced.
    if (m_list) m_list->scrollToIndex(1, kScrollTopTime);
}

void UnionShopView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::UNIONSHOP_VIEW());
}

void UnionShopView::OnUnionInfoChange(const Args&) { draw(); }

void UnionShopView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (id != MsgID::GET_UNION_SHOP && id != MsgID::BUY_UNION_GOODS) return;
    // Both replies may carry the bought counts; one without a table keeps the counts already held.
    if (const Value list = msgData.get("shopList"); list.isTable()) m_shopList = list;
    m_loaded = true;
    if (id == MsgID::GET_UNION_SHOP) {
        draw();
        return;
    }
    // Written before the event below, because the redraw it triggers reads the contribution from
    // Player. A reply without the value leaves the record as it is.
    if (Value record = Player::unionData(); record.isTable() && !msgData.get("contribution").isNil())
        record.set("contribution", msgData.get("contribution"));
    // The redraw after a purchase comes through this event and OnUnionInfoChange, which is why
    // only the first load calls draw directly.
    functions::dispatchGlobalEvent("global_union_info_change");
}

// OnUnionInfoChange is listed beside the click handlers because the global event finds it by name
// as well.
PLATFORM_DEFINE_METHODS(UnionShopView, (BaseUI)) {
    t.add("OnTabClick", &UnionShopView::OnTabClick);
    t.add("OnCloseClick", &UnionShopView::OnCloseClick);
    t.add("OnUnionInfoChange", &UnionShopView::OnUnionInfoChange);
}

}  // namespace qorble
