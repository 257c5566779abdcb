/*
 * Lists monsters for one team slot and sends the request that puts one in or takes one out. The
 * rows come from candidates, are filled by loadItem, and their button leads to toggle, which only
 * sends the request. The view stays open until OnNetMessage sees the deploy reply, refreshes the
 * screen that owns the slot and closes. The slot number given at opening decides both the request
 * and which screen is refreshed.
 */
#include "app/views/formation/SelectFightMonsterView.h"

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/FormationService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr int kDeployText = 1000013;
constexpr int kRemoveText = 1000014;
constexpr int kLastBattleSlot = 6;

double starOf(const Value& monster) { return rows::num(monster, "star"); }

}  // namespace

PLATFORM_DEFINE_METHODS(SelectFightMonsterView, (BaseUI)) {}

// The opening data is the bare slot number, not a record; anything that is not a number gives slot
// 0.
SelectFightMonsterView::SelectFightMonsterView(const CreateKey& key, ViewEntryPtr entry,
                                               Value data)
    : BaseUI(key, std::move(entry), data), m_slot(data.toNumber().value_or(0)) {
    // The switch works on m_hideDeployed, and its callback rebuilds the whole list from that flag.
    bindHideSwitch<SelectFightMonsterView>(*this, m_hideDeployed,
                                           [](SelectFightMonsterView& v) { v.rebuild(); });
    TeamUi::bindPress<SelectFightMonsterView>(*this, ui("img_close"), 1.2f,
                                              [](SelectFightMonsterView& v) { v.onClose(false); });
    m_list.attach<SelectFightMonsterView>(
        *this, "scr_list", "SelectFightMonsterItemLayer.csb",
        [](SelectFightMonsterView& v, const NodePtr& item, int row) { v.loadItem(item, row); });
    rebuild();
}

// Only the deployable part is sorted; battle monsters keep the order SysData gives them. With
// battle monsters A and B and deployable stars 3, 5, 4, the full list is A, B, 5, 4, 3, and the
// hidden form is 5, 4, 3.
std::vector<Value> SelectFightMonsterView::candidates(bool hideDeployed) {
    std::vector<Value> deployable = SysData::getAllCanBattleMonsters();
    ChooserList::sortByStar(deployable, starOf);
    if (hideDeployed) return deployable;
    std::vector<Value> listed = SysData::getAllBattleMonsters();
    listed.insert(listed.end(), deployable.begin(), deployable.end());
    return listed;
}

void SelectFightMonsterView::rebuild() { m_list.show(candidates(m_hideDeployed)); }

void SelectFightMonsterView::loadItem(const NodePtr& item, int row) {
    const Value monster = m_list.at(row);
    if (!item || !monster.isTable()) return;
    auto node = [&](const char* name) { return functions::getBoundNode(*item, name); };
    const Value stage =
        SysData::getMonsterStageBaseData(monster.get("baseMonsterId"), monster.get("stage"));
    const std::string name = rows::text(stage, "name");
    // Without a stage row there is no name to show, so a null pointer is passed instead of an
    // empty text.
    ChooserList::showBasics(node("img_quality"), node("text_level"), node("text_name"),
                            monster.get("star"), Value(rows::num(monster, "level")),
                            stage.isTable() ? &name : nullptr);
    if (stage.isTable())
        setImage(node("img_head"), functions::getMonsterHeadIcon(rows::text(stage, "headIcon")));
    TeamUi::setText(node("text_att"), TeamUi::floorText(rows::num(monster, "att")));
    TeamUi::setText(node("text_hp"), TeamUi::floorText(rows::num(monster, "hp")));
    TeamUi::show(node("Image_yichuzhan"), rows::num(monster, "index") > 0);
    // State 0 decides the button text here and the kind of request in toggle, so the two tests
    // must stay alike.
    const bool resting = rows::num(monster, "state") == 0;
    TeamUi::setText(node("Text_toggle"), functions::getString(resting ? kDeployText : kRemoveText));
    TeamUi::bindRelease<SelectFightMonsterView>(*this, node("btn_toggle"),
                                                [row](SelectFightMonsterView& v) { v.toggle(row); });
}

// One request serves both directions, told apart by the index. In a chooser opened for slot 3, a
// monster in state 0 is sent with index 3; one in another state is sent with index 0.
void SelectFightMonsterView::toggle(int row) {
    const Value monster = m_list.at(row);
    if (!monster.isTable()) return;
    if (rows::num(monster, "state") == 0) {
        // Kept before the request goes out because the reply handler passes it to the team screen;
        // a removal leaves it nil.
        m_toSelect = monster.get("id");
        FormationService::deployMonster(
            Value::record({{"monsterId", monster.get("id")}, {"index", m_slot}}));
    } else {
        m_toSelect = Value();
        FormationService::deployMonster(
            Value::record({{"monsterId", monster.get("id")}, {"index", 0}}));
    }
}

void SelectFightMonsterView::OnNetMessage(const Value& msgId, const Value& msgFlag,
                                          const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.asInt() != MsgID::DEPLOY_MONSTER) return;
    auto& views = ViewManager::getInstance();
    // Slot 6 still belongs to the team screen, slot 7 is the first that refreshes the partner
    // page.
    if (m_slot > kLastBattleSlot) {
        if (auto partners = views.getView(ViewConst::PARTNERS_VIEW()))
            partners->doBackFunction("updateView");
        // Raised even when the partner page is not open; the battle-slot branch does not raise it.
        functions::dispatchGlobalEvent("global_formation_info_change");
    } else if (auto team = views.getViewAs<FormationView>(ViewConst::FORMATION_VIEW())) {
        team->updateSelect(m_toSelect);
        team->showFightMonsterList();
    }
    onClose(false);
}

}  // namespace qorble
