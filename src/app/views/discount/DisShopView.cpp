/*
 * Lists the shop's offers and keeps the server's count for each by offer id. The constructor reads
 * the counts before the list is built, because fillRow looks them up for each row. A buy click
 * only sends the request; the successful reply updates the count, refreshes the list and shows the
 * goods received.
 */
#include "app/views/discount/DisShopView.h"

#include <string>
#include <vector>

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/DisShopService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/RichText.h"
#include "app/views/common/UIFunction.h"
#include "app/views/email/EmailView.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

namespace {

constexpr int kCountText = 5000040;
constexpr const char* kCountColour = "0,255,0";

// Sorting makes the page order independent of the order in which the rows leave the table.
std::vector<Value> rowsById(const Value& table) {
    std::vector<Value> list = rows::rowsOf(table);
    rows::sortByField(list, "id");
    return list;
}

}  // namespace

DisShopView::DisShopView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : DiscountBase(key, std::move(entry), std::move(data)) {
    // Keys that don't read as numbers are skipped, and a count that doesn't is stored as 0: an
    // entry "3" with 2 becomes offer 3 with count 2.
    if (const auto& limits = getData().get("roleTimesLimit").asTable())
        for (const auto& [offer, count] : limits->entries())
            if (auto id = offer.toValue().toNumber()) m_counts[*id] = count.toNumber().value_or(0);
}

DisShopView::~DisShopView() = default;

// The list's fill reaches the page through its id, which resolves only once the page is owned.
void DisShopView::OnCreate() {
    Value list = Value::table();
    int index = 0;
    // The index grows before it is used, so the list's keys run 1, 2, 3 without gaps.
    for (const Value& offer : rowsById(Cache::GetDiscountShopConfig())) list.set(++index, offer);
    const ObjectId self = getObjectID();
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [self](const NodePtr& cell, const Value& offer, int) {
                                          if (auto view = functions::getObjectByIDAs<DisShopView>(self))
                                              view->fillRow(cell, offer);
                                      });
        m_list->setDataList(list, 1);
    }
}

double DisShopView::countOf(double offerId) const {
    // A find, unlike the map's index operator, adds no entry for an unknown offer.
    auto it = m_counts.find(offerId);
    return it == m_counts.end() ? 0 : it->second;
}

void DisShopView::fillRow(const NodePtr& cell, const Value& offer) {
    const NodeSet nodes(cell);
    // The slot handler receives the type first, while showItemInfo takes the row first, hence the
    // swap.
    EmailView::fillSlots(*cell, offer.get("goods"), true, this,
                         [](const Value& type, const Value& row) { functions::showItemInfo(row, type); });
    // The rich text is made on the cell's first fill and kept on the cell, so later fills only
    // replace its text.
    auto rich = cell->getUserData(kTitleKey).asObjectOf<RichText>();
    if (!rich) {
        rich = RichText::create(nodes.as<platform::ui::Text>("Text_title"));
        cell->setUserData(kTitleKey, Value(rich));
    }
    // The count is the server's number, formatted here: nothing of the reply reaches the markup.
    const std::string count = Value(countOf(rows::num(offer, "id"))).toText();
    rich->setText(rows::text(offer, "subtitle") +
                  functions::getString(kCountText, std::string("<font color=\"") + kCountColour + "\">" +
                                                       count + "</font>"));
    nodes.text("Text_prePrice", Value(rows::num(offer, "prePrice")).toText());
    nodes.text("Text_nowPrice", Value(rows::num(offer, "nowPrice")).toText());
    CellRecord::set(cell, offer);
    // The handler takes the offer as an argument and does not capture the one of this fill, so the
    // purchase follows the record set on the cell just above.
    CellRecord::wire(*this, cell, "btn_buy", [this](const Value& shown) {
        const Value event = activity();
        DisShopService::BuyDisShopGoods(shown.get("id"), event.get("subtype"), event.get("type"));
    });
}

void DisShopView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    DiscountBase::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.asInt() != MsgID::DIS_BUY_GOODS || msgFlag.toNumber() != 1.0) return;
    // The reply's count replaces the old one and is not added to it: 2 followed by a reply of 3
    // shows 3. It must be stored before the refresh, which reads it through countOf.
    if (auto id = msgData.get("itemid").toNumber())
        m_counts[*id] = msgData.get("itemTimesLimit").toNumber().value_or(0);
    // There is no list when the layout lacks its scroll view.
    if (m_list) m_list->refreshShow();
    const Value goods = msgData.get("baseGoodsList");
    if (goods.isTable() && goods.length() > 0) uifunctions::showGetItems(goods);
}

PLATFORM_DEFINE_METHODS(DisShopView, (DiscountBase)) {}

}  // namespace qorble
