/*
 * Shows one chip, m_chip, in a mode fixed at construction. With a `monsterId` in the data, the
 * arrows step through the worn chips, and the chip can be changed, taken off or strengthened;
 * without one those controls are hidden and the view just displays. Stepping replaces m_chip and
 * calls draw(), which refreshes the view from it. Changing and strengthening open another view and
 * close this one, while taking off waits for the WEAR_CHIP message.
 */
#include "app/views/formation/ChipDataView.h"

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/EquipService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/formation/ChipRules.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr float kPressed = 1.1f;
constexpr int kStars = 7;
constexpr int kLevelText = 1000033;
constexpr int kPowerText = 1000035;

}  // namespace

PLATFORM_DEFINE_METHODS(ChipDataView, (BaseUI)) {}

ChipDataView::ChipDataView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data),
      m_withMonster(!data.get("monsterId").isNil()),
      m_monsterId(data.get("monsterId")),
      m_index(data.get("index")),
      m_chip(data.get("chipdata")) {
    // Fetched once; the arrows step through this list for as long as the view is open.
    if (m_withMonster) m_worn = ChipRules::wornChips();
    for (const char* name : {"img_left", "img_right", "img_change", "img_putoff"})
        TeamUi::show(ui(name), m_withMonster);
    // Hidden up front because draw() sets the stars only when the chip has a config row.
    for (int i = 1; i <= kStars; ++i) TeamUi::show(ui("img_star" + std::to_string(i)), false);
    TeamUi::bindPress<ChipDataView>(*this, ui("img_close"), kPressed,
                                    [](ChipDataView& v) { v.onClose(false); });
    if (m_withMonster) {
        TeamUi::bindPress<ChipDataView>(*this, ui("img_left"), kPressed,
                                        [](ChipDataView& v) { v.toggleChip(-1); });
        TeamUi::bindPress<ChipDataView>(*this, ui("img_right"), kPressed,
                                        [](ChipDataView& v) { v.toggleChip(1); });
        TeamUi::bindPress<ChipDataView>(*this, ui("img_change"), kPressed,
                                        [](ChipDataView& v) { v.change(); });
        TeamUi::bindPress<ChipDataView>(*this, ui("img_putoff"), kPressed,
                                        [](ChipDataView& v) { v.putOff(); });
    }
    draw();
}

void ChipDataView::draw() {
    if (!m_chip.isTable()) return;
    const Value row = ChipRules::rowOf(m_chip);
    if (row.isTable()) {
        const Value star = row.get("star");
        TeamUi::setText(ui("text_name"), rows::text(row, "name"));
        functions::setTextQualityColor(ui("text_name"), star);
        setImage(ui("img_quality"), functions::getQualityIconByStar(star));
        setImage(ui("img_head"), rows::text(row, "icon"));
        const double stars = rows::num(row, "star");
        // Sets all seven, not just the lit ones, since the chip shown before may have had more:
        // after a 6-star chip, a 4-star one must hide stars 5 and 6.
        for (int i = 1; i <= kStars; ++i) TeamUi::show(ui("img_star" + std::to_string(i)), i <= stars);
    }
    showStrengthenParam(row);
}

void ChipDataView::showStrengthenParam(const Value& row) {
    auto panel = ui("img_qh");
    NodePtr lines[3];
    // Hidden first, so that a chip without a config row does not keep the previous chip's figures.
    for (int k = 0; k < 3; ++k) {
        lines[k] = panel ? panel->getChildByName("l_panel" + std::to_string(k + 1)) : nullptr;
        TeamUi::show(lines[k], false);
    }
    if (row.isTable()) {
        const double level = rows::num(m_chip, "level");
        // The attribute value at the chip's current level; the power line below is worked out from
        // this same value.
        const double value = ChipRules::value(row, level);
        TeamUi::fillRow(lines[0], functions::getString(kLevelText) + ":",
                        Value(level).toText() + "/" + TeamUi::numberText(row, "maxIntensifyLevel"));
        TeamUi::fillRow(lines[1], SysData::getAttriNameByType(row.get("attributeType")) + ":",
                        TeamUi::floorText(value));
        TeamUi::fillRow(lines[2], functions::getString(kPowerText) + ":",
                        TeamUi::floorText(ChipRules::power(row, value)));
    }
    auto button = panel ? panel->getChildByName("l_btn_qh") : nullptr;
    TeamUi::show(button, m_withMonster);
    if (m_withMonster)
        TeamUi::bindPress<ChipDataView>(*this, button, kPressed,
                                        [](ChipDataView& v) { v.strengthen(); });
}

void ChipDataView::toggleChip(int direction) {
    const Value next = ChipRules::step(m_worn, m_chip, direction);
    // Nil means there is no chip to step to, and the one shown stays.
    if (next.isNil()) return;
    m_chip = next;
    draw();
}

// The chip's own `monsterId` wins when it is not 0, because stepping can lead to a chip on another
// monster: opened for monster 12 and stepped to a chip worn by 15, the actions address 15. A chip
// nobody wears falls back to the monster the view was opened for.
Value ChipDataView::wearer() const {
    const Value own = m_chip.get("monsterId");
    return rows::num(m_chip, "monsterId") != 0 ? own : m_monsterId;
}

// Uses the same test as wearer(), so monster and slot come from the same source and fit together.
Value ChipDataView::slot() const {
    return rows::num(m_chip, "monsterId") != 0 ? m_chip.get("index") : m_index;
}

void ChipDataView::change() {
    ViewManager::getInstance().openView(
        ViewConst::SELECTCHIP_VIEW(), Value::record({{"monsterId", wearer()}, {"index", slot()}}));
    onClose(false);
}

void ChipDataView::putOff() {
    if (!m_chip.isTable()) return;
    // Index 0 asks for the chip to be taken off. The view stays open until the reply reaches
    // OnNetMessage.
    EquipService::wearChip(
        Value::record({{"index", 0}, {"monsterId", wearer()}, {"chipId", m_chip.get("id")}}));
}

void ChipDataView::strengthen() {
    auto& views = ViewManager::getInstance();
    views.openView(ViewConst::CHIPSTRENGTHEN_VIEW(), m_chip);
    views.openView(ViewConst::UPBAR_VIEW());
    onClose(false);
}

void ChipDataView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Ends what putOff() began: listeners hear of the formation change first, then the view
    // closes.
    if (msgId.asInt() != MsgID::WEAR_CHIP) return;
    functions::dispatchGlobalEvent("global_formation_info_change");
    onClose(false);
}

}  // namespace qorble
