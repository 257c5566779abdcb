/*
 * Sets up the shared recharge list for single recharges, with its own message ids, tier table and
 * requests; the header hook keeps its empty default.
 */
#include "app/views/activity/DailySingleView.h"

#include "app/common/FunctionsText.h"
#include "app/common/SysData.h"
#include "app/net/MsgID.h"
#include "app/net_service/ActivityService.h"
#include "app/views/common/NodeSet.h"

namespace qorble {

using platform::Value;

// The lambdas must stay free of captures, because the base classes store them as plain function
// pointers.
DailySingleView::DailySingleView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : DailyRechargePage(key, std::move(entry), std::move(data),
                        Kind{MsgID::DAILY_SINGLEINFO, MsgID::TO_GET_DAILYSINGLE, &SysData::getSingleRechargeBaseData,
                             [] { ActivityService::getDailySingleInfo(); }},
                        [](const Value& id) { ActivityService::toGetDailySingle(id); }) {}

PLATFORM_DEFINE_METHODS(DailySingleView, (DailyRechargePage)) {}

}  // namespace qorble
