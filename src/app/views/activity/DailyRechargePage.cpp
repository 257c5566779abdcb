/*
 * Turns the reply's parallel lists into a per-tier state that drives the order, button, count and
 * claim of the recharge rows. Nothing is cached: tierOf() reads the stored reply afresh each time,
 * so a new reply takes effect at the next lookup.
 */
#include "app/views/activity/DailyRechargePage.h"

#include <algorithm>

#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/views/common/NodeSet.h"

namespace qorble {

using platform::Value;

namespace {
constexpr int kClaimsLeftText = 2000043;  // 剩余领取次数：%d/%d
}  // namespace

DailyRechargePage::DailyRechargePage(const CreateKey& key, ViewEntryPtr entry, Value data, Kind kind,
                                     void (*send)(const Value& id))
    : DailyRewardPage(key, std::move(entry), std::move(data), kind), m_send(send) {}

DailyRechargePage::Tier DailyRechargePage::tierOf(const Value& row) const {
    const Value ids = reply().get("idList");
    const auto id = row.get("id").toNumber();
    // The lists count from 1 and match by position. With idList {11, 12} and stateList {0, 1},
    // tier 12 gets state 1. A row without a numeric id skips the search and gets the default tier.
    for (std::size_t i = 1; id && i <= ids.length(); ++i)
        if (ids.get(i).toNumber() == id)
            return {reply().get("countList").get(i).toNumber().value_or(0),
                    static_cast<int>(reply().get("stateList").get(i).toInt().value_or(0))};
    return {};
}

std::vector<Value> DailyRechargePage::ordered(std::vector<Value> rows) const {
    // The partition must be stable, since a plain one could shuffle the tiers inside each group.
    std::stable_partition(rows.begin(), rows.end(), [this](const Value& row) { return tierOf(row).state == 1; });
    return rows;
}

DailyRewardPage::Button DailyRechargePage::buttonOf(const Value& row, int) const {
    const int state = tierOf(row).state;
    return {state == 1, state == 2};
}

void DailyRechargePage::decorate(const platform::NodePtr& cell, const Value& row, int) const {
    const double times = rows::num(row, "times");
    // A tier with `times` 5 and 2 claims made shows 3 of 5.
    NodeSet(cell).text("Text_count",
                       functions::getString(kClaimsLeftText, times - tierOf(row).claims, times));
}

void DailyRechargePage::claim(const Value& row) {
    if (tierOf(row).state == 1 && m_send) m_send(row.get("id"));
}

PLATFORM_DEFINE_METHODS(DailyRechargePage, (DailyRewardPage)) {}

}  // namespace qorble
