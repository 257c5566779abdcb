/*
 * Fills the guild hall from the record held by Player and turns its buttons into page openings.
 * The constructor binds the handlers, draws once and then listens: a change of the record runs
 * fill() again, a change of the badge counts runs refreshBadges(). The view keeps no copy of the
 * record, so what it shows is as current as the last fill(). The one server reply it handles is
 * the notice, which it writes both to its label and into the shared record.
 */
#include "app/views/union/UnionMainView.h"

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/LoadingBar.h"

namespace qorble {

using platform::Args;
using platform::Value;

UnionMainView::UnionMainView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    bindButtonClick(ui("btn_dungeon"), "OnDungeonClick");
    bindButtonClick(ui("btn_research"), "OnResearchClick");
    bindButtonClick(ui("btn_shop"), "OnShopClick");
    bindButtonClick(ui("btn_tech"), "OnTechClick");
    fill();
    refreshBadges();
    listenGlobalEvent("global_red_union", "OnRedUnion");
    listenGlobalEvent("global_union_info_change", "OnUnionInfoChange");
}

// Reads the record afresh on each call. With no level it returns before the first label, so a
// change event that finds the record unloaded leaves the previous texts standing.
void UnionMainView::fill() {
    const Value record = Player::unionData();
    if (record.get("level").isNil()) return;
    using uifunctions::setLabel;
    setLabel(ui("Text_level"), record.get("level").toText());
    setLabel(ui("Text_name"), record.get("name").toText());
    setLabel(ui("Text_contribution"), record.get("contribution").toText());
    setLabel(ui("Text_count"), record.get("roleCount").toText());
    setLabel(ui("Text_max"), record.get("maxCount").toText());
    setLabel(ui("Text_fight"), record.get("fight").toText());
    setLabel(ui("Text_exp"), record.get("exp").toText() + "/" + record.get("fullExp").toText());
    setLabel(ui("Text_notice"), functions::boundOutsideText(record.get("notice").toText()));
    // A missing or zero next-level experience leaves the bar empty rather than dividing by it.
    const double exp = record.get("exp").toNumber().value_or(0);
    // Experience 30 of 120 gives 0.25 and sets the bar to 25 percent.
    const double full = record.get("fullExp").toNumber().value_or(0);
    if (auto bar = ui<platform::ui::LoadingBar>("LoadingBar_exp"))
        bar->setPercent(full > 0 ? static_cast<float>(exp / full * 100.0) : 0.0f);
}

void UnionMainView::refreshBadges() {
    auto& red = RedCache::getInstance();
    if (auto dot = ui("Image_red_dungeon")) dot->setVisible(red.getUnionPassValue() > 0);
    if (auto dot = ui("Image_red_research")) dot->setVisible(red.getUnionSearchValue() > 0);
    // Shop and tech have no count behind them here, so their dots are switched off on each
    // refresh.
    for (const char* hidden : {"Image_red_shop", "Image_red_tech"})
        if (auto dot = ui(hidden)) dot->setVisible(false);
}

void UnionMainView::OnUnionInfoChange(const Args&) { fill(); }

void UnionMainView::OnRedUnion(const Args&) { refreshBadges(); }

void UnionMainView::OnCloseClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

void UnionMainView::OnDungeonClick(const Args&) {
    // An empty level means the record is not loaded, which is different from a level too low:
    // there is no tip for it.
    const auto level = Player::getUnionLevel().toNumber();
    if (!level) return;
    const Value needed = Cache::getGameConfigDataById(kDungeonLevelConfig).get("value");
    // With a needed level of 5, level 4 gets the tip naming 5 and level 5 opens the page. A
    // missing config value counts as 0 and holds nobody back.
    if (*level < needed.toNumber().value_or(0)) {
        showTips(Value(functions::getString(3000107, needed)));
        return;
    }
    ViewManager::getInstance().openView(ViewConst::UNIONDEPLICATE_VIEW());
}

void UnionMainView::OnResearchClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::UNIONRESEARCH_VIEW());
}

void UnionMainView::OnShopClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::UNIONSHOP_VIEW());
}

void UnionMainView::OnTechClick(const Args&) { showTips(Value(3000110)); }

void UnionMainView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A missing flag or id converts to an empty optional, which differs from the expected number,
    // so it is dropped here too.
    if (msgFlag.toNumber() != 1.0 || msgId.toNumber() != MsgID::SET_UNION_NOTICE) return;
    ViewManager::getInstance().closeView(ViewConst::UNIONNOTICE_VIEW());
    const Value content = msgData.get("content");
    uifunctions::setLabel(ui("Text_notice"), functions::boundOutsideText(content.toText()));
    // The unbounded text goes into the record because fill() applies boundOutsideText itself;
    // without this line the next fill() would bring the old notice back.
    Player::unionData().set("notice", content);
}

// Buttons and events name their handlers as strings, so a name passed to bindButtonClick or
// listenGlobalEvent needs its entry here.
PLATFORM_DEFINE_METHODS(UnionMainView, (BaseUI)) {
    t.add("OnCloseClick", &UnionMainView::OnCloseClick);
    t.add("OnDungeonClick", &UnionMainView::OnDungeonClick);
    t.add("OnResearchClick", &UnionMainView::OnResearchClick);
    t.add("OnShopClick", &UnionMainView::OnShopClick);
    t.add("OnTechClick", &UnionMainView::OnTechClick);
    t.add("OnUnionInfoChange", &UnionMainView::OnUnionInfoChange);
    t.add("OnRedUnion", &UnionMainView::OnRedUnion);
}

}  // namespace qorble
