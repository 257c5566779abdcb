/*
 * Joins a reward table with the counts and states of the opening reply into rows owned by the
 * page, and keeps the scroll list in step with them. The constructor builds the rows, OnCreate
 * makes the list, and show() sorts the rows and hands them over; the list then calls fillRow for
 * its cells. A click on a cell's button goes out through the claim function in m_kind. The
 * matching reply changes the row in m_rows and runs show() again, so m_rows is the one source for
 * what is displayed.
 */
#include "app/views/discount/RewardListPage.h"

#include <algorithm>

#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/email/EmailView.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

namespace {

constexpr int kClaimedText = 5000010;
constexpr int kClaimText = 5000011;

int stateOf(const Value& row) { return static_cast<int>(rows::num(row, "state")); }

// Maps the server's state to its place in the list: 1 comes first, then 0, then 2, and unknown
// states go last.
int groupOf(const Value& row) {
    switch (stateOf(row)) {
        case 1: return 1;
        case 0: return 2;
        case 2: return 3;
        default: return 4;
    }
}

}  // namespace

// With id 1 in state 2, id 2 in state 0 and id 3 in state 1, the groups are 3, 2 and 1, so the
// list shows 3, 2, 1.
bool RewardListPage::shownBefore(const Value& a, const Value& b) {
    // The group first, then the id: the same order as 100/200/300 + id, for any id.
    const int ga = groupOf(a), gb = groupOf(b);
    if (ga != gb) return ga < gb;
    return rows::num(a, "id") < rows::num(b, "id");
}

RewardListPage::RewardListPage(const CreateKey& key, ViewEntryPtr entry, Value data, Kind kind)
    : DiscountBase(key, std::move(entry), std::move(data)), m_kind(std::move(kind)) {
    // Rows of their own: the table's rows stay as loaded.
    for (const Value& config : rows::rowsOf(m_kind.table)) {
        // The id is the key for merging, sorting and claiming, so a row without a numeric one is
        // left out.
        if (!rows::optNum(config, "id")) continue;
        m_rows.push_back(Value::record({{"id", config.get("id")},
                                        {"subtitle", config.get("subtitle")},
                                        {"award", config.get("award")},
                                        {"times", config.get("times")},
                                        {"count", 0},
                                        {"state", 0}}));
    }
    const Value reply = getData();
    const Value ids = reply.get("idList"), counts = reply.get("countList"), states = reply.get("stateList");
    // The three lists run in parallel and count from 1: entry i of each belongs to the same
    // reward. Rows the reply does not name keep count 0 and state 0, and ids unknown to the table
    // are ignored.
    for (std::size_t i = 1; i <= ids.length(); ++i) {
        const auto id = ids.get(static_cast<double>(i)).toNumber();
        for (const Value& row : m_rows) {
            if (!id || rows::num(row, "id") != *id) continue;
            // The set goes through a const reference because a Value refers to its record; the row
            // held in m_rows changes.
            row.set("count", counts.get(static_cast<double>(i)).toNumber().value_or(0));
            row.set("state", states.get(static_cast<double>(i)).toNumber().value_or(0));
        }
    }
}

RewardListPage::~RewardListPage() = default;

// The list's fill reaches the page through its id, which resolves only once the page is owned.
void RewardListPage::OnCreate() {
    const ObjectId self = getObjectID();
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list"))
        m_list = CommonScroll::create(scroll, m_kind.rowLayout,
                                      [self](const NodePtr& cell, const Value& row, int) {
                                          if (auto page = functions::getObjectByIDAs<RewardListPage>(self))
                                              page->fillRow(cell, row);
                                      });
    show();
}

// Sorts m_rows itself, so shownRows() has the displayed order too. The list data is a table with
// keys from 1, hence i + 1. Without a scroll view only the sorting takes effect.
void RewardListPage::show() {
    std::stable_sort(m_rows.begin(), m_rows.end(), shownBefore);
    Value list = Value::table();
    for (std::size_t i = 0; i < m_rows.size(); ++i) list.set(static_cast<double>(i + 1), m_rows[i]);
    if (m_list) m_list->setDataList(list);
}

void RewardListPage::fillRow(const NodePtr& cell, const Value& row) {
    const NodeSet nodes(cell);
    nodes.text("Text_subtitle", rows::text(row, "subtitle"));
    EmailView::fillSlots(*cell, row.get("award"), true, this,
                         [](const Value& type, const Value& config) { functions::showItemInfo(config, type); });
    const double times = rows::num(row, "times");
    // Shows what is left over the total: times 5 and count 2 give "3/5".
    nodes.text("Text_times", Value(times - rows::num(row, "count")).toText() + "/" + Value(times).toText());
    const bool claimable = stateOf(row) == 1;
    if (auto button = nodes.as<platform::ui::Widget>("btn_get")) {
        button->setEnabled(claimable);
        button->setBright(claimable);
    }
    uifunctions::setLabel(nodes("btn_get"), functions::getString(stateOf(row) == 2 ? kClaimedText : kClaimText));
    // The record is set on each fill, and the click handler takes the id from the record passed to
    // it instead of capturing a row.
    CellRecord::set(cell, row);
    CellRecord::wire(*this, cell, "btn_get", [this](const Value& shown) {
        if (m_kind.claim) m_kind.claim(shown.get("id"));
    });
}

void RewardListPage::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    DiscountBase::OnNetMessage(msgId, msgFlag, msgData);
    // Each kind of page has its own claim message, so a reply to another kind's claim, or a failed
    // one, changes nothing here.
    if (msgId.asInt() != m_kind.claimMessage || msgFlag.toNumber() != 1.0) return;
    const auto id = msgData.get("configId").toNumber();
    for (const Value& row : m_rows) {
        if (!id || rows::num(row, "id") != *id) continue;
        row.set("state", msgData.get("state").toNumber().value_or(0));
        row.set("count", msgData.get("count").toNumber().value_or(0));
    }
    // Sorting again moves a row that went from state 1 to 2 out of the first group into the third.
    show();
    uifunctions::showGetItems(msgData.get("baseGoods"));
}

PLATFORM_DEFINE_METHODS(RewardListPage, (DiscountBase)) {}

}  // namespace qorble
