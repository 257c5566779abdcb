/*
 * Runs the two selection lists of the compose workshop, one for monsters and equipment and one for
 * contract items. Each picker is opened with the ids already chosen, narrows its candidates to
 * those that match the first of them, and fills list cells through a callback. A tap on a cell's
 * select button hands the id to the open workshop, asks it to redraw and closes the picker. The
 * workshop must therefore be updated before its redraw call, and the callbacks find their picker
 * again by object id.
 */
#include "app/views/compose/ComposePickers.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/compose/ComposeView.h"

namespace qorble {

using compose::Kind;
using compose::Purpose;
using platform::Args;
using platform::NodePtr;
using platform::Value;

// Registers the click handlers under their names. The select buttons of the list cells are not
// here, since onSelect attaches a listener to them while a cell is filled.
PLATFORM_DEFINE_METHODS(SelectComposeStuffView, (BaseUI)) {
    t.add("OnClick_ui_btn_tab1", &SelectComposeStuffView::OnClick_ui_btn_tab1);
    t.add("OnClick_ui_btn_tab2", &SelectComposeStuffView::OnClick_ui_btn_tab2);
    t.add("OnClick_ui_btn_close", &SelectComposeStuffView::OnClick_ui_btn_close);
}

PLATFORM_DEFINE_METHODS(SelectComposeCrystalView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &SelectComposeCrystalView::OnClick_ui_btn_close);
}

namespace {

constexpr int kMonsterCaption = 2000026, kEquipCaption = 2000027, kContractCaption = 2000114;
// Mode 1, nothing chosen yet, has no constant and is compared as a plain number.
constexpr int kMonsterMode = 2, kEquipMode = 3, kStarDownMode = 4;
constexpr int kAttrSlots = 3;
constexpr float kAttrGap = 10;
// The order is the display priority: with more than three positive attributes, the later ones are
// left out.
constexpr const char* kAttrFields[] = {"att", "hp", "defense", "crit", "critHarm", "hard", "hitting", "dodge"};

std::string tabImage(bool chosen) {
    return std::string(ImageConst::get("BUTTON_SHOP", chosen ? "UP" : "DOWN").value_or(""));
}

// Compares through sameId rather than by plain equality. Used to disable the button of a record
// that is already chosen.
bool holds(const Value& ids, const Value& id) {
    for (const Value& held : compose::idsOf(ids))
        if (functions::sameId(held, id)) return true;
    return false;
}

// Acts on the end of the touch, so pressing down on a cell to scroll the list does not pick it
// yet.
void onSelect(BaseUI& view, const NodePtr& cell, std::function<void()> pick) {
    view.addTouchEventListener(NodeSet(cell)("btn_select"),
                               [pick = std::move(pick)](BaseUI::Widget&, BaseUI::TouchEventType type, const Args&) {
                                   if (type == BaseUI::TouchEventType::Ended) pick();
                               });
}

}  // namespace

std::shared_ptr<ComposeView> SelectComposeStuffView::workshop() {
    return std::dynamic_pointer_cast<ComposeView>(ViewManager::getInstance().getView(ViewConst::COMPOSE_VIEW()));
}

void SelectComposeStuffView::showAttrs(const NodePtr& item, const Value& record) {
    const NodeSet cell(item);
    // Counts the slots used so far, so attributes without a value leave no gap. With att 120, hp 0
    // and defense 30, slot 1 shows att, slot 2 shows defense and slot 3 is hidden by the closing
    // loop.
    int slot = 0;
    for (const char* field : kAttrFields) {
        if (slot == kAttrSlots) break;
        if (rows::num(record, field) <= 0) continue;
        const std::string n = std::to_string(++slot);
        cell.show("img_attr" + n, true);
        cell.picture("img_attr" + n, ImageConst::get("PARAM_NAME", field).value_or(""));
        cell.text("Text_attr" + n, record.get(field).toText());
        // Placed after the picture is set, because the offset is taken from the image's current
        // width: a width of 40 puts the value at x 50.
        if (auto image = cell("img_attr" + n), text = cell("Text_attr" + n); image && text)
            text->setPositionX(image->getContentSize().width + kAttrGap);
    }
    while (slot < kAttrSlots) cell.show("img_attr" + std::to_string(++slot), false);
}

// --- the material picker -----------------------------------------------------------------------

SelectComposeStuffView::SelectComposeStuffView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    m_mode = static_cast<int>(rows::num(data, "mode", 1));
    // Without a table of ids the member keeps its initial empty table, so the later id checks need
    // no special case.
    if (data.get("ids").isTable()) m_ids = data.get("ids");
    const NodeSet nodes(*this);
    // Two tabs make sense while either kind may be picked, in modes 1 and 4. In modes 2 and 3 the
    // kind is already fixed and the second tab is hidden.
    const bool both = m_mode == 1 || m_mode == kStarDownMode;
    nodes.show("btn_tab2", both);
    if (m_mode == 1 || m_mode == kMonsterMode) nodes.text("Text_tab1", functions::getString(kMonsterCaption));
    if (m_mode == kEquipMode) nodes.text("Text_tab1", functions::getString(kEquipCaption));
}

void SelectComposeStuffView::OnCreate() { showTab(1); }

Kind SelectComposeStuffView::kindOfTab(int tab) const {
    // Mode 3 has a single tab, and that first tab must list equipment instead of monsters.
    return tab == 2 || m_mode == kEquipMode ? Kind::Equip : Kind::Monster;
}

Value SelectComposeStuffView::listOf(Kind kind) const {
    const Purpose purpose = m_mode == kStarDownMode ? Purpose::StarDown : Purpose::Compose;
    auto found = compose::candidates(kind, purpose);
    // In the star-down mode the chosen ids do not narrow the list, because a pick there replaces
    // the choice instead of adding to it.
    const auto chosen = compose::idsOf(m_ids);
    if (purpose == Purpose::Compose && !chosen.empty()) {
        const Value first = compose::owned(kind, chosen.front());
        // A first choice no longer owned keeps nothing.
        const double star = first.isTable() ? compose::starOf(kind, first) : -1;
        std::erase_if(found, [&](const Value& r) { return compose::starOf(kind, r) != star; });
    }
    Value list = Value::table();
    // Each record is wrapped with its star, because the sort needs that field and the star comes
    // from the configuration row.
    for (const Value& record : found)
        list.asTable()->push(Value::record({{"data", record}, {"star", compose::starOf(kind, record)}}));
    functions::sortData(list, {{"star", false}});
    return list;
}

// Expects tab 1 or 2, as the number also indexes m_lists. A list is built on the first visit to
// its tab and reused afterwards, so switching back and forth only changes what is visible.
void SelectComposeStuffView::showTab(int tab) {
    m_tab = tab;
    const NodeSet nodes(*this);
    nodes.picture("btn_tab1", tabImage(tab == 1));
    nodes.picture("btn_tab2", tabImage(tab == 2));
    for (int t = 1; t <= 2; ++t) nodes.show("ScrollView_" + std::to_string(t), t == tab);
    auto& list = m_lists[tab - 1];
    const Kind kind = kindOfTab(tab);
    if (!list) {
        // The view owns the list and the list keeps this callback, so the callback holds the
        // object id. A shared pointer here would make the two keep each other alive.
        const ObjectId self = getObjectID();
        list = CommonScroll::create(ui<platform::ui::ScrollView>("ScrollView_" + std::to_string(tab)),
                                    std::string(kEntryLayout), [self, kind](const NodePtr& cell, const Value& e, int) {
                                        if (auto view = functions::getObjectByIDAs<SelectComposeStuffView>(self))
                                            view->fill(cell, e.get("data"), kind);
                                    });
        list->setDataList(listOf(kind), 1);
    }
}

void SelectComposeStuffView::fill(const NodePtr& item, const Value& record, Kind kind) {
    const NodeSet cell(item);
    const double star = compose::starOf(kind, record);
    cell.picture("img_frame", functions::getQualityIconByStar(star));
    cell.stars(star);
    // The fallback levels match the idle test of the candidates: 1 for a monster, 0 for equipment.
    cell.text("Text_num", Value(rows::num(record, "level", kind == Kind::Monster ? 1 : 0)).toText());
    if (kind == Kind::Monster) {
        // A monster's name and head depend on its stage as well as its base id. An evolve level of
        // 3 adds "+3" to the name; 0 adds nothing.
        const Value stage = Cache::getMonsterStageDataBy2Id(record.get("baseMonsterId"), record.get("stage"));
        const double evolve = rows::num(record, "evolveLevel");
        cell.picture("img_head", functions::getMonsterHeadIcon(stage.get("headIcon").textView()));
        cell.text("Text_name", rows::text(stage, "name") + (evolve > 0 ? "+" + Value(evolve).toText() : ""));
    } else {
        const Value row = Cache::getEquipDataById(record.get("baseEquipId"));
        cell.picture("img_head", functions::getItemIcon(row.get("icon").textView()));
        cell.text("Text_name", rows::text(row, "name"));
    }
    cell.qualityName("Text_name", star);
    showAttrs(item, record);
    // This is what keeps one record from being chosen twice: the workshop's insert calls check the
    // number of ids but not for duplicates.
    cell.enable("btn_select", !holds(m_ids, record.get("id")));
    const ObjectId self = getObjectID();
    onSelect(*this, item, [self, record, kind] {
        if (auto view = functions::getObjectByIDAs<SelectComposeStuffView>(self)) view->pick(record, kind);
    });
}

// Star-down takes one object, so its update calls replace the selection, while the compose modes
// append to it. When the workshop is no longer open, the pick is dropped and the picker just
// closes.
void SelectComposeStuffView::pick(const Value& record, Kind kind) {
    if (auto shop = workshop()) {
        const Value id = record.get("id");
        if (m_mode == kStarDownMode) {
            kind == Kind::Monster ? shop->updateMonsterId(id) : shop->updateEquipId(id);
            shop->showDeComposeInfo();
        } else {
            kind == Kind::Monster ? shop->insertMonsterId(id) : shop->insertEquipId(id);
            shop->showComposeInfo();
        }
    }
    onClose(false);
}

void SelectComposeStuffView::OnClick_ui_btn_tab1(const Args& args) {
    // In modes 2 and 3 the tabs do not react, and tapping the tab already shown does nothing.
    if (uifunctions::touchEnded(args) && (m_mode == 1 || m_mode == kStarDownMode) && m_tab != 1) showTab(1);
}

void SelectComposeStuffView::OnClick_ui_btn_tab2(const Args& args) {
    const NodeSet nodes(*this);
    const auto tab2 = nodes("btn_tab2");
    if (uifunctions::touchEnded(args) && (m_mode == 1 || m_mode == kStarDownMode) && tab2 &&
        tab2->isVisible() && m_tab != 2)
        showTab(2);
}

void SelectComposeStuffView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

// --- the contract picker -----------------------------------------------------------------------

SelectComposeCrystalView::SelectComposeCrystalView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    // Ids already chosen may repeat here, because an entry stands for one unit of a contract and
    // not for a separate record.
    m_ids = data.get("ids").isTable() ? data.get("ids") : Value::table();
    const NodeSet nodes(*this);
    nodes.picture("btn_tab1", tabImage(true));
    nodes.text("Text_tab1", functions::getString(kContractCaption));
    nodes.show("btn_tab2", false);
    nodes.show("ScrollView_2", false);
}

void SelectComposeCrystalView::OnCreate() {
    std::vector<Value> found = compose::contracts();
    const auto chosen = compose::idsOf(m_ids);
    // A cast uses units of one contract, so after the first choice only items with the same
    // baseOutfitId stay in the list.
    if (!chosen.empty()) {
        const Value first = compose::ownedItem(chosen.front());
        const Value base = first.isTable() ? first.get("baseOutfitId") : Value();
        std::erase_if(found, [&](const Value& item) { return !functions::sameId(item.get("baseOutfitId"), base); });
    }
    const ObjectId self = getObjectID();
    m_list = CommonScroll::create(ui<platform::ui::ScrollView>("ScrollView_1"),
                                  std::string(SelectComposeStuffView::kEntryLayout),
                                  [self](const NodePtr& cell, const Value& item, int) {
                                      if (auto view = functions::getObjectByIDAs<SelectComposeCrystalView>(self))
                                          view->fill(cell, item);
                                  });
    m_list->setDataList(rows::toList(found), 1);
}

void SelectComposeCrystalView::fill(const NodePtr& item, const Value& record) {
    const NodeSet cell(item);
    const Value row = Cache::getOutfitDataById(record.get("baseOutfitId"));
    cell.picture("img_frame", functions::getQualityIconByStar(row.get("star")));
    cell.stars(row.get("star"));
    cell.picture("img_head", functions::getItemIcon(row.get("icon").textView()));
    cell.text("Text_name", rows::text(row, "name"));
    cell.qualityName("Text_name", row.get("star"));
    // The cell layout is shared with the material picker, and contract items show no attributes,
    // so its three slots are hidden.
    for (int k = 1; k <= kAttrSlots; ++k) cell.show("img_attr" + std::to_string(k), false);
    const double chosen = static_cast<double>(compose::idsOf(m_ids).size());
    // Units already chosen are taken off the displayed count. With 5 owned and 2 chosen the cell
    // shows 3 and can be picked; after a third choice the button is disabled, whatever is left.
    const double remaining = rows::num(record, "count") - chosen;
    cell.text("Text_num", Value(remaining).toText());
    cell.enable("btn_select", remaining > 0 && chosen < compose::kCastUnits);
    const ObjectId self = getObjectID();
    onSelect(*this, item, [self, record] {
        if (auto view = functions::getObjectByIDAs<SelectComposeCrystalView>(self)) view->pick(record);
    });
}

void SelectComposeCrystalView::pick(const Value& item) {
    // The same id is appended again for a further unit, so the length of the list is the number of
    // units chosen.
    m_ids.asTable()->push(item.get("id"));
    if (auto shop = SelectComposeStuffView::workshop()) {
        shop->updateCrystalIds(m_ids);
        shop->showCrystalInfo();
    }
    onClose(false);
}

void SelectComposeCrystalView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

}  // namespace qorble
