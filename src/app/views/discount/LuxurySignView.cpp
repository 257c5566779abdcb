/*
 * The constructor turns the opening data into a list of unclaimed days and fills the seven slots;
 * after that the page waits for a click. The click only sends the request, and what the player
 * sees next follows from the successful reply in OnNetMessage. That reply fixes the goods and the
 * run of days; then runHighlight chains step() calls that end in finish(), or finish() alone is
 * delayed. m_goods and m_run must be set before those later calls read them.
 */
#include "app/views/discount/LuxurySignView.h"

#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/DisShopService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/activity/RewardSlot.h"
#include "app/views/activity/WelfareRules.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Value;

namespace {
// Day 2 sits in slot 4, so "Image_got" becomes "Image_got4"; a day without a slot gives a name
// ending in 0.
std::string slotName(const char* part, int day) {
    return part + std::to_string(welfare::signSlotOfDay(day).value_or(0));
}
}  // namespace

LuxurySignView::LuxurySignView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : DiscountBase(key, std::move(entry), std::move(data)), m_claimed(welfare::kSignDays, false) {
    // The list counts days from 0: indices 0 and 2 mark days 1 and 3 and leave 2, 4, 5, 6 and 7 as
    // candidates. Other indices are skipped, as they would fall outside m_claimed.
    for (const std::int64_t index : rows::integerList(rows::text(getData(), "day")))
        if (index >= 0 && index < welfare::kSignDays) m_claimed[static_cast<std::size_t>(index)] = true;
    const auto entries = rows::firstEntries(rows::text(activity(), "award"), welfare::kSignDays);
    NodeSet nodes(*this);
    for (int day = 1; day <= welfare::kSignDays; ++day) {
        const int slot = *welfare::signSlotOfDay(day);
        if (static_cast<std::size_t>(day) <= entries.size())
            RewardSlot::showEntry(*this, nodes, slot, entries[static_cast<std::size_t>(day - 1)]);
        else
            RewardSlot::show(*this, nodes, slot, nullptr);
        nodes.show(slotName("Image_got", day), claimedAtOpening(day));
        if (!claimedAtOpening(day)) m_candidates.push_back(day);
    }
    // A missing state does not equal 0 either, so the button is then disabled.
    nodes.enable("Button_sign", getData().get("state").toNumber() == 0.0);
}

// Reports the state at opening: a day signed in while the page is open still gives false.
bool LuxurySignView::claimedAtOpening(int day) const {
    return day >= 1 && day <= welfare::kSignDays && m_claimed[static_cast<std::size_t>(day - 1)];
}

void LuxurySignView::OnClick_ui_Button_sign(const platform::Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    const Value event = activity();
    DisShopService::GetSignAward(event.get("type"), event.get("subtype"));
}

void LuxurySignView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    DiscountBase::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0 || msgId.toNumber() != MsgID::GET_SIGN_AWARD) return;
    NodeSet(*this).enable("Button_sign", false);
    m_goods = msgData.get("baseGoods");
    // The reply counts days from 0 as well; without a day the target becomes 0, which is no
    // candidate.
    const std::int64_t target = msgData.get("day").toInt().value_or(-1) + 1;
    m_run = welfare::highlightRun(m_candidates, target);
    if (m_run.empty()) {
        const int day = static_cast<int>(target);
        const ObjectId self = getObjectID();
        runAction(platform::Sequence::create({
            platform::DelayTime::create(kGoodsDelay),
            platform::CallFunc::create([self, day] {
                if (auto view = functions::getObjectByIDAs<LuxurySignView>(self)) view->finish(day);
            }),
        }));
        return;
    }
    runHighlight();
}

void LuxurySignView::runHighlight() {
    // One sequence for the whole run, so that the steps keep their times to the frame.
    const ObjectId self = getObjectID();
    std::vector<platform::ActionPtr> steps;
    step(1);  // at once
    // The delay after step k - 1 comes before step k: step 2 follows after 0.03 s, step 3 after
    // another 0.06 s, and step 15 starts 3.15 s after the first.
    for (std::size_t k = 2; k <= m_run.size(); ++k) {
        steps.push_back(platform::DelayTime::create(static_cast<float>(welfare::highlightStepDelay(static_cast<int>(k - 1)))));
        steps.push_back(platform::CallFunc::create([self, k] {
            if (auto view = functions::getObjectByIDAs<LuxurySignView>(self)) view->step(k);
        }));
    }
    const int day = m_run.back();
    steps.push_back(platform::DelayTime::create(kGoodsDelay));
    steps.push_back(platform::CallFunc::create([self, day] {
        if (auto view = functions::getObjectByIDAs<LuxurySignView>(self)) view->finish(day);
    }));
    runAction(platform::Sequence::create(std::move(steps)));
}

// k counts from 1. Only candidate frames are touched, and the highlighted one is the one set not
// bright.
void LuxurySignView::step(std::size_t k) {
    m_highlighted = m_run[k - 1];
    NodeSet nodes(*this);
    for (int day : m_candidates)
        if (auto frame = nodes.as<platform::ui::Widget>(slotName("Image_frame", day)))
            frame->setBright(day != m_highlighted);
}

// The goods are shown even when the day has no slot to stamp.
void LuxurySignView::finish(int day) {
    if (welfare::signSlotOfDay(day)) NodeSet(*this).show(slotName("Image_got", day), true);
    uifunctions::showGetItems(m_goods);
}

PLATFORM_DEFINE_METHODS(LuxurySignView, (DiscountBase)) {
    t.add("OnClick_ui_Button_sign", &LuxurySignView::OnClick_ui_Button_sign);
}

}  // namespace qorble
