/*
 * Lists the chips for one slot of a monster and sends the wear request for the one chosen. rebuild
 * gets the records from candidates and hands them to m_list, loadItem fills the item nodes of that
 * list, and the button of an item leads to wear with its row number. The view changes no chip
 * itself: it waits for the WEAR_CHIP message, then closes and announces the change.
 */
#include "app/views/formation/SelectChipView.h"

#include <cmath>

#include "app/cache/Cache.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/net/MsgID.h"
#include "app/net_service/EquipService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ui/Widget.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

Value rowOf(const Value& chip) { return Cache::getChipDataById(chip.get("baseChipId")); }
// The star is read from the chip's base row, not from the chip record.
double starOf(const Value& chip) { return rows::num(rowOf(chip), "star"); }
bool worn(const Value& chip) { return rows::num(chip, "monsterId") != 0; }

}  // namespace

PLATFORM_DEFINE_METHODS(SelectChipView, (BaseUI)) {}

// BaseUI gets a copy of data, because the members initialised after it still read from it. The
// call to rebuild comes last, once the hide switch and the list's loader are in place.
SelectChipView::SelectChipView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data),
      m_monsterId(data.get("monsterId")),
      m_index(rows::num(data, "index")) {
    bindHideSwitch<SelectChipView>(*this, m_hideWorn, [](SelectChipView& v) { v.rebuild(); });
    TeamUi::bindPress<SelectChipView>(*this, ui("img_close"), 1.2f,
                                      [](SelectChipView& v) { v.onClose(false); });
    m_list.attach<SelectChipView>(*this, "scr_list", "SelectChipItemLayer.csb",
                                  [](SelectChipView& v, const NodePtr& item, int row) {
                                      v.loadItem(item, row);
                                  });
    rebuild();
}

std::set<double> SelectChipView::carriedTypes(const Value& monsterId, double index) {
    std::set<double> types;
    // Reads the id with the same numeric conversion as a record field. An id that does not read as
    // a number yields no types, so nothing is excluded.
    const auto wearer = rows::optNum(Value::record({{"id", monsterId}}), "id");
    if (!wearer) return types;
    for (const Value& chip : SysData::getAllWearChips()) {
        // The slot being filled is skipped so that its own type stays allowed. With type 1 in slot
        // 1 and type 3 in slot 2, index 2 gives the set {1}.
        if (rows::num(chip, "monsterId") != *wearer || rows::num(chip, "index") == index) continue;
        const Value row = rowOf(chip);
        if (row.isTable()) types.insert(rows::num(row, "attributeType"));
    }
    return types;
}

std::vector<Value> SelectChipView::candidates(const Value& monsterId, double index,
                                              bool hideWorn) {
    const std::set<double> carried = carriedTypes(monsterId, index);
    std::vector<Value> eligible;
    std::vector<Value> listed;
    for (const Value& chip : SysData::getAllChipInBag()) {
        // Worn chips bypass the type test, since loadItem disables their buttons anyway.
        if (worn(chip)) {
            if (!hideWorn) listed.push_back(chip);
            continue;
        }
        const Value row = rowOf(chip);
        // A chip without a base row is left out, as its type cannot be compared.
        if (row.isTable() && !carried.count(rows::num(row, "attributeType")))
            eligible.push_back(chip);
    }
    // Sorts the unworn chips alone; the worn ones in front keep the order of the bag.
    ChooserList::sortByStar(eligible, starOf);
    listed.insert(listed.end(), eligible.begin(), eligible.end());
    return listed;
}

void SelectChipView::rebuild() { m_list.show(candidates(m_monsterId, m_index, m_hideWorn)); }

void SelectChipView::loadItem(const NodePtr& item, int row) {
    const Value chip = m_list.at(row);
    if (!item || !chip.isTable()) return;
    auto node = [&](const char* name) { return functions::getBoundNode(*item, name); };
    const Value base = rowOf(chip);
    const double level = rows::num(chip, "level");
    const std::string name = rows::text(base, "name");
    ChooserList::showBasics(node("img_quality"), node("text_level"), node("text_name"),
                            base.isTable() ? base.get("star") : Value(), Value(level),
                            base.isTable() ? &name : nullptr);
    if (!base.isTable()) TeamUi::setText(node("text_name"), "");
    setImage(node("img_icon"), base.isTable() ? rows::text(base, "icon") : "");
    auto attribute = node("img_attribute");
    const auto icon = base.isTable() ? SysData::getAttriIconByType(base.get("attributeType"))
                                     : std::nullopt;
    if (icon) setImage(attribute, *icon);
    // Hidden when there is no icon for the type, so a picture set earlier on this node does not
    // show.
    TeamUi::show(attribute, icon.has_value());
    TeamUi::setText(node("text_value"),
                    base.isTable() ? TeamUi::floorText(SysData::getChipParam(level, base)) : "");
    TeamUi::show(node("img_wear"), worn(chip));
    auto button = node("btn_wear");
    // setEnabled belongs to Widget, so a missing node or one of another kind is passed over.
    if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(button))
        widget->setEnabled(!worn(chip));
    // Captures the row number and not the chip, so wear looks the record up when the button is
    // released.
    TeamUi::bindRelease<SelectChipView>(*this, button, [row](SelectChipView& v) { v.wear(row); });
}

void SelectChipView::wear(int row) {
    const Value chip = m_list.at(row);
    // Tests worn again, so no request goes out for such a chip even if its button could be
    // pressed.
    if (!chip.isTable() || worn(chip)) return;
    EquipService::wearChip(Value::record(
        {{"index", m_index}, {"monsterId", m_monsterId}, {"chipId", chip.get("id")}}));
}

void SelectChipView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Other messages have already been passed to BaseUI and end here.
    if (msgId.asInt() != MsgID::WEAR_CHIP) return;
    onClose(false);
    functions::dispatchGlobalEvent("global_formation_info_change");
}

}  // namespace qorble
