/*
 * Offers the monsters that may be consumed for an evolution and passes the picked one to the
 * evolution screen. The constructor filters the cached monsters once and shows the result; the
 * list then has loadItem fill a row, and the row's button calls select. Handlers carry only the
 * row number and read the record back from the list.
 */
#include "app/views/formation/SelectEvolutionMonsterView.h"

#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/views/formation/MonsterEvolutionView.h"
#include "app/views/formation/MonsterGrowth.h"
#include "app/views/formation/MonsterUpgradeView.h"
#include "app/views/formation/PartnersView.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

PLATFORM_DEFINE_METHODS(SelectEvolutionMonsterView, (BaseUI)) {}

SelectEvolutionMonsterView::SelectEvolutionMonsterView(const CreateKey& key, ViewEntryPtr entry,
                                                       Value data)
    : BaseUI(key, std::move(entry), data), m_current(data.get("monsterdata2")) {
    const Value monster = data.get("monsterdata1");
    std::vector<Value> candidates;
    // The filter runs only here, so monsters gained or lost while the chooser is open do not
    // change its rows.
    for (const Value& candidate : rows::rowsOf(Cache::getMonsters()))
        if (MonsterGrowth::isEvolveMaterial(candidate, monster)) candidates.push_back(candidate);
    TeamUi::bindPress<SelectEvolutionMonsterView>(
        *this, ui("img_close"), 1.1f, [](SelectEvolutionMonsterView& v) { v.onClose(false); });
    m_list.attach<SelectEvolutionMonsterView>(
        *this, "scr_list", "SelectEvolutionMonsterItempLayer.csb",
        [](SelectEvolutionMonsterView& v, const NodePtr& item, int row) { v.loadItem(item, row); });
    m_list.show(std::move(candidates));
}

void SelectEvolutionMonsterView::loadItem(const NodePtr& item, int row) {
    const Value record = m_list.at(row);
    if (!item || !record.isTable()) return;
    auto node = [&](const char* name) { return functions::getBoundNode(*item, name); };
    const Value stage = MonsterGrowth::stageRow(record, record.get("stage"));
    const std::string name = monsterDisplayName(record, stage);
    ChooserList::showBasics(node("img_quality"), node("text_level"), node("text_name"),
                            record.get("star"), record.get("level"), &name);
    setImage(node("img_head"), functions::getMonsterHeadIcon(rows::text(stage, "headIcon")));
    TeamUi::setText(node("text_exp"), TeamUi::floorText(MonsterUpgradeView::monsterExp(record)));
    // Ids compare as texts; with no current material no row is blocked.
    const bool current =
        m_current.isTable() && m_current.get("id").toText() == record.get("id").toText();
    // A node that is absent or not a widget gives null, and the row then stays without a handler.
    auto button = std::dynamic_pointer_cast<platform::ui::Widget>(node("btn_select"));
    if (!button) return;
    button->setEnabled(!current);
    TeamUi::bindPress<SelectEvolutionMonsterView>(
        *this, button, 1.1f, [row](SelectEvolutionMonsterView& v) { v.select(row); });
}

void SelectEvolutionMonsterView::select(int row) {
    const Value record = m_list.at(row);
    if (!record.isTable()) return;
    // Repeats the rule behind the disabled button: the current material is neither handed over
    // again nor does it close the chooser.
    if (m_current.isTable() && m_current.get("id").toText() == record.get("id").toText()) return;
    // With no evolution screen open the pick is dropped, but the chooser still closes.
    if (auto evolution = ViewManager::getInstance().getViewAs<MonsterEvolutionView>(
            ViewConst::MONSTEREVOLUTION_VIEW()))
        evolution->showStuff(record);
    onClose(false);
}

}  // namespace qorble
