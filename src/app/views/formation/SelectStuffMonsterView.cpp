/*
 * Lets the player choose the materials for a monster upgrade, both experience items and whole
 * monsters, in one list. An item with several pieces takes one row per piece, so m_rowUnits runs
 * beside the list and holds the piece number, or 0 for a monster row. Picks live in m_monsterIds
 * and m_units, which toggle edits under the check in limitReached. The choice leaves through
 * confirm only; the close control drops it.
 */
#include "app/views/formation/SelectStuffMonsterView.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/views/formation/MonsterGrowth.h"
#include "app/views/formation/MonsterUpgradeView.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr int kLimitText = 2000021;
constexpr float kPressed = 1.1f;

double starOf(const Value& monster) { return rows::num(monster, "star"); }

// Gives the place counted from 1, so that 0 can mean absent. It is used on m_monsterIds, which the
// constructor makes a table before the first lookup.
std::size_t find(const Value& list, const std::string& id) {
    for (std::size_t i = 1; i <= list.length(); ++i)
        if (list.get(static_cast<double>(i)).toText() == id) return i;
    return 0;
}

}  // namespace

PLATFORM_DEFINE_METHODS(SelectStuffMonsterView, (BaseUI)) {}

SelectStuffMonsterView::SelectStuffMonsterView(const CreateKey& key, ViewEntryPtr entry,
                                               Value data)
    : BaseUI(key, std::move(entry), data),
      m_monster(data.get("upgradeMonster")),
      m_monsterIds(Value::table()),
      m_stones(static_cast<int>(std::max(0.0, rows::num(data, "buyNums")))) {
    // The ids are copied into an own table, so ticks made here do not touch the caller's list and
    // closing without confirm leaves it unchanged.
    const Value monsterIds = data.get("monsterIds");
    for (std::size_t i = 1; i <= monsterIds.length(); ++i)
        m_monsterIds.asTable()->push(monsterIds.get(static_cast<double>(i)));
    // Units are numbered by their place among the entries of their item.
    const Value itemIds = data.get("itemIds");
    for (std::size_t i = 1; i <= itemIds.length(); ++i) {
        const Value id = itemIds.get(static_cast<double>(i));
        // Ids of items no longer found are dropped, so they take up no room in the limit.
        if (!SysData::getItemById(id).isTable()) continue;
        const std::string text = id.toText();
        // Counts the earlier entries of the same item and adds one: ids A, B, A become A unit 1, B
        // unit 1, A unit 2. These numbers match the rows built below, which also count from 1.
        const int number = 1 + static_cast<int>(std::count_if(
                                   m_units.begin(), m_units.end(),
                                   [&](const Unit& u) { return u.id.toText() == text; }));
        m_units.push_back({id, number});
    }

    std::vector<Value> rowsList;
    for (int base : MonsterUpgradeView::kExpItems) {
        const Value item = SysData::getItemByBaseOutfitId(base);
        if (!item.isTable()) continue;
        const int count = static_cast<int>(std::max(0.0, rows::num(item, "count")));
        // An item with count 3 gives three rows with the same record and units 1, 2 and 3; a count
        // of 0 gives none.
        for (int unit = 1; unit <= count; ++unit) {
            rowsList.push_back(item);
            // Each push to rowsList needs its partner here, in the same order, or unitOf would
            // answer for the wrong row.
            m_rowUnits.push_back(unit);
        }
    }
    std::vector<Value> ticked;
    std::vector<Value> others;
    const std::string self = m_monster.isTable() ? m_monster.get("id").toText() : std::string();
    // The monster ids must already be copied at this point, since they decide which group a
    // monster joins. Only monsters that pass isFresh are offered.
    for (const Value& monster : rows::rowsOf(Cache::getMonsters())) {
        // The upgraded monster is never its own material.
        if (!MonsterGrowth::isFresh(monster) || monster.get("id").toText() == self) continue;
        (find(m_monsterIds, monster.get("id").toText()) ? ticked : others).push_back(monster);
    }
    ChooserList::sortByStar(ticked, starOf);
    ChooserList::sortByStar(others, starOf);
    // Ticked monsters come before the others, and both groups follow the item rows.
    for (auto* group : {&ticked, &others})
        for (Value& monster : *group) {
            rowsList.push_back(std::move(monster));
            m_rowUnits.push_back(0);
        }

    // What is still missing is the need of the present level and star less the experience already
    // held, and never below zero: 500 needed with 120 held shows 380.
    const double level = rows::num(m_monster, "level");
    const double need = MonsterGrowth::upgradeNeed(level, rows::num(m_monster, "star"));
    TeamUi::setText(ui("text_expNeed"),
                    TeamUi::floorText(std::max(0.0, need - rows::num(m_monster, "exp"))));
    TeamUi::setText(ui("text_expGet"), TeamUi::floorText(gainedExp()));
    TeamUi::bindPress<SelectStuffMonsterView>(*this, ui("img_sure"), kPressed,
                                              [](SelectStuffMonsterView& v) { v.confirm(); });
    TeamUi::bindPress<SelectStuffMonsterView>(*this, ui("img_close"), kPressed,
                                              [](SelectStuffMonsterView& v) { v.onClose(false); });
    m_list.attach<SelectStuffMonsterView>(
        *this, "scr_list", "SelectStuffChipItemLayer.csb",
        [](SelectStuffMonsterView& v, const NodePtr& item, int row) { v.loadItem(item, row); });
    // Comes last because filling a row reads m_rowUnits and both selections.
    m_list.show(std::move(rowsList));
}

// Rows count from 1 while the vector counts from 0. A row outside the list also gives 0, the same
// as a monster row, so callers check the record first.
int SelectStuffMonsterView::unitOf(int row) const {
    if (row < 1 || static_cast<std::size_t>(row) > m_rowUnits.size()) return 0;
    return m_rowUnits[static_cast<std::size_t>(row) - 1];
}

// Gives one id per chosen piece, so an item picked twice appears twice. Unit numbers are left out:
// if only unit 2 of an item was ticked, a chooser opened with this list ticks unit 1 instead.
Value SelectStuffMonsterView::itemIds() const {
    Value ids = Value::table();
    for (const Unit& unit : m_units) ids.asTable()->push(unit.id);
    return ids;
}

// Both the id and the number must match, since the pieces of one item share their id. The result
// counts from 1, with 0 for not chosen.
std::size_t SelectStuffMonsterView::findUnit(const std::string& id, int number) const {
    for (std::size_t i = 0; i < m_units.size(); ++i)
        if (m_units[i].number == number && m_units[i].id.toText() == id) return i + 1;
    return 0;
}

bool SelectStuffMonsterView::chosen(int row) const {
    const Value record = m_list.at(row);
    if (!record.isTable()) return false;
    const std::string id = record.get("id").toText();
    const int unit = unitOf(row);
    return unit ? findUnit(id, unit) != 0 : find(m_monsterIds, id) != 0;
}

// Computed anew from the current picks on each call, so there is no running total to keep in step.
double SelectStuffMonsterView::gainedExp() const {
    return MonsterUpgradeView::calculExp(m_monsterIds, itemIds(), 0);
}

// Two rules close the choice: the number of monsters, item pieces and m_stones together reaches
// the maximum, or the picks so far already lift the monster to the player's level. With 2
// monsters, 1 piece and 1 stone the total is 4. The row being tapped is not part of the sum.
bool SelectStuffMonsterView::limitReached() const {
    // The constructor clamps m_stones at 0, which keeps this cast from turning a negative number
    // into a huge one.
    const std::size_t total = m_monsterIds.length() + m_units.size() + static_cast<std::size_t>(m_stones);
    return total >= static_cast<std::size_t>(MonsterUpgradeView::kMaxMaterials) ||
           MonsterUpgradeView::getAfterLevel(m_monster, gainedExp()) >=
               MonsterUpgradeView::playerLevel();
}

void SelectStuffMonsterView::loadItem(const NodePtr& item, int row) {
    const Value record = m_list.at(row);
    if (!item || !record.isTable()) return;
    auto node = [&](const char* name) { return functions::getBoundNode(*item, name); };
    const int unit = unitOf(row);
    // The unit number alone tells the two kinds of record apart; item rows take name and icon from
    // the outfit data, monster rows from their stage row.
    if (unit) {
        const Value base = Cache::getOutfitDataById(record.get("baseOutfitId"));
        const std::string name = rows::text(base, "name");
        // Item records may come without a star: the frame and colour of star 1 then.
        const Value star = record.get("star").isNil() ? Value(1) : record.get("star");
        ChooserList::showBasics(node("img_quality"), node("text_level"), node("text_name"), star,
                                record.get("level"), &name);
        setImage(node("img_head"), functions::getItemIcon(rows::text(base, "icon")));
        TeamUi::setText(node("text_exp"),
                        TeamUi::floorText(MonsterUpgradeView::itemExp(record.get("baseOutfitId"))));
    } else {
        const Value stage = MonsterGrowth::stageRow(record, record.get("stage"));
        const std::string name = rows::text(stage, "name");
        ChooserList::showBasics(node("img_quality"), node("text_level"), node("text_name"),
                                record.get("star"), record.get("level"), &name);
        setImage(node("img_head"), functions::getMonsterHeadIcon(rows::text(stage, "headIcon")));
        TeamUi::setText(node("text_exp"), TeamUi::floorText(MonsterUpgradeView::monsterExp(record)));
    }
    TeamUi::show(node("img_gou"), chosen(row));
    TeamUi::bindRelease<SelectStuffMonsterView>(*this, node("img_check"),
                                                [row](SelectStuffMonsterView& v) { v.toggle(row); });
}

void SelectStuffMonsterView::toggle(int row) {
    const Value record = m_list.at(row);
    if (!record.isTable()) return;
    const std::string id = record.get("id").toText();
    const int unit = unitOf(row);
    // Read before the edit, because chosen would give the opposite answer afterwards and the tick
    // below depends on the old state.
    const bool wasChosen = chosen(row);
    // The limit blocks new picks only, so a pick can be taken back when the choice is full.
    if (!wasChosen && limitReached()) {
        showTips(Value(kLimitText));
        return;
    }
    if (unit) {
        // wasChosen guarantees that findUnit gives at least 1 here, so taking 1 off yields a valid
        // index.
        if (wasChosen)
            m_units.erase(m_units.begin() + static_cast<long>(findUnit(id, unit) - 1));
        else
            m_units.push_back({record.get("id"), unit});
    } else if (wasChosen) {
        m_monsterIds.asTable()->remove(find(m_monsterIds, id));
    } else {
        m_monsterIds.asTable()->push(record.get("id"));
    }
    // A row without a cell is skipped; loadItem takes the tick from the selection when it fills
    // the row.
    if (auto cell = m_list.cell(row))
        TeamUi::show(functions::getBoundNode(*cell, "img_gou"), !wasChosen);
    TeamUi::setText(ui("text_expGet"), TeamUi::floorText(gainedExp()));
}

void SelectStuffMonsterView::confirm() {
    // The upgrade screen gets both lists, the item ids as a freshly built table. If that screen is
    // not open, the picks are lost and the chooser closes all the same.
    if (auto upgrade =
            ViewManager::getInstance().getViewAs<MonsterUpgradeView>(ViewConst::MONSTERUPGRADE_VIEW()))
        upgrade->updateView(m_monsterIds, itemIds());
    onClose(false);
}

}  // namespace qorble
