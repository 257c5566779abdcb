/*
 * Shows two cards whose buttons lead to the shop, claim the daily award or stand disabled,
 * depending on each card's state. The constructor prepares the rich text lines and asks for the
 * card info; the reply is kept in m_cards, from which showCards draws and onCard decides what a
 * tap does. A claim reply changes the state in m_cards and draws again, without asking for the
 * info a second time.
 */
#include "app/views/activity/MonthCardView.h"

#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/ActivityService.h"
#include "app/views/activity/WelfareRules.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Value;

namespace {
constexpr int kDaysText = 5000012;     // 还剩%d天
constexpr int kDailyText = 5000013;    // 每天领取 x%d
constexpr int kBuyText = 5000014;      // 充值%d元
constexpr int kClaimText = 5000015;    // 领取
constexpr int kClaimedText = 5000010;  // 已领取
constexpr int kSuccessText = 5000068;  // 领取成功
}  // namespace

MonthCardView::MonthCardView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : ActivityBase(key, std::move(entry), std::move(data)) {
    // Cards are numbered from 1 in node names and reply fields, while m_lines counts from 0: card
    // 2 uses "Text_card2" and m_lines[1].
    for (int card = 1; card <= 2; ++card)
        m_lines[card - 1] = RichText::create(ui<platform::ui::Text>("Text_card" + std::to_string(card)));
    ActivityService::getMonthCardInfo();
}

std::string MonthCardView::cardLine(int card) const {
    // The card must be 1 or 2, because the index is not checked. A line that was not created or
    // has no text gives an empty string.
    const auto& line = m_lines[static_cast<std::size_t>(card - 1)];
    return line && line->getText() ? *line->getText() : std::string();
}

void MonthCardView::showCards() {
    NodeSet nodes(*this);
    // Only a missing dayNum hides the days; a value of 0 is still shown.
    const Value days = m_cards.get("dayNum");
    nodes.show("Image_days", !days.isNil());
    nodes.text("Text_days", days.isNil() ? std::string() : functions::getString(kDaysText, days));
    for (int card = 1; card <= 2; ++card) {
        const std::string n = std::to_string(card);
        const std::string award = rows::text(m_cards, "award" + n);
        // The third piece of the award is the daily count: "3&1&100" shows 100, and an award with
        // fewer than three pieces shows 0.
        const auto pieces = rows::split(award, '&');
        const Value count = pieces.size() >= 3 ? Value(std::string(pieces[2])) : Value(0);
        if (const auto& line = m_lines[static_cast<std::size_t>(card - 1)])
            line->setText(functions::getString(kDailyText, welfare::richNumber(count)));
        // State 0 offers the purchase at the reply's price, 1 offers the claim and 2 means
        // claimed, the one state that dims and disables the button.
        const int state = static_cast<int>(rows::num(m_cards, "state" + n));
        if (auto button = nodes.as<platform::ui::Widget>("Button_card" + n)) {
            button->setBright(state != 2);
            button->setEnabled(state != 2);
        }
        nodes.text("Button_card" + n, state == 0   ? functions::getString(kBuyText, m_cards.get("rmb" + n))
                                      : state == 1 ? functions::getString(kClaimText)
                                                   : functions::getString(kClaimedText));
    }
}

void MonthCardView::onCard(int card) {
    const int state = static_cast<int>(rows::num(m_cards, "state" + std::to_string(card)));
    // Buying only opens the shop at the offer for this card: card 1 passes 30 and card 2 passes
    // 200 as costRMB. State 1 sends the claim, and other states do nothing.
    if (state == 0)
        ViewManager::getInstance().openView(
            ViewConst::SHOP_VIEW(),
            Value::record({{"pageIndex", 4}, {"costRMB", kCostRMB[static_cast<std::size_t>(card - 1)]}}));
    else if (state == 1)
        ActivityService::GetMonthCardAward(card);
}

void MonthCardView::OnClick_ui_Button_card1(const platform::Args& args) {
    if (uifunctions::touchEnded(args)) onCard(1);
}

void MonthCardView::OnClick_ui_Button_card2(const platform::Args& args) {
    if (uifunctions::touchEnded(args)) onCard(2);
}

void MonthCardView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    ActivityBase::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::GET_MONTH_CARD_INFO) {
        // m_cards must stay a table, since the claim branch below writes into it.
        m_cards = msgData.isTable() ? msgData : Value::table();
        showCards();
    } else if (id == MsgID::GET_MONTH_CARD_AWARD) {
        const auto card = msgData.get("type").toInt();
        // An absent or non-integer type is an empty optional, which differs from both 1 and 2, so
        // it returns here before *card is read.
        if (card != 1 && card != 2) return;
        // State 2 is set locally, so the redraw disables the button at once.
        m_cards.set("state" + std::to_string(*card), 2);
        showCards();
        functions::showCommonTips(Value(kSuccessText));
    }
}

PLATFORM_DEFINE_METHODS(MonthCardView, (ActivityBase)) {
    t.add("OnClick_ui_Button_card1", &MonthCardView::OnClick_ui_Button_card1);
    t.add("OnClick_ui_Button_card2", &MonthCardView::OnClick_ui_Button_card2);
}

}  // namespace qorble
