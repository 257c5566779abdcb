/*
 * Offers the player's monsters that are not yet at work and reports the chosen one through a
 * global event. The view data lists the base ids of the working monsters; the constructor filters
 * the cached monsters by it, sorts the rest and fills the list at once, with no reply to wait for.
 * The choice is therefore a snapshot, and later cache changes do not appear in an open view.
 */
#include "app/views/venture/work/WorkSelMonsterView.h"

#include <algorithm>
#include <set>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

WorkSelMonsterView::WorkSelMonsterView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto close = ui("Button_close")) bindButtonClick(close, "OnCloseClick");
    std::set<double> working;
    const Value list = getData();
    // The list counts from 1. The table test comes before length(), so data that is no list leaves
    // the set empty and no monster is held back for it.
    for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i)
        working.insert(list.get(static_cast<double>(i)).toNumber().value_or(0));
    // The match is by baseMonsterId, not by id, so one working monster hides every other of the
    // same base.
    for (const Value& m : rows::rowsOf(Cache::getMonsters()))
        if (!working.count(rows::num(m, "baseMonsterId"))) m_monsters.push_back(m);
    // Strongest first, with the star count deciding between equal fights: 900 with 3 stars goes
    // before 900 with 2. Monsters equal in both have no fixed order.
    std::sort(m_monsters.begin(), m_monsters.end(), [](const Value& a, const Value& b) {
        const double fa = rows::num(a, "fight"), fb = rows::num(b, "fight");
        return fa != fb ? fa > fb : rows::num(a, "star") > rows::num(b, "star");
    });
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& m, int) { fillRow(row, m); });
        m_list->setDataList(rows::toList(m_monsters));
    }
}

void WorkSelMonsterView::fillRow(const NodePtr& row, const Value& monster) {
    auto node = [&](std::string_view name) { return functions::getBoundNode(*row, name); };
    // The name and head picture depend on the monster's stage and come from this record; level,
    // fight and star come from the monster itself.
    const Value stage = Cache::getMonsterStageDataBy2Id(monster.get("baseMonsterId"), monster.get("stage"));
    uifunctions::setLabel(node("Text_name"), rows::text(stage, "name"));
    functions::setTextQualityColor(node("Text_name"), monster.get("star"));
    uifunctions::setLabel(node("Text_level"), rows::text(monster, "level"));
    uifunctions::setLabel(node("Text_fight"), rows::text(monster, "fight"));
    setImage(node("img_head"), functions::getMonsterHeadIcon(rows::text(stage, "headIcon")));
    setImage(node("img_quality"), functions::getQualityIconByStar(monster.get("star")));
    CellRecord::set(row, monster);
    CellRecord::wire(*this, row, "btn_toggle", [this](const Value& picked) {
        // The event carries the monster's own id, while the view data that filters the list holds
        // base ids; the two must not be mixed up.
        functions::dispatchGlobalEvent("work_select_monster", {picked.get("id")});
        onClose(false);
    });
}

void WorkSelMonsterView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(WorkSelMonsterView, (BaseUI)) {
    t.add("OnCloseClick", &WorkSelMonsterView::OnCloseClick);
}

}  // namespace qorble
