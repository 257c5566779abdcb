/*
 * Shows the player's owned records in one scroll list per tab and turns taps on a cell into
 * service requests or other screens. Selecting a tab, an item change or becoming active leads to
 * ShowItemList, which takes sorted records from GetDataList and hands them to the tab's
 * CommonScroll; that calls back into the fill routine of the tab's type. The position in m_types
 * ties the tab number to its type id, and m_selected must be set before anything that asks
 * selectedType. The new marks live on the records, while m_listed remembers which types this
 * screen has already gone through.
 */
#include "app/views/bag/BagView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/BagService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/bag/ItemUse.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/LayoutLoader.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

// OnCreate hands "onItemChange" and "onRedBag" to listenGlobalEvent by name, so these strings and
// the ones there have to change together.
PLATFORM_DEFINE_METHODS(BagView, (BaseUI)) {
    t.add("OnClick_ui_btn_book", &BagView::OnClick_ui_btn_book);
    t.add("OnClick_ui_btn_close", &BagView::OnClick_ui_btn_close);
    t.add("onItemChange", &BagView::onItemChange);
    t.add("onRedBag", &BagView::onRedBag);
}

namespace {

constexpr const char* kNew = "isNewAdd";
constexpr double kFruitSellType = 7;
constexpr int kAttrSlots = 3;
constexpr float kAttrGap = 5;

// Items and fruits both take the default layout, which is why showGoodsHead can prepare the cells
// of both.
const char* layoutOf(int typeId) {
    switch (typeId) {
        case BagView::kEquips: return "EquipItemLayer.csb";
        case BagView::kMonsters: return "MonsterItemLayer.csb";
        case BagView::kChips: return "ChipItemLayer.csb";
        default: return "ItemItemLayer.csb";
    }
}

// A null result means the type has no owned-object map; GetDataList then returns an empty table.
const char* mapOf(int typeId) {
    switch (typeId) {
        case BagView::kItems: return "RoleOutfit";
        case BagView::kEquips: return "RoleEquip";
        case BagView::kMonsters: return "RoleMonster";
        case BagView::kChips: return "RoleChip";
        case BagView::kFruits: return "RoleFruitMaterial";
        default: return nullptr;
    }
}

void open(const ViewEntryPtr& entry, const Value& data = {}) {
    ViewManager::getInstance().openView(entry, data);
}

// Turns a condition into a sort key: keys sort descending, so 1 puts a record ahead of those with
// 0.
double flag(bool on) { return on ? 1 : 0; }

// Slot type -> the equipment fields its entry shows.
std::vector<const char*> equipFields(double slotType) {
    switch (static_cast<int>(slotType)) {
        case 1:
        case 4: return {"att", "hp", "critHarm"};
        case 2: return {"att", "hitting"};
        case 3: return {"hp", "hard"};
        case 5: return {"hp", "dodge"};
        case 6: return {"att", "crit"};
        default: return {};
    }
}

struct Attr {
    std::string image;
    std::string value;
};

// Slot k shows the k-th attribute; the value stands 5 to the right of its name image.
void SetAttrShow(const NodeSet& cell, const std::vector<Attr>& attrs) {
    // Slots past the end of attrs are hidden, so an empty list clears all three. With two
    // attributes, slots 1 and 2 are filled and slot 3 is hidden.
    for (int k = 1; k <= kAttrSlots; ++k) {
        const std::string slot = "img_attr" + std::to_string(k);
        const bool filled = k <= static_cast<int>(attrs.size());
        cell.show(slot, filled);
        if (!filled) continue;
        const Attr& attr = attrs[static_cast<std::size_t>(k - 1)];
        cell.picture(slot, attr.image);
        const std::string value = "Text_attr" + std::to_string(k);
        cell.text(value, attr.value);
        // The picture has to be set before this, because the value's position is taken from the
        // width of the image node.
        if (auto image = cell(slot), text = cell(value); image && text)
            text->setPositionX(image->getContentSize().width + kAttrGap);
    }
}

std::vector<Attr> fieldAttrs(const Value& record, const std::vector<const char*>& fields) {
    std::vector<Attr> attrs;
    // A field the record lacks is shown as 0, and a name without an image in PARAM_NAME gives an
    // empty path, so the list has one entry per field.
    for (const char* field : fields)
        attrs.push_back({std::string(ImageConst::get("PARAM_NAME", field).value_or("")),
                         (record.get(field).isNil() ? Value(0) : record.get(field)).toText()});
    return attrs;
}

// The frame, icon, stars and coloured name every entry shows; false without a row.
bool showCommon(const NodeSet& cell, const Value& row, const Value& star, const std::string& name,
                const std::string& icon) {
    // Icon and name are switched on or off outright, so the result does not depend on what the
    // cell showed before.
    for (const char* node : {"img_icon", "Text_name"}) cell.show(node, row.isTable());
    if (!row.isTable()) {
        cell.stars(0);
        cell.picture("btn_frame", functions::getQualityIconByStar(1));
        return false;
    }
    cell.picture("btn_frame", functions::getQualityIconByStar(star));
    cell.picture("img_icon", icon);
    cell.stars(star);
    cell.text("Text_name", name);
    cell.qualityName("Text_name", star);
    return true;
}

// Items and fruits: their buttons wait for the row's kind.
bool showGoodsHead(const NodeSet& cell, const Value& row) {
    for (const char* node : {"btn_use", "btn_useTen", "btn_get", "btn_sell"}) cell.show(node, false);
    return showCommon(cell, row, row.get("star"), rows::text(row, "name"),
                      functions::getItemIcon(row.get("icon").textView()));
}

void showNewMark(const NodeSet& cell, const Value& record, const char* layout) {
    const NodePtr mark = cell("Node_new");
    if (!mark) return;
    // Stops the looping animation an earlier fill may have started on this node; without it a
    // refill would stack a second loop, and a mark that is no longer new would keep animating
    // while hidden.
    mark->stopAllActions();
    // Only 1 counts here. GetDataList has already turned a 2 into 1 by the time a cell is filled.
    const bool isNew = rows::num(record, kNew) == 1;
    mark->setVisible(isNew);
    if (!isNew) return;
    auto timeline = platform::ui::LayoutLoader::createTimeline(layout);
    mark->runAction(timeline);
    timeline->play("wupingkuang", true);
}

std::string plusLevel(const std::string& name, const Value& level) {
    // A level of 0, or one that does not read as a number, leaves the name bare: "Ring" with level
    // 3 becomes "Ring+3", with level 0 it stays "Ring".
    const double n = level.toNumber().value_or(0);
    return n > 0 ? name + "+" + level.toText() : name;
}

}  // namespace

BagView::BagView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    // The tabs are built here and their rows kept, so OnCreate can already test whether there is a
    // tab to select. Tab k belongs to m_types[k - 1].
    m_types = m_tabs.buildBagTabs(*this);
}

void BagView::OnCreate() {
    if (!m_types.empty()) {
        // Set before ShowItemList, which finds its type through m_selected and would do nothing
        // while it is 0.
        m_selected = 1;
        m_tabs.select(1);
        ShowItemList();
        RedCache::getInstance().setBagValueByType(selectedType(), 0);
    }
    // The red-bag listener is only registered below, so the badges are drawn once by hand here.
    UpdateRedShow();
    listenGlobalEvent("global_red_bag", "onRedBag");
    listenGlobalEvent("global_event_item_change", "onItemChange");
}

int BagView::selectedType() const {
    // Returns 0 for "no tab", which ShowItemList and UpdateRedShow test for before they touch a
    // list or a badge value.
    if (m_selected < 1 || m_selected > static_cast<int>(m_types.size())) return 0;
    return static_cast<int>(rows::num(m_types[static_cast<std::size_t>(m_selected - 1)], "id"));
}

void BagView::OnTabClick(int tab) {
    // A tap on the tab already shown is dropped, so it neither rebuilds the list nor resets the
    // badges.
    if (tab == m_selected || tab < 1 || tab > static_cast<int>(m_types.size())) return;
    // The outgoing tab's cells are cleared while m_selected still names it, since all tabs draw on
    // the same scroll area. Looking it up with find avoids adding an empty entry to m_lists.
    if (auto it = m_lists.find(m_selected); it != m_lists.end() && it->second)
        it->second->clearShowItemView();
    m_selected = tab;
    m_tabs.select(tab);
    refreshDataShow();
    RedCache::getInstance().setBagValueByType(selectedType(), 0);
    UpdateRedShow();
}

void BagView::refreshDataShow() {
    // While the page is hidden the change is simply skipped; active() lists again without this
    // check and so catches up.
    if (isVisible()) ShowItemList();
}

void BagView::active() {
    BaseUI::active();
    ShowItemList();
}

void BagView::onItemChange(const Args&) { refreshDataShow(); }

void BagView::onRedBag(const Args&) { UpdateRedShow(); }

// Each type keeps its configuration id under a different field of the record. An unknown type
// gives nil, which the fill routines treat as an unknown row.
Value BagView::rowOf(int typeId, const Value& record) {
    switch (typeId) {
        case kItems: return Cache::getOutfitDataById(record.get("baseOutfitId"));
        case kEquips: return Cache::getEquipDataById(record.get("baseEquipId"));
        case kMonsters: return Cache::getMonsterDataById(record.get("baseMonsterId"));
        case kChips: return Cache::getChipDataById(record.get("baseChipId"));
        case kFruits: return Cache::getFruitMaterialDataById(record.get("baseConfigId"));
        default: return Value();
    }
}

// Keys are read once per record and sorted natively: a tab of thousands lists within a frame.
Value BagView::GetDataList(int typeId) {
    Value entries = Value::table();
    const char* map = mapOf(typeId);
    if (!map) return entries;
    // Read before the type goes into m_listed at the end of the pass. It must stay the same for
    // the whole loop, or records after the first would be judged as if the tab had been listed
    // already.
    const bool listedBefore = m_listed.count(typeId) > 0;
    const bool tutorial = !PlayerGuide::getInstance().isGuideOver();
    const char* baseField = typeId == kItems     ? "baseOutfitId"
                            : typeId == kEquips   ? "baseEquipId"
                            : typeId == kMonsters ? "baseMonsterId"
                            : typeId == kChips    ? "baseChipId"
                                                  : "baseConfigId";
    struct Row {
        double star = 0, slot = 0;
    };
    // Records with the same base id share one row lookup, and only the two numbers that sorting
    // needs are kept.
    std::unordered_map<double, Row> rowsByBase;  // few kinds, many records
    struct Sorted {
        std::array<double, 5> keys{};
        Value record;
    };
    std::vector<Sorted> sorted;
    for (const Value& record : rows::rowsOf(Cache::getRoleMap(map))) {
        // Monsters at index 7 or above are left out of the list, and therefore out of the count as
        // well.
        if (typeId == kMonsters && rows::num(record, "index") >= 7) continue;  // partner slots
        if (typeId == kChips && !record.get("inBag").truthy()) continue;
        const double base = rows::num(record, baseField);
        auto known = rowsByBase.find(base);
        if (known == rowsByBase.end()) {
            const Value row = rowOf(typeId, record);
            known = rowsByBase.emplace(base, Row{rows::num(row, "star"), rows::num(row, "type")}).first;
        }
        const double mark = rows::num(record, kNew);
        // A 2 becomes 1 and stays new for this screen. A 1 met on the type's first listing comes
        // from an earlier screen and is removed; on later listings it is kept. The else matters:
        // as two separate ifs reading the field afresh, a mark just set to 1 would be removed in
        // the same pass.
        if (mark == 2)
            record.set(kNew, 1);
        else if (mark == 1 && !listedBefore)
            record.set(kNew, Value());
        // Reads the field again because mark still holds the value from before the change above.
        const double isNew = flag(rows::num(record, kNew) == 1);
        const Row& row = known->second;
        Sorted entry{{}, record};
        // The keys compare from left to right, and a later one only decides when all earlier ones
        // are equal. A new piece of equipment with 3 stars thus stands before an old worn one with
        // 5, and among old ones a worn piece with 3 stars stands before an unworn one with 5.
        switch (typeId) {
            case kItems:
                // Until the guide is over, the item with base id 1033 leads the list, ahead even
                // of new items.
                entry.keys = {flag(tutorial && base == kGuideItem), isNew, row.star, base, 0};
                break;
            case kEquips:
                entry.keys = {isNew, flag(rows::num(record, "monsterId") > 0), row.star, row.slot, base};
                break;
            case kMonsters:
                entry.keys = {isNew, flag(rows::num(record, "index") > 0), row.star, base, 0};
                break;
            case kChips:
                // The monster id itself is the key here, not a flag, so chips on the same monster
                // stand together and chips with id 0 come after them.
                entry.keys = {isNew, rows::num(record, "monsterId"), row.star, base, 0};
                break;
            default:
                entry.keys = {isNew, row.star, base, 0, 0};
        }
        // NaN compares false both ways, which would break the strict ordering std::sort requires
        // and make the sort undefined.
        for (double& key : entry.keys)
            if (std::isnan(key)) key = 0;
        sorted.push_back(std::move(entry));
    }
    // Marked only after the loop, so every record of this first pass had its old mark judged
    // alike. Later refreshes by this screen then leave a 1 in place.
    m_listed.insert(typeId);
    // Every key descending.
    std::sort(sorted.begin(), sorted.end(),
              [](const Sorted& a, const Sorted& b) { return a.keys > b.keys; });
    auto& list = *entries.asTable();
    for (Sorted& entry : sorted) list.push(std::move(entry.record));
    return entries;
}

void BagView::ShowItemList() {
    const int typeId = selectedType();
    if (!typeId) return;
    // Creates an empty entry on a tab's first visit; the reference stays valid because map entries
    // do not move.
    auto& list = m_lists[m_selected];
    const bool first = !list;
    if (first) {
        // The callback holds the object id and not this, and looks the view up on each call, so a
        // cell filled after the view is gone does nothing. The type can be captured for good
        // because each tab has its own list.
        const ObjectId self = getObjectID();
        list = CommonScroll::create(
            ui<platform::ui::ScrollView>(kList), std::string(layoutOf(typeId)),
            [self, typeId](const NodePtr& cell, const Value& entry, int) {
                auto view = functions::getObjectByIDAs<BagView>(self);
                if (!view) return;
                switch (typeId) {
                    case kItems: view->fillItem(cell, entry); break;
                    case kEquips: view->fillEquip(cell, entry); break;
                    case kMonsters: view->fillMonster(cell, entry); break;
                    case kChips: view->fillChip(cell, entry); break;
                    case kFruits: view->fillFruit(cell, entry); break;
                    default: break;
                }
            });
    }
    const Value entries = GetDataList(typeId);
    if (first)
        list->setDataList(entries, 1);
    else
        list->setDataList(entries);  // a refresh keeps the scroll position
    // Counts the listed records, not the pieces in them: one record with a count of 50 adds 1.
    NodeSet(*this).text("Text_count", std::to_string(entries.asTable()->size()));
}

void BagView::UpdateRedShow() {
    auto& red = RedCache::getInstance();
    // The open tab is being looked at, so its value is cleared before the badges are drawn. The
    // reset can bring this method in again through onRedBag, and it is the test for a value above
    // 0 that ends the chain.
    if (const int typeId = selectedType(); typeId && red.getBagValueByType(typeId) > 0)
        red.setBagValueByType(typeId, 0);  // announces again; the second pass finds 0
    for (std::size_t i = 0; i < m_types.size(); ++i)
        m_tabs.setBadge(static_cast<int>(i + 1), red.getBagValueByType(m_types[i].get("id")));
}

// The fill routines return at once when this gives false, so whatever must be hidden for an
// unknown row has to be hidden before the call.
bool BagView::showKnown(const NodePtr& item, bool known, std::initializer_list<const char*> nodes,
                        bool attrs) {
    const NodeSet cell(item);
    for (const char* node : nodes) cell.show(node, known);
    if (!known) {
        if (attrs) SetAttrShow(cell, {});
        // With no row there is nothing to open, so the frame gets an empty action.
        onCell(item, "btn_frame", [] {});
    }
    return known;
}

// Runs the action only when the touch ends, not when it begins or moves. The listener owns the
// action, so actions must capture their values by copy: they run long after the fill routine has
// returned.
void BagView::onCell(const NodePtr& cell, const char* name, std::function<void()> action) {
    addTouchEventListener(NodeSet(cell)(name),
                          [action = std::move(action)](Widget&, TouchEventType type, const Args&) {
                              if (type == TouchEventType::Ended) action();
                          });
}

// Screens are held as functions and called on a tap, so setting up the two static tables below
// does not itself ask ViewConst for any entry.
struct BagView::Growth {
    std::array<std::pair<const char*, ViewEntryPtr (*)()>, 2> screens;
    const char* inUseMark;
    ViewEntryPtr (*refund)();
};

const BagView::Growth BagView::kEquipGrowth{
    {{{"btn_strengthen", &ViewConst::EQUIPSTRENGTHEN_VIEW}, {"btn_refine", &ViewConst::EQUIPREFINE_VIEW}}},
    "img_worn",
    &ViewConst::EQUIPRETURN_VIEW};
const BagView::Growth BagView::kMonsterGrowth{
    {{{"btn_upgrade", &ViewConst::MONSTERUPGRADE_VIEW}, {"btn_evolve", &ViewConst::MONSTEREVOLUTION_VIEW}}},
    "img_team",
    &ViewConst::MONSTERRETURN_VIEW};

// Has to run before the early return for unknown rows and before showGrowth, which switches nodes
// on for its own case but does not hide those of the other.
void BagView::hideGrowth(const NodePtr& item, const Growth& growth) {
    const NodeSet cell(item);
    for (const auto& [button, view] : growth.screens) cell.show(button, false);
    cell.show("btn_return", false);
    cell.show(growth.inUseMark, false);
}

void BagView::showGrowth(const NodePtr& item, const Value& record, const Value& row, const Growth& growth,
                         bool inUse, bool grown) {
    const NodeSet cell(item);
    if (inUse) {
        // A piece in use with 3 stars shows only its mark; from 4 stars on it shows both growth
        // buttons too.
        for (const auto& [button, view] : growth.screens) cell.show(button, rows::num(row, "star") > 3);
        cell.show(growth.inUseMark, true);
    } else {
        cell.show("btn_return", grown);
    }
    // Both buttons get their action even when they stay hidden; visibility alone decides whether
    // they can be used. The view function is copied under a new name because C++17 does not allow
    // a structured binding to be captured directly.
    for (const auto& [button, view] : growth.screens)
        onCell(item, button, [record, entry = view] { open(entry(), record); });
    onCell(item, "btn_return", [record, entry = growth.refund] { open(entry(), record); });
}

// --- the fill routines -------------------------------------------------------------------------

void BagView::fillItem(const NodePtr& item, const Value& entry) {
    const NodeSet cell(item);
    const Value record = entry, row = rowOf(kItems, record);
    showNewMark(cell, record, layoutOf(kItems));
    // showGoodsHead runs first, as an argument, so all four buttons are already hidden if the row
    // is unknown and the routine ends here.
    if (!showKnown(item, showGoodsHead(cell, row), {"Text_count", "Text_intro"}, false)) return;
    const double count = rows::num(record, "count");
    const Value baseId = record.get("baseOutfitId");
    const std::int64_t kind = ItemUse::kindOf(row);
    cell.text("Text_count", Value(count).toText());
    cell.text("Text_intro", kind == ItemUse::kFragment ? ItemUse::fragmentIntro(row, count)
                                                       : rows::text(row, "intro"));

    const ItemUse::Fragment fragment = ItemUse::fragmentOf(row);
    onCell(item, "btn_frame", [row, kind, fragment] {
        // A fragment that names a product opens the details of that product; other items, and
        // fragments without one, open their own.
        if (kind == ItemUse::kFragment && !fragment.productType.isNil()) {
            functions::showItemInfo(Cache::getDataByTypeAndId(fragment.productType, fragment.productId),
                                    fragment.productType);
            return;
        }
        open(ViewConst::ITEMINFO_VIEW(), row);
    });

    if (kind == ItemUse::kFixedItems || kind == ItemUse::kRandomRule) {
        cell.show("btn_use", true);
        // The second button needs more than one piece. With 3 owned it uses 3, with 25 it uses 10.
        cell.show("btn_useTen", count > 1);
        onCell(item, "btn_use", [baseId] { BagService::useItem(baseId, 1); });
        onCell(item, "btn_useTen", [baseId, count] {
            BagService::useItem(baseId, std::min<double>(kUseTenMax, count));
        });
        return;
    }
    // The remaining kinds share a single button, labelled by the row, and its action is chosen by
    // kind on the tap.
    cell.show("btn_get", true);
    cell.text("btn_get", rows::text(row, "buttonName"));
    // The count is the one from the time of the fill. It is brought up to date when an item change
    // relists the tab and fills the cells again.
    onCell(item, "btn_get", [row, kind, fragment, baseId, count] {
        if (kind == ItemUse::kRedPacket) {
            open(ViewConst::SENDREDBAG_VIEW(), baseId);
        } else if (kind == ItemUse::kFragment) {
            // Without a positive compound count there is nothing to send: the detail explains.
            if (fragment.need > 0 && count >= static_cast<double>(fragment.need))
                BagService::useItem(baseId, static_cast<double>(fragment.need));
            else
                open(ViewConst::ITEMINFO_VIEW(), row);
        } else {
            PlayerGuide::getInstance().startGuideByGoto(row.get("useGotoId"));
        }
    });
}

void BagView::fillEquip(const NodePtr& item, const Value& entry) {
    const NodeSet cell(item);
    const Value record = entry, row = rowOf(kEquips, record);
    showNewMark(cell, record, layoutOf(kEquips));
    // Hides the growth nodes before the row is known, so an unknown piece shows none of them.
    hideGrowth(item, kEquipGrowth);
    const bool known = showCommon(cell, row, row.get("star"),
                                  plusLevel(rows::text(row, "name"), record.get("refineLevel")),
                                  functions::getItemIcon(row.get("icon").textView()));
    if (!showKnown(item, known, {"Text_level"}, true)) return;
    cell.text("Text_level", Value(rows::num(record, "level")).toText());
    // The row's slot type chooses which attributes appear, but their values come from the owned
    // record.
    SetAttrShow(cell, fieldAttrs(record, equipFields(rows::num(row, "type"))));
    onCell(item, "btn_frame", [record] {
        open(ViewConst::EQUIPINFO_VIEW(), Value::record({{"mode", 2}, {"data", record}}));
    });
    // Worn means a monster id above 0. For an unworn piece, one level or one refinement is enough
    // to show the refund button.
    showGrowth(item, record, row, kEquipGrowth, rows::num(record, "monsterId") > 0,
               rows::num(record, "level") > 0 || rows::num(record, "refineLevel") > 0);
}

void BagView::fillMonster(const NodePtr& item, const Value& entry) {
    const NodeSet cell(item);
    const Value record = entry, row = rowOf(kMonsters, record);
    // Name and head icon depend on the stage the monster has reached, while the stars come from
    // its base row.
    const Value stage = Cache::getMonsterStageDataBy2Id(record.get("baseMonsterId"), record.get("stage"));
    showNewMark(cell, record, layoutOf(kMonsters));
    hideGrowth(item, kMonsterGrowth);
    // A missing stage row is passed on as a missing row, so the cell falls back to the unknown
    // look instead of a nameless monster.
    const bool known = showCommon(cell, stage.isTable() ? row : Value(), row.get("star"),
                                  plusLevel(rows::text(stage, "name"), record.get("evolveLevel")),
                                  functions::getMonsterHeadIcon(stage.get("headIcon").textView()));
    if (!showKnown(item, known, {"Text_level"}, true)) return;
    cell.text("Text_level", Value(rows::num(record, "level", 1)).toText());
    SetAttrShow(cell, fieldAttrs(record, {"att", "hp"}));
    onCell(item, "btn_frame", [record] {
        open(ViewConst::MONSTERDATA_VIEW(), Value::record({{"data", record}, {"mode", 3}}));
    });
    // Levels start at 1 here, not at 0 as for equipment, so a monster without a level counts as
    // level 1 and not grown. Level 2, or any evolve level above 0, makes it refundable.
    showGrowth(item, record, row, kMonsterGrowth, rows::num(record, "state") > 0,
               rows::num(record, "level", 1) > 1 || rows::num(record, "evolveLevel") > 0);
}

void BagView::fillChip(const NodePtr& item, const Value& entry) {
    const NodeSet cell(item);
    const Value record = entry, row = rowOf(kChips, record);
    showNewMark(cell, record, layoutOf(kChips));
    // Both nodes are hidden before the unknown-row return and shown again below only for a chip
    // that sits on a monster.
    cell.show("btn_strengthen", false);
    cell.show("img_worn", false);
    const bool known = showCommon(cell, row, row.get("star"), rows::text(row, "name"),
                                  functions::getItemIcon(row.get("icon").textView()));
    if (!showKnown(item, known, {"Text_level"}, true)) return;
    const double level = rows::num(record, "level");
    cell.text("Text_level", Value(level).toText());
    // A chip has one attribute, its value worked out from level and row, so slots 2 and 3 are
    // hidden.
    SetAttrShow(cell, {{SysData::getAttriIconByType(row.get("attributeType")).value_or(""),
                        Value(SysData::getChipParam(level, row)).toText()}});
    onCell(item, "btn_frame", [record] {
        open(ViewConst::CHIPDATA_VIEW(), Value::record({{"chipdata", record}}));
    });
    // Unlike showGrowth, this asks for no minimum of stars, and a chip off a monster gets no
    // refund button.
    if (rows::num(record, "monsterId") > 0) {
        cell.show("btn_strengthen", true);
        cell.show("img_worn", true);
    }
    onCell(item, "btn_strengthen", [record] { open(ViewConst::CHIPSTRENGTHEN_VIEW(), record); });
}

void BagView::fillFruit(const NodePtr& item, const Value& entry) {
    const NodeSet cell(item);
    const Value record = entry, row = rowOf(kFruits, record);
    showNewMark(cell, record, layoutOf(kFruits));
    if (!showKnown(item, showGoodsHead(cell, row), {"Text_count", "Text_intro"}, false)) return;
    const double count = rows::num(record, "count");
    const Value baseId = record.get("baseConfigId");
    cell.text("Text_count", Value(count).toText());
    cell.text("Text_intro", rows::text(row, "name"));
    cell.show("btn_sell", true);
    onCell(item, "btn_frame", [row] { open(ViewConst::ITEMINFO_VIEW(), row); });
    // Nothing is sent on the tap itself: the count dialog receives this function and passes the
    // chosen amount as its first argument. For id 12 and amount 5 the request reads "7&12&5",
    // where the 7 matches kFruitSellType and has to change with it.
    onCell(item, "btn_sell", [baseId] {
        const Value sell = Value(platform::Function([baseId](const Args& args) {
            const Value amount = args.empty() ? Value() : args[0];
            BagService::sellItem("7&" + baseId.toText() + "&" + amount.toText());
            return Value();
        }));
        uifunctions::showInputCountView(kFruitSellType, baseId, sell);
    });
}

void BagView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Gains are shown only for a use-items answer whose flag is exactly 1; a flag that is no
    // number fails the comparison as well. The list itself is not touched here but waits for the
    // item-change event.
    if (msgId.asInt() == MsgID::BAG_USEITEMS && msgFlag.toNumber() == 1.0)
        uifunctions::showGetItems(msgData.get("resultList"));
}

void BagView::OnClick_ui_btn_book(const Args& args) {
    // Passes on the type id of the open tab, not the tab number; with no tab selected that is 0.
    if (uifunctions::touchEnded(args)) open(ViewConst::HANDBOOK_VIEW(), Value(selectedType()));
}

void BagView::OnClick_ui_btn_close(const Args& args) {
    // Leaves the bag by opening the main view, not by closing this one directly.
    if (uifunctions::touchEnded(args)) open(ViewConst::MAIN_VIEW());
}

}  // namespace qorble
