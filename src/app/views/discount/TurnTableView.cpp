/*
 * Runs a prize wheel whose result comes from the server; the turning only displays it. The
 * constructor reads costs, prizes and the sector of each prize from the event's award text. A draw
 * request is answered in OnNetMessage, which updates the costs, looks up the sector of the prize
 * and starts spin(). The goods wait in m_goods until stopped() shows them, and m_angle carries the
 * wheel's position from one spin to the next.
 */
#include "app/views/discount/TurnTableView.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/DisShopService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/activity/RewardSlot.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Clock.h"
#include "platform/ui/CheckBox.h"

namespace qorble {

using platform::Value;

TurnTableView::TurnTableView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : DiscountBase(key, std::move(entry), std::move(data)),
      m_clockRandom(static_cast<std::uint64_t>(platform::Clock::nowMilliseconds())) {
    m_random = [this](int low, int high) { return static_cast<int>(m_clockRandom.nextInt(low, high)); };
    if (auto ten = ui<platform::ui::CheckBox>("CheckBox_ten")) ten->setSelected(false);
    const welfare::WheelAward wheel = welfare::parseWheelAward(rows::text(activity(), "award"));
    const Value needs = getData().get("needGoodList");
    NodeSet nodes(*this);
    // The server's list counts from 1 and the parsed costs from 0, so item j pairs with costs[j -
    // 1]. The needed amount is the third piece of a cost: "a&b&5" gives 5, and a missing or
    // shorter cost gives 0.
    for (std::size_t j = 1; j <= needs.length(); ++j) {
        const Value item = needs.get(j);
        const auto pieces = j <= wheel.costs.size() ? rows::split(wheel.costs[j - 1], '&') : std::vector<std::string_view>{};
        m_costs.push_back({pieces.size() >= 3 ? rows::number(pieces[2]).value_or(0) : 0,
                           rows::num(item, "count")});
        std::string icon = functions::getItemIcon(rows::text(Cache::getOutfitDataById(item.get("baseId")), "icon"));
        // Turns "x.png" into "x_1.png". The length is tested first because size() - 4 would wrap
        // around for a shorter name.
        if (icon.size() >= 4 && icon.compare(icon.size() - 4, 4, ".png") == 0) icon.replace(icon.size() - 4, 4, "_1.png");
        nodes.picture("Image_cost" + std::to_string(j), icon);
    }
    showCosts();
    for (int i = 1; i <= welfare::kWheelPrizes; ++i) {
        if (static_cast<std::size_t>(i) <= wheel.prizes.size())
            RewardSlot::showEntry(*this, nodes, i, wheel.prizes[static_cast<std::size_t>(i - 1)]);
        else
            RewardSlot::show(*this, nodes, i, nullptr);
    }
    m_sectors = welfare::prizeSectors(wheel.prizes);
}

void TurnTableView::showCosts() {
    NodeSet nodes(*this);
    for (std::size_t j = 0; j < m_costs.size(); ++j)
        nodes.text("Text_cost" + std::to_string(j + 1),
                   Value(m_costs[j].need).toText() + "/" + Value(m_costs[j].owned).toText());
}

void TurnTableView::OnClick_ui_Button_draw(const platform::Args& args) {
    // While the wheel turns, clicks are dropped, so a new spin cannot overwrite m_goods and
    // m_angle before the current one ends.
    if (!uifunctions::touchEnded(args) || m_spinning) return;
    auto ten = ui<platform::ui::CheckBox>("CheckBox_ten");
    // The first argument is 1 with the box ticked, otherwise 0, also when the layout has no such
    // box.
    DisShopService::GetTurntableAward(ten && ten->isSelected() ? 1 : 0, activity().get("subtype"),
                                      activity().get("type"));
}

void TurnTableView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    DiscountBase::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0 || msgId.toNumber() != MsgID::GET_TURNTABLE_AWARD) return;
    m_goods = msgData.get("baseGoodsList");
    const double times = rows::num(msgData, "times");
    for (Cost& cost : m_costs) cost.owned -= times;
    showCosts();
    // An empty optional must not be dereferenced, so a reply without a prize id goes straight to
    // end().
    const auto prize = msgData.get("awardGood").get("baseId").toInt();
    const auto sector = prize ? m_sectors.find(*prize) : m_sectors.end();
    // With no sector to stop at, the goods are shown at once and m_spinning stays as it was.
    if (sector == m_sectors.end()) {
        uifunctions::showGetItems(m_goods);
        return;
    }
    spin(sector->second);
}

void TurnTableView::spin(int sector) {
    // The random offset varies the stopping point by up to kSpinJitter to either side.
    const welfare::Spin turn = welfare::spinTo(m_angle, sector, m_random(-welfare::kSpinJitter, welfare::kSpinJitter));
    // The rotations are relative, so the target has to be kept as the start of the next spin;
    // otherwise the computed angle and the picture would drift apart.
    m_angle = turn.target;
    m_spinning = true;
    auto wheel = ui("Image_wheel");
    std::vector<platform::ActionPtr> steps;
    for (double degrees : turn.steps)
        steps.push_back(platform::RotateBy::create(static_cast<float>(welfare::kSpinStepSeconds),
                                                   static_cast<float>(-degrees)));  // counterclockwise
    // The callback finds the page by its id when the turning ends, and does nothing if the page is
    // gone by then.
    const ObjectId self = getObjectID();
    steps.push_back(platform::CallFunc::create([self] {
        if (auto view = functions::getObjectByIDAs<TurnTableView>(self)) view->stopped();
    }));
    // Without a wheel picture no action would ever call stopped(), m_spinning would stay true and
    // further draws would be blocked; hence the direct call.
    if (wheel)
        wheel->runAction(platform::Sequence::create(steps));
    else
        stopped();
}

void TurnTableView::stopped() {
    m_spinning = false;
    uifunctions::showGetItems(m_goods);
}

PLATFORM_DEFINE_METHODS(TurnTableView, (DiscountBase)) {
    t.add("OnClick_ui_Button_draw", &TurnTableView::OnClick_ui_Button_draw);
}

}  // namespace qorble
