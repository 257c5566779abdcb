/*
 * Holds the shown equipment record for screens that raise a piece's values, and gives them the
 * shared controls, stepping and before-and-after stat columns. Controls bound here check m_busy
 * when they are released, so a derived screen blocks them all by setting that one flag. Stepping
 * replaces m_record and calls the derived showInfo to draw it, while reread only replaces the
 * record and leaves drawing to the caller.
 */
#include "app/views/formation/EquipGrowthView.h"

#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {
namespace {

using platform::Args;
using platform::NodePtr;
using platform::Value;

constexpr float kPressScale = 1.1f;

}  // namespace

PLATFORM_DEFINE_METHODS(EquipGrowthView, (BaseUI)) {}

EquipGrowthView::EquipGrowthView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)), m_record(getData()) {}

std::vector<Value> EquipGrowthView::cycleList() {
    return rows::filterRows(Cache::getEquips(), [](const Value& e) {
        return rows::num(e, "monsterId") != 0 && rows::num(e, "star") > 3;
    });
}

void EquipGrowthView::bindControl(std::string_view name,
                                  std::function<void(EquipGrowthView&)> action) {
    TeamUi::bindPress<EquipGrowthView>(*this, ui(name), kPressScale,
                                       [action = std::move(action)](EquipGrowthView& v) {
                                           // The flag is read on release, not when the control is
                                           // bound, so an effect that starts in between still
                                           // blocks the action.
                                           if (!v.m_busy) action(v);
                                       });
}

bool EquipGrowthView::released(const Args& args) {
    return TeamUi::pressed(args, kPressScale) && !m_busy;
}

void EquipGrowthView::step(int direction) {
    const std::vector<Value> list = cycleList();
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    int position = 0;
    for (int i = 0; i < count; ++i) {
        // Matches the tables themselves, not their ids. When the shown record is not in the list,
        // position stays 0 and a step of +1 lands on the second entry.
        if (list[static_cast<std::size_t>(i)].asTable() == m_record.asTable()) {
            position = i;
            break;
        }
    }
    // The remainder in C++ keeps the sign, so count is added before the second one: with 5 pieces,
    // stepping -1 from 0 gives -1, then 4, the last piece.
    m_record = list[static_cast<std::size_t>(((position + direction) % count + count) % count)];
    showInfo();
}

void EquipGrowthView::reread() {
    const Value fresh = SysData::getEquipByBagId(m_record.get("id"));
    // When the bag no longer has the piece, the old record stays, so m_record is not replaced by
    // nil.
    if (fresh.isTable()) m_record = fresh;
}

Value EquipGrowthView::baseRow() const {
    return Cache::getEquipDataById(m_record.get("baseEquipId"));
}

void EquipGrowthView::showStats(double attDelta, double hpDelta, std::string_view prefix) {
    auto panel = [&](int i) { return ui("img_panel" + std::to_string(i)); };
    // Hidden first, so that a pair which gets no row below does not keep the values of the piece
    // shown before.
    for (int i : {2, 3, 5, 6})
        if (NodePtr p = panel(i)) p->setVisible(false);
    const std::string sign(prefix);
    const double att = rows::num(m_record, "att");
    const double hp = rows::num(m_record, "hp");
    auto value = [&](double v) { return sign + TeamUi::floorText(v); };
    const std::string fight = SysData::getEquipAttriNameByField("fight") + ":";
    TeamUi::fillRow(panel(1), fight, value(SysData::getEquipFight(att, hp)));
    TeamUi::fillRow(panel(4), fight,
                    value(SysData::getEquipFight(att + attDelta, hp + hpDelta)));
    // Row is the left panel and row + 3 its partner on the right. With att 120 and attDelta 15,
    // panel 2 gets 120 and panel 5 gets 135, and life moves on to 3 and 6.
    int row = 2;
    if (att > 0) {
        const std::string name = SysData::getEquipAttriNameByField("att") + ":";
        TeamUi::fillRow(panel(row), name, value(att));
        TeamUi::fillRow(panel(row + 3), name, value(att + attDelta));
        ++row;
    }
    if (hp > 0) {
        const std::string name = SysData::getEquipAttriNameByField("hp") + ":";
        TeamUi::fillRow(panel(row), name, value(hp));
        TeamUi::fillRow(panel(row + 3), name, value(hp + hpDelta));
    }
}

void EquipGrowthView::openOther(const ViewEntryPtr& entry, bool closeThis) {
    const Value record = m_record;
    ViewManager::getInstance().openView(entry, record);
    if (closeThis) onClose(false);
}

void EquipGrowthView::updateTeamScreen() {
    // Does nothing when the team screen is not open.
    if (auto team = ViewManager::getInstance().getViewAs<FormationView>(ViewConst::FORMATION_VIEW()))
        team->updateFormationView();
}

}  // namespace qorble
