/*
 * Shows the configuration rows of one bag kind at a time as a scrolling catalogue. The constructor
 * builds the tab strip and keeps the type rows in tab order; OnCreate picks the starting tab from
 * the view data. That choice and later taps both go through OnTabClick, which gathers the rows,
 * sorts them and hands them to the tab's list. The list calls back into fillEntry for its cells,
 * and a tap on a cell goes to openEntry, which picks the detail screen by type id. A type id is
 * not a tab number: tabs count from 1, ids come from the type rows.
 */
#include "app/views/bag/HandbookView.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

PLATFORM_DEFINE_METHODS(HandbookView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &HandbookView::OnClick_ui_btn_close);
}

namespace {

constexpr int kEquipType = 3, kMonsterType = 4, kChipType = 5;

// Builds a new record from the defaults, then lets the row's fields overwrite them when copyRow is
// set, so a default shows through only where the row has no such field. With a default level of 0
// and a row holding level 5, the result has level 5. A row that is not a table adds nothing.
Value withDefaults(std::initializer_list<std::pair<platform::Key, Value>> defaults,
                   const Value& row, bool copyRow) {
    Value record = Value::record(defaults);
    if (copyRow)
        if (const auto& fields = row.asTable())
            for (const auto& [key, value] : fields->entries()) record.set(key, value);
    return record;
}

// A row without a show field is listed; with one, only the value 1 lists it, so 0 or 2 hides the
// row.
bool listed(const Value& row) {
    const Value show = row.get("show");
    return show.isNil() || show.toNumber() == 1.0;
}

}  // namespace

HandbookView::HandbookView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    // Tab n belongs to m_types[n - 1]; OnCreate and OnTabClick both rely on that order.
    m_types = m_tabs.buildBagTabs(*this);
}

// Selecting lists the tab, whose cells find this view by its id: once it is owned.
void HandbookView::OnCreate() {
    const Value data = getData();
    int wanted = data.isTable() && data.asTable()->empty() ? 1 : 0;
    // Turns a type id into a tab number: with type ids 1, 3 and 4 in the strip and 3 as data, the
    // match is at i = 1 and tab 2 is wanted. Data that is no number becomes -1e300, which stands
    // for no id, so wanted stays 0 and no tab is selected.
    for (std::size_t i = 0; !wanted && i < m_types.size(); ++i)
        if (rows::num(m_types[i], "id") == data.toNumber().value_or(-1e300))
            wanted = static_cast<int>(i + 1);
    // The strip has no cells when the layout lacks its scroll view, even if m_types holds rows, so
    // the count is checked as well.
    if (wanted >= 1 && wanted <= m_tabs.count()) OnTabClick(wanted);
}

// Tapping the selected tab again does nothing, so its table is read again only after another tab
// has been chosen in between.
void HandbookView::OnTabClick(int tab) {
    if (tab == m_selected || tab < 1 || tab > static_cast<int>(m_types.size())) return;
    // The tabs' lists share one scroll view, so the old list clears its cells while m_selected
    // still names it. On the first selection m_selected is 0 and no list is found.
    if (auto it = m_lists.find(m_selected); it != m_lists.end()) it->second->clearShowItemView();
    m_selected = tab;
    m_tabs.select(tab);

    const Value& type = m_types[static_cast<std::size_t>(tab - 1)];
    const bool monsters = rows::num(type, "id") == kMonsterType;
    Value entries = Value::table();
    // The show filter looks at the configuration row, before a monster is swapped for its
    // first-stage row. The sort below runs after the swap and so uses the star and id of the rows
    // that are displayed.
    for (const Value& row : rows::rowsOf(Cache::__getBaseData__(rows::text(type, "linkConfig"))))
        if (listed(row))  // a monster takes its name and pictures from its first stage
            entries.asTable()->push(monsters ? Cache::getMonsterDataById(row.get("id")) : row);
    functions::sortData(entries, {{"star", true}, {"id", true}});

    // On a tab's first visit this puts an empty pointer in the map; list is a reference to it, so
    // the assignment below stores the new scroll for later visits.
    auto& list = m_lists[tab];
    if (!list) {
        // The callback keeps the view's id, not a pointer, and looks the view up at each call, so
        // a call after the view has gone fills nothing.
        const ObjectId self = getObjectID();
        const int typeId = static_cast<int>(rows::num(type, "id"));
        list = CommonScroll::create(
            ui<platform::ui::ScrollView>("ScrollView_list"), std::string(kEntryLayout),
            [self, typeId](const NodePtr& item, const Value& row, int) {
                if (auto view = functions::getObjectByIDAs<HandbookView>(self))
                    view->fillEntry(item, row, typeId);
            });
    }
    list->setDataList(entries, 1);
}

void HandbookView::fillEntry(const NodePtr& item, const Value& row, int typeId) {
    const NodeSet cell(item);
    const bool monsters = typeId == kMonsterType;
    cell.text("text_name", rows::text(row, "name"));
    cell.qualityName("text_name", row.get("star"));
    cell.picture("img_icon", monsters ? functions::getMonsterHeadIcon(row.get("headIcon").textView())
                                      : functions::getItemIcon(row.get("icon").textView()));
    cell.picture("btn_item", functions::getQualityIconByStar(row.get("star")));
    // The listener holds its own row value and type id and calls a static method, so handling the
    // tap needs no lookup of this view.
    addTouchEventListener(cell("btn_item"), [row, typeId](Widget&, TouchEventType type, const Args&) {
        if (type == TouchEventType::Ended) openEntry(row, typeId);
    });
}

void HandbookView::openEntry(const Value& row, int typeId) {
    auto& views = ViewManager::getInstance();
    switch (typeId) {
        case kEquipType:
            views.openView(ViewConst::EQUIPINFO_VIEW(),
                           Value::record({{"mode", 2}, {"data", placeholderEquip(row)}}));
            return;
        case kMonsterType:
            views.openView(ViewConst::MONSTERDATA_VIEW(),
                           Value::record({{"data", placeholderMonster(row)}, {"mode", 3}}));
            return;
        case kChipType:
            views.openView(ViewConst::CHIPDATA_VIEW(),
                           Value::record({{"chipdata", placeholderChip(row)}}));
            return;
        default:
            views.openView(ViewConst::ITEMINFO_VIEW(), row);
    }
}

Value HandbookView::placeholderEquip(const Value& row) {
    return withDefaults({{"monsterId", 0},
                         {"level", 0},
                         {"baseEquipId", row.get("id")},
                         {"refineLevel", 0},
                         {"sumUpCoin", 0},
                         {"roleid", 0}},
                        row, true);
}

Value HandbookView::placeholderMonster(const Value& row) {
    return withDefaults({{"evolveLevel", 0},
                         {"anger", 0},
                         {"bigSkill", 0},
                         {"skill", 0},
                         {"stage", 1},
                         {"exp", 0},
                         {"roleid", 0},
                         {"baseMonsterId", row.get("id")},
                         {"level", 0},
                         {"index", 0},
                         {"state", 0},
                         {"reincarnationNum", 0}},
                        row, true);
}

// Unlike the equipment and monster records, this one does not copy the row. For a row with id
// 5001, baseChipId is 5001 and id stays 0, and the row's other fields are absent.
Value HandbookView::placeholderChip(const Value& row) {
    return withDefaults({{"level", 0},
                         {"inBag", false},
                         {"roleid", 0},
                         {"index", 0},
                         {"monsterId", 0},
                         {"baseChipId", row.get("id")},
                         {"exp", 0},
                         {"id", 0}},
                        row, false);
}

void HandbookView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

}  // namespace qorble
