/*
 * Shows a single reward whose button is driven by m_state. The constructor reads the state and
 * fills the page from the event's row, and show() turns the state into the button's label and
 * look. A click either leads to the shop or sends the claim, and only a successful reply moves the
 * state on to 2. Whatever changes m_state has to call show() afterwards, or the button keeps its
 * old look.
 */
#include "app/views/discount/SevenStarView.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/DisShopService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Value;

namespace {
constexpr int kDescText = 5000069;     // the goal and the event's name
constexpr int kRechargeText = 5000042;  // 充值
constexpr int kClaimText = 5000011;
constexpr int kClaimedText = 5000010;   // 已领取
}  // namespace

SevenStarView::SevenStarView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : DiscountBase(key, std::move(entry), std::move(data)) {
    // A reply without a state counts as 0, which offers the recharge.
    m_state = static_cast<int>(getData().get("state").toInt().value_or(0));
    m_desc = RichText::create(ui<platform::ui::Text>("Text_desc"));
    const auto entries = SysData::getShowDataByComposeStr(rows::text(activity(), "award"));
    NodeSet nodes(*this);
    // Only the first entry of the award is used; with none, m_row stays unset and the pictures are
    // left as they are.
    if (!entries.empty()) {
        m_row = entries.front().get("data");
        nodes.picture("Image_icon1", entries.front().get("icon").textView());
        nodes.picture("Image_frame1", functions::getQualityIconByStar(entries.front().get("star")));
    }
    if (auto icon = ui("Image_icon1")) {
        // The listener keeps its own copy of the Value and does not need the page. The isTable
        // test makes a click do nothing when there was no award entry.
        const Value row = m_row;
        addTouchEventListener(icon, [row](Widget&, TouchEventType kind, const platform::Args&) {
            if (kind == TouchEventType::Ended && row.isTable())
                ViewManager::getInstance().openView(ViewConst::ITEMINFO_VIEW(), row);
        });
    }
    // Subtype 16 picks activity_zi16.png; without a subtype the title picture is not touched.
    if (const auto subtype = activity().get("subtype").toInt())
        nodes.picture("Image_title", "resource/activity/activity_zi" + std::to_string(*subtype) + ".png");
    // The event's name is outside text: the message table marks its place to be escaped.
    m_desc->setText(functions::getString(kDescText, kStarGoal, activity().get("name").toText()));
    show();
}

// Gives an empty string when there is no description or it has no text.
std::string SevenStarView::description() const {
    return m_desc && m_desc->getText() ? *m_desc->getText() : std::string();
}

void SevenStarView::show() {
    NodeSet nodes(*this);
    nodes.text("Button_get", functions::getString(m_state == 0   ? kRechargeText
                                                  : m_state == 1 ? kClaimText
                                                                 : kClaimedText));
    if (auto button = nodes.as<platform::ui::Widget>("Button_get")) {
        button->setBright(m_state != 2);
        button->setEnabled(m_state != 2);
    }
}

// The click does not change m_state itself, so a claim that fails can be tried again.
void SevenStarView::OnClick_ui_Button_get(const platform::Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    if (m_state == 0) {
        auto& views = ViewManager::getInstance();
        views.openView(ViewConst::MAIN_VIEW());
        views.openView(ViewConst::SHOP_VIEW(), Value::record({{"pageIndex", 4}, {"costRMB", kCostRMB}}));
    } else if (m_state == 1) {
        DisShopService::GetSevenStarAward(activity().get("type"), activity().get("subtype"));
    }
}

void SevenStarView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    DiscountBase::OnNetMessage(msgId, msgFlag, msgData);
    // Both tests are needed: replies to other requests reach this method too, and a failed claim
    // must not mark the gift as claimed.
    if (msgFlag.toNumber() != 1.0 || msgId.toNumber() != MsgID::GET_SEVENSTAR_AWARD) return;
    m_state = 2;
    uifunctions::showGetItems(msgData.get("baseGoods"));
    show();
}

PLATFORM_DEFINE_METHODS(SevenStarView, (DiscountBase)) {
    t.add("OnClick_ui_Button_get", &SevenStarView::OnClick_ui_Button_get);
}

}  // namespace qorble
