/*
 * Fills the reward-list frame for the daily gift, where a row's place in the list decides its
 * button. The reply's `configId` names today's position and its `state` describes that one row.
 */
#include "app/views/activity/DailyGiftView.h"

#include "app/common/FunctionsIcons.h"
#include "app/common/SysData.h"
#include "app/net/MsgID.h"
#include "app/net_service/ActivityService.h"
#include "app/views/common/NodeSet.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Value;

DailyGiftView::DailyGiftView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : DailyRewardPage(key, std::move(entry), std::move(data),
                      Kind{MsgID::DAILY_GIFTINFO, MsgID::TO_GET_DAILYGIFT, &SysData::getDailyGiftBaseData,
                           [] { ActivityService::getDailyGiftInfo(); }}) {}

// Positions start at 1, so the fallback of 0 matches no row: without a `configId` all rows count
// as later days and stay disabled.
std::int64_t DailyGiftView::today() const { return reply().get("configId").toInt().value_or(0); }

int DailyGiftView::todayState() const {
    return static_cast<int>(reply().get("state").toInt().value_or(0));
}

// The table's order must stay as it is, because positions are compared with `configId`.
std::vector<Value> DailyGiftView::ordered(std::vector<Value> rows) const { return rows; }

// With `configId` 3, rows 1 and 2 read as claimed, row 4 onward as not yet claimable, and row 3
// follows `state`: 1 enables it, 2 marks it claimed.
DailyRewardPage::Button DailyGiftView::buttonOf(const Value&, int position) const {
    if (position < today()) return {false, true};
    if (position > today()) return {false, false};
    return {todayState() == 1, todayState() == 2};
}

void DailyGiftView::decorate(const platform::NodePtr& cell, const Value&, int position) const {
    if (position != today()) return;
    if (auto title = NodeSet(cell).as<platform::ui::Text>("Text_title"))
        title->setTextColor(functions::getQualityColorByStar(Value(kTodayStar)));
}

// The request carries no row id, so the row is ignored and the state is checked again at the tap.
void DailyGiftView::claim(const Value&) {
    if (todayState() == 1) ActivityService::toGetDailyGift();
}

PLATFORM_DEFINE_METHODS(DailyGiftView, (DailyRewardPage)) {}

}  // namespace qorble
