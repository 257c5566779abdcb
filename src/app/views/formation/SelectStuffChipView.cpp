/*
 * Lets the player tick unworn chips as strengthening material and shows the experience they add up
 * to. The selection is a table of bag ids shared with the caller, and toggle edits it directly.
 * The list itself is built and ordered once at opening, so ticking changes the tick mark and the
 * total but moves no row. The confirm control hands the same table to the strengthen screen and
 * closes.
 */
#include "app/views/formation/SelectStuffChipView.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr int kTooManyText = 2000015;

// A chip record names its base row through baseChipId; star, name, icon and experience are read
// from that row, while the level comes from the chip itself.
Value rowOf(const Value& chip) { return Cache::getChipDataById(chip.get("baseChipId")); }
double starOf(const Value& chip) { return rows::num(rowOf(chip), "star"); }

// The position (from 1) of the id in the list, 0 when absent; ids compare as texts.
std::size_t find(const Value& list, const Value& id) {
    if (!list.isTable()) return 0;
    const std::string wanted = id.toText();
    for (std::size_t i = 1; i <= list.length(); ++i)
        if (list.get(static_cast<double>(i)).toText() == wanted) return i;
    return 0;
}

}  // namespace

PLATFORM_DEFINE_METHODS(SelectStuffChipView, (BaseUI)) {}

SelectStuffChipView::SelectStuffChipView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), m_selected(data.get("selectIds")) {
    // The caller's list itself, so that ticks edit it; a missing one starts empty.
    if (!m_selected.isTable()) m_selected = Value::table();
    TeamUi::setText(ui("text_expGet"), "");
    // The need is never shown below zero: a needExp of -20 appears as 0.
    TeamUi::setText(ui("text_expNeed"),
                    TeamUi::floorText(std::max(0.0, rows::num(data, "needExp"))));
    TeamUi::show(ui("img_close"), false);
    TeamUi::bindPress<SelectStuffChipView>(*this, ui("img_sure"), 1.2f,
                                           [](SelectStuffChipView& v) { v.confirm(); });
    m_list.attach<SelectStuffChipView>(*this, "scr_list", "SelectStuffChipItemLayer.csb",
                                       [](SelectStuffChipView& v, const NodePtr& item, int row) {
                                           v.loadItem(item, row);
                                       });
    m_list.show(candidates(m_selected, data.get("chipId")));
}

// Splits the chips into two groups, sorts each by star and joins them. With chips of star 5, 3 and
// 4 where only the star 3 one is ticked, the order is 3, 5, 4.
std::vector<Value> SelectStuffChipView::candidates(const Value& selected, const Value& chipId) {
    std::vector<Value> ticked;
    std::vector<Value> others;
    // An empty text means that no chip is being strengthened, and then nothing is left out.
    const std::string self = chipId.isNil() ? std::string() : chipId.toText();
    for (const Value& chip : SysData::getAllUnWearChips()) {
        if (!self.empty() && chip.get("id").toText() == self) continue;
        (find(selected, chip.get("id")) ? ticked : others).push_back(chip);
    }
    ChooserList::sortByStar(ticked, starOf);
    ChooserList::sortByStar(others, starOf);
    ticked.insert(ticked.end(), others.begin(), others.end());
    return ticked;
}

// Sums getExp over the ticked ids. Two owned chips worth 40 and 25 and one id no longer in the bag
// give 65.
double SelectStuffChipView::gainedExp(const Value& selected) {
    double sum = 0;
    if (!selected.isTable()) return sum;
    for (std::size_t i = 1; i <= selected.length(); ++i) {
        const Value chip = SysData::getChipByBagId(selected.get(static_cast<double>(i)));
        if (chip.isTable()) sum += rows::num(rowOf(chip), "getExp");
    }
    return sum;
}

void SelectStuffChipView::loadItem(const NodePtr& item, int row) {
    const Value chip = m_list.at(row);
    if (!item || !chip.isTable()) return;
    auto node = [&](const char* name) { return functions::getBoundNode(*item, name); };
    const Value base = rowOf(chip);
    const std::string name = rows::text(base, "name");
    ChooserList::showBasics(node("img_quality"), node("text_level"), node("text_name"),
                            base.isTable() ? base.get("star") : Value(),
                            Value(rows::num(chip, "level")), base.isTable() ? &name : nullptr);
    setImage(node("img_head"), base.isTable() ? rows::text(base, "icon") : "");
    TeamUi::setText(node("text_exp"), TeamUi::floorText(rows::num(base, "getExp")));
    // The tick is read from m_selected whenever a row is filled, so it follows the selection and
    // not the earlier look of the cell.
    TeamUi::show(node("img_gou"), find(m_selected, chip.get("id")) != 0);
    TeamUi::bindRelease<SelectStuffChipView>(*this, node("img_check"),
                                             [row](SelectStuffChipView& v) { v.toggle(row); });
}

void SelectStuffChipView::toggle(int row) {
    const Value chip = m_list.at(row);
    if (!chip.isTable()) return;
    // The place found before the edit serves twice: to remove the entry, and below to tell which
    // way the tick changed.
    const std::size_t at = find(m_selected, chip.get("id"));
    // Unticking is tested before the limit, so with five chips ticked one can still be taken off,
    // while a sixth is refused with a tip and changes nothing.
    if (at) {
        m_selected.asTable()->remove(at);
    } else if (m_selected.length() >= kMaxMaterials) {
        showTips(Value(kTooManyText));
        return;
    } else {
        m_selected.asTable()->push(chip.get("id"));
    }
    // A row may have no cell at the moment; the selection is already updated, and loadItem will
    // show the right tick later.
    if (auto cell = m_list.cell(row))
        TeamUi::show(functions::getBoundNode(*cell, "img_gou"), at == 0);
    TeamUi::setText(ui("text_expGet"), TeamUi::floorText(gainedExp(m_selected)));
}

void SelectStuffChipView::confirm() {
    // The table is passed explicitly because it may have been created here, when the caller gave
    // no list, and the caller would then not hold it.
    if (auto strengthen = ViewManager::getInstance().getView(ViewConst::CHIPSTRENGTHEN_VIEW()))
        strengthen->doBackFunction("updateView", {m_selected});
    onClose(false);
}

}  // namespace qorble
