/*
 * Sets up the concrete reward-list pages by giving RewardListPage a row layout, a table, a claim
 * message and a claim request that belong together. The shared base does the listing and claiming;
 * the constructors here add just one text each.
 */
#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/DisShopService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/discount/ConsumeAwardView.h"
#include "app/views/discount/RechargeAwardView.h"

namespace qorble {

using platform::Value;

namespace {
constexpr int kSingleHint = 5000038;
constexpr int kCumulativeHint = 5000039;
}  // namespace

ConsumeAwardView::ConsumeAwardView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : RewardListPage(key, std::move(entry), std::move(data),
                     {"ConsumelistLayer.csb", Cache::GetConsumeAwardConfig(), MsgID::GET_CONSUME_AWARD,
                      [](const Value& id) { DisShopService::GetConsumeAward(id); }}) {
    // Read through getData(), because the data argument has already been moved into the base.
    NodeSet(*this).text("Text_sum", Value(rows::num(getData(), "SumConsume")).toText());
}

PLATFORM_DEFINE_METHODS(ConsumeAwardView, (RewardListPage)) {}

// Any openType other than 2 selects the single-recharge kind.
bool RechargeAwardView::isCumulative(const Value& data) { return rows::fieldIs(data, "openType", 2); }

// The data is copied into the base, not moved: isCumulative(data) is read again in the same
// argument list and in the body, and the table, message, request and hint must all follow the same
// answer.
RechargeAwardView::RechargeAwardView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : RewardListPage(key, std::move(entry), data,
                     isCumulative(data)
                         ? Kind{"RecharLayer.csb", Cache::GetCumRebateConfig(), MsgID::GET_TOTALREC_AWARD,
                                [](const Value& id) { DisShopService::GetTotalRechAward(id); }}
                         : Kind{"RecharLayer.csb", Cache::GetSingleRebateConfig(), MsgID::GET_SINGLEREC_AWARD,
                                [](const Value& id) { DisShopService::GetSingleRechAward(id); }}) {
    NodeSet(*this).text("Text_hint", functions::getString(isCumulative(data) ? kCumulativeHint : kSingleHint));
}

PLATFORM_DEFINE_METHODS(RechargeAwardView, (RewardListPage)) {}

}  // namespace qorble
