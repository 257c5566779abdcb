/*
 * Lists equipment to choose from and acts on the choice, in one of two modes fixed at opening.
 * Mode 1 offers pieces of one type and sends a wear request; mode 2 offers material for refining a
 * given piece and hands the pick to EquipRefineView. rebuild selects the list for the mode,
 * loadItem fills its items, and pick looks the chosen row up again. Mode 1 stays open until the
 * WEAR_EQUIP message comes, whereas mode 2 closes at once.
 */
#include "app/views/formation/SelectEquipView.h"

#include <array>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/EquipService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/formation/EquipRefineView.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

// The order is a priority: loadItem shows the first kShownAttributes of these that are above 0.
constexpr std::array<const char*, 8> kAttributes{"att",      "hp",   "defense", "crit",
                                                 "critHarm", "hard", "hitting", "dodge"};
constexpr int kShownAttributes = 3;
constexpr int kSelectText = 2000034;

// The star is a field of the piece's own record, so sorting needs no base row.
double starOf(const Value& piece) { return rows::num(piece, "star"); }
bool worn(const Value& piece) { return rows::num(piece, "monsterId") != 0; }

}  // namespace

PLATFORM_DEFINE_METHODS(SelectEquipView, (BaseUI)) {}

// BaseUI gets a copy of data and m_data then takes the original by move; the base is initialised
// before the members, so the copy is made in time.
SelectEquipView::SelectEquipView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), m_data(std::move(data)) {
    // Anything but 2, a missing mode included, becomes 1, so the later tests have two values to
    // deal with.
    m_mode = rows::num(m_data, "mode", 1) == 2 ? 2 : 1;
    // The hide switch is shown in mode 1 alone, because refineCandidates leaves worn pieces out
    // whatever m_hideWorn says.
    TeamUi::show(ui("img_check"), m_mode == 1);
    TeamUi::show(ui("text_hideWearEquip"), m_mode == 1);
    TeamUi::show(ui("text_refine"), m_mode == 2);
    bindHideSwitch<SelectEquipView>(*this, m_hideWorn, [](SelectEquipView& v) { v.rebuild(); });
    TeamUi::bindPress<SelectEquipView>(*this, ui("img_close"), 1.2f,
                                       [](SelectEquipView& v) { v.onClose(false); });
    m_list.attach<SelectEquipView>(*this, "scr_list", "SelectEquipItemLayer.csb",
                                   [](SelectEquipView& v, const NodePtr& item, int row) {
                                       v.loadItem(item, row);
                                   });
    rebuild();
}

std::vector<Value> SelectEquipView::wearCandidates(double type, bool hideWorn) {
    std::vector<Value> free;
    std::vector<Value> listed;
    for (const Value& piece : rows::rowsOf(Cache::getEquips())) {
        if (!piece.isTable() || rows::num(piece, "type") != type) continue;
        // Worn here means by any monster, the one being dressed included. Such pieces go in front
        // of the sorted unworn ones, or are dropped when hideWorn is set.
        if (!worn(piece))
            free.push_back(piece);
        else if (!hideWorn)
            listed.push_back(piece);
    }
    ChooserList::sortByStar(free, starOf);
    listed.insert(listed.end(), free.begin(), free.end());
    return listed;
}

// Material must be unworn, at level and refineLevel 0, and equal to the piece in type and star. A
// 4-star piece of type 2 accepts other 4-star pieces of type 2, but not one at level 1.
std::vector<Value> SelectEquipView::refineCandidates(const Value& piece) {
    if (!piece.isTable()) return {};
    const double type = rows::num(piece, "type");
    const double star = starOf(piece);
    // Ids are compared as text, so leaving the piece itself out does not depend on its id being a
    // number.
    const std::string self = piece.get("id").toText();
    return rows::filterRows(Cache::getEquips(), [&](const Value& e) {
        return !worn(e) && rows::num(e, "type") == type && starOf(e) == star &&
               rows::num(e, "level") == 0 && rows::num(e, "refineLevel") == 0 &&
               e.get("id").toText() != self;
    });
}

void SelectEquipView::setHideWorn(bool hide) {
    // Flag, tick mark and list change together; setting m_hideWorn alone would leave the old rows
    // on screen.
    m_hideWorn = hide;
    TeamUi::show(ui("img_gou"), hide);
    rebuild();
}

void SelectEquipView::rebuild() {
    m_list.show(m_mode == 1 ? wearCandidates(rows::num(m_data, "type"), m_hideWorn)
                            : refineCandidates(m_data.get("equipData")));
}

void SelectEquipView::loadItem(const NodePtr& item, int row) {
    const Value piece = m_list.at(row);
    if (!item || !piece.isTable()) return;
    auto node = [&](const char* name) { return functions::getBoundNode(*item, name); };
    TeamUi::show(node("img_weared"), worn(piece));
    const Value base = Cache::getEquipDataById(piece.get("baseEquipId"));
    const std::string name = rows::text(base, "name");
    ChooserList::showBasics(node("img_quality"), node("text_level"), node("text_name"),
                            piece.get("star"), Value(rows::num(piece, "level")),
                            base.isTable() ? &name : nullptr);
    if (base.isTable()) setImage(node("img_icon"), functions::getItemIcon(rows::text(base, "icon")));

    int shown = 0;
    for (const char* field : kAttributes) {
        const double value = rows::num(piece, field);
        // Values of 0 or less take up no line, so the lines close up: att 120, hp 0, defense 30,
        // crit 5 and hard 8 show att, defense and crit.
        if (value <= 0 || shown == kShownAttributes) continue;
        ++shown;
        const std::string k = std::to_string(shown);
        auto image = node(("img_name" + k).c_str());
        if (auto path = ImageConst::get("PARAM_NAME", field)) setImage(image, *path);
        TeamUi::show(image, true);
        TeamUi::show(node(("text_value" + k).c_str()), true);
        TeamUi::setText(node(("text_value" + k).c_str()), TeamUi::floorText(value));
    }
    for (int k = shown + 1; k <= kShownAttributes; ++k) {
        TeamUi::show(node(("img_name" + std::to_string(k)).c_str()), false);
        TeamUi::show(node(("text_value" + std::to_string(k)).c_str()), false);
    }

    auto button = node("btn_wear");
    if (m_mode == 2) {
        // In mode 1 the label keeps the text the item came with.
        if (auto label = functions::getBoundNode(*item, "Text_wear"))
            TeamUi::setText(label, functions::getString(kSelectText));
    }
    // The handler carries the row number, and pick reads the record from the list at press time.
    TeamUi::bindPress<SelectEquipView>(*this, button, m_mode == 2 ? 1.2f : 1.0f,
                                       [row](SelectEquipView& v) { v.pick(row); });
}

void SelectEquipView::pick(int row) {
    const Value piece = m_list.at(row);
    if (!piece.isTable()) return;
    if (m_mode == 1) {
        // The request takes a list of ids, so the single pick is wrapped in a table.
        Value ids = Value::table();
        ids.asTable()->push(piece.get("id"));
        EquipService::wearEquip(
            Value::record({{"roleMonsterId", m_data.get("monsterId")}, {"equipIdList", ids}}));
        // The window stays open at this point; OnNetMessage closes it when the reply arrives.
        return;
    }
    auto& views = ViewManager::getInstance();
    // If the refine view is no longer open, the pick has no receiver and the window still closes.
    if (auto refine = views.getViewAs<EquipRefineView>(ViewConst::EQUIPREFINE_VIEW()))
        refine->showStuff(piece);
    onClose(false);
}

void SelectEquipView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Other messages need nothing beyond what BaseUI has done with them.
    if (msgId.asInt() != MsgID::WEAR_EQUIP) return;
    functions::dispatchGlobalEvent("global_formation_info_change");
    onClose(false);
}

}  // namespace qorble
