/*
 * Supplies the shared recharge list with the cumulative recharge's message ids, tier table and two
 * requests, and adds a header with the recharged sum.
 */
#include "app/views/activity/DailyAccumulateView.h"

#include "app/common/FunctionsText.h"
#include "app/common/SysData.h"
#include "app/net/MsgID.h"
#include "app/net_service/ActivityService.h"
#include "app/views/common/NodeSet.h"

namespace qorble {

using platform::Value;

DailyAccumulateView::DailyAccumulateView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : DailyRechargePage(key, std::move(entry), std::move(data),
                        Kind{MsgID::DAILY_ACCUMULATEINFO, MsgID::TO_GET_DAILYACCUMULATE, &SysData::getCumulativeRechargeBaseData,
                             [] { ActivityService::getDailyAccumulateInfo(); }},
                        [](const Value& id) { ActivityService::toGetDailyAccumulate(id); }) {}

// Called at the start of each rebuild, once the new reply is stored, so a claim reply redraws the
// sum as well as an info reply.
void DailyAccumulateView::showHeader() {
    NodeSet(*this).text("Text_sum", functions::getString(2000046, reply().get("sumRecharge")));
}

PLATFORM_DEFINE_METHODS(DailyAccumulateView, (DailyRechargePage)) {}

}  // namespace qorble
