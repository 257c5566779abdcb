/*
 * Joins the level tiers of the server's reply with the local award configuration and shows them as
 * a sorted list with a claim button on each row. The constructor indexes the configuration by
 * requirementId and requests the state; the info reply then builds m_tiers, which showTiers hands
 * to the list and fillRow draws row by row. A tap on a claimable row asks for the goods, and the
 * goods reply marks the tier claimed and shows the items. The requirementId ties configuration,
 * tiers and replies together.
 */
#include "app/views/activity/LevelRewardView.h"

#include <algorithm>
#include <set>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/net/MsgID.h"
#include "app/net_service/ActivityService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/activity/RewardSlot.h"
#include "app/views/activity/WelfareRules.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

namespace {
constexpr int kClaimText = 5000011;    // 领 取
constexpr int kClaimedText = 5000010;  // 已领取
constexpr int kLevelText = 5000009;    // 当前等级：%d
}  // namespace

LevelRewardView::LevelRewardView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : ActivityBase(key, std::move(entry), std::move(data)) {
    // Rows without an integer requirementId are left out, and of two rows with the same one the
    // later wins.
    for (const Value& row : rows::rowsOf(Cache::getLevelAwardCfg()))
        if (const auto requirement = row.get("requirementId").toInt()) m_byRequirement[*requirement] = row;
    ActivityService::getLevelAwardInfo();
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        // The callback holds the object id instead of this, so a row filled after the view is gone
        // finds no view and is skipped.
        const ObjectId self = getObjectID();
        m_list = CommonScroll::create(scroll, std::string("LevellistLayer.csb"),
                                      [self](const NodePtr& row, const Value& tier, int) {
                                          if (auto view = functions::getObjectByIDAs<LevelRewardView>(self))
                                              view->fillRow(row, tier);
                                      });
    }
    NodeSet(*this).text("Text_level", functions::getString(kLevelText, Player::getLevel()));
}

void LevelRewardView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    ActivityBase::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::GET_LEVEL_AWARD_INFO) {
        // The claimed requirementIds go into a set, so that each tier below is checked by a
        // lookup. The list is counted from 1, and entries that are not numbers are dropped.
        std::set<double> got;
        const Value gotList = msgData.get("gotList");
        for (std::size_t i = 1; i <= gotList.length(); ++i)
            if (const auto key = gotList.get(i).toNumber()) got.insert(*key);
        m_tiers.clear();
        for (const Value& record : rows::rowsOf(msgData.get("list"))) {
            const bool reached = record.get("state").asBool();
            const auto requirement = record.get("requirementId").toNumber();
            // A record without a numeric requirementId can't be found in the set and so counts as
            // not claimed.
            const int status = welfare::levelStatus(reached, requirement && got.count(*requirement));
            m_tiers.push_back(Value::record({{"id", record.get("id")},
                                             {"requirementId", record.get("requirementId")},
                                             {"status", status}}));
        }
        // Smaller keys come first: by status x 100 + id, a tier with status 1 and id 7 has 107 and
        // stands before one with status 2 and id 3, which has 203. Tiers with equal keys keep the
        // order of the reply.
        std::stable_sort(m_tiers.begin(), m_tiers.end(), [](const Value& a, const Value& b) {
            const auto key = [](const Value& t) {
                return welfare::levelSortKey(static_cast<int>(rows::num(t, "status")), rows::num(t, "id"));
            };
            return key(a) < key(b);
        });
        showTiers();
    } else if (id == MsgID::GET_LEVEL_AWARD_GOODS) {
        // Without a requirementId the reply can't be matched to a tier, so nothing changes.
        const auto requirement = msgData.get("requirementId").toNumber();
        if (!requirement) return;
        // Only the status is changed and no new sort follows, so the rows don't jump under the
        // player's finger.
        for (const Value& tier : m_tiers)
            if (tier.get("requirementId").toNumber() == requirement) tier.set("status", welfare::kLevelClaimed);
        showTiers();
        // The map has integer keys while the reply's value was read as a double, hence the
        // conversion. If the configuration has no such row, the tier is already shown as claimed
        // and only the item display is left out.
        const auto row = m_byRequirement.find(rows::toInt(*requirement));
        if (row == m_byRequirement.end()) return;
        const Value goods = uifunctions::toAwardRecords(row->second.get("award"));
        if (goods.length() > 0) uifunctions::showGetItems(goods);
    }
}

void LevelRewardView::showTiers() {
    // Without the scroll node there is no list to fill, but m_tiers is still kept for tiers().
    if (m_list) m_list->setDataList(rows::toList(m_tiers));
}

void LevelRewardView::fillRow(const NodePtr& row, const Value& tier) {
    NodeSet nodes(row);
    const auto found = m_byRequirement.find(rows::toInt(rows::num(tier, "requirementId")));
    const Value config = found == m_byRequirement.end() ? Value() : found->second;
    nodes.text("Text_title", rows::text(config, "subtitle"));
    const auto entries = SysData::getShowDataByComposeStr(rows::text(config, "award"));
    // All kSlots slots are set each time: with two entries, slots 1 and 2 are filled and slot 3
    // gets null, which hides it.
    for (int k = 1; k <= kSlots; ++k)
        RewardSlot::show(*this, nodes, k,
                         static_cast<std::size_t>(k) <= entries.size() ? &entries[static_cast<std::size_t>(k - 1)] : nullptr);
    // The button has three looks: lit with the claim text when claimable, dimmed with the same
    // text when not yet reached, and dimmed with the claimed text afterwards.
    const bool claimable = rows::num(tier, "status") == welfare::kLevelClaimable;
    nodes.text("Button_get", functions::getString(rows::num(tier, "status") == welfare::kLevelClaimed ? kClaimedText : kClaimText));
    if (auto button = nodes.as<platform::ui::Widget>("Button_get")) {
        button->setBright(claimable);
        button->setEnabled(claimable);
        const Value requirement = tier.get("requirementId");
        // The status is read again when the touch ends, so the request depends on the tier's state
        // at that moment and not only on how the button was drawn.
        addTouchEventListener(button, [tier, requirement](Widget&, TouchEventType kind, const platform::Args&) {
            if (kind == TouchEventType::Ended && rows::num(tier, "status") == welfare::kLevelClaimable)
                ActivityService::getLevelAwardGoods(requirement);
        });
    }
}

// No click methods are registered here, as the row buttons get their listeners in fillRow.
PLATFORM_DEFINE_METHODS(LevelRewardView, (ActivityBase)) {}

}  // namespace qorble
