/*
 * Draws the worship page from server replies. The constructor sets the reward and the figure and
 * asks for the champion, whose reply drawChampion puts on the page. A click only sends the
 * worship; the count and the button change when the champion, asked for again after a successful
 * worship, arrives.
 */
#include "app/views/cross/CrossWorshipView.h"

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/CrossService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/cross/CrossNames.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr int kVacantText = 2000123, kWorshippedText = 2000077;

}  // namespace

CrossWorshipView::CrossWorshipView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    bindButtonClick(ui("btn_worship"), "OnWorshipClick");
    const Value reward = Cache::getGameConfigDataById(Value(kRewardRow)).get("value");
    // A value that reads as a number is kept as one; any other gives 11000. The toast after a
    // worship shows this same stored value.
    m_reward = reward.readsAsNumber() ? Value(reward.toNumber().value_or(0)) : Value(kDefaultReward);
    const NodeSet nodes(*this);
    nodes.text("Text_reward", m_reward.toText());
    const auto figure = ImageConst::get("CROSS_OTHER", Player::getSex().toNumber() == 1.0 ? "boy" : "girl");
    // Without a configured picture the layout's own figure stays.
    if (figure) nodes.picture("Image_figure", *figure);
    CrossService::getCrossWinnerInfo();
}

void CrossWorshipView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::CROSSSWORSHIP_VIEW());
}

void CrossWorshipView::OnWorshipClick(const Args&) { CrossService::clickALike(); }

void CrossWorshipView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    if (msgId.toNumber() == MsgID::CROSS_WINNER) {
        drawChampion(msgData);
    } else if (msgId.toNumber() == MsgID::CROSS_CLICKLIKE) {
        CrossService::getCrossWinnerInfo();
        functions::showCommonTips(functions::getString(kWorshippedText, m_reward));
    }
}

void CrossWorshipView::drawChampion(const Value& reply) {
    const NodeSet nodes(*this);
    const Value champion = reply.get("record");
    // The flag must read as exactly 0: a flag that is not a number compares unequal and leaves the
    // button off, as does a vacant title.
    const bool may = champion.isTable() && reply.get("flag").toNumber() == 0.0;
    if (!champion.isTable()) {
        nodes.text("Text_name", functions::getString(kVacantText));
        nodes.text("Text_count", "0");
    } else {
        nodes.text("Text_name", crossDisplayName(champion.get("serverId"), champion.get("roleName")));
        nodes.text("Text_count", crossPlainName(champion.get("commend")));
    }
    nodes.enable("btn_worship", may);
    // Brightness is set beside the enabled state, so the look follows the same condition.
    if (auto button = ui<platform::ui::Widget>("btn_worship")) button->setBright(may);
}

PLATFORM_DEFINE_METHODS(CrossWorshipView, (BaseUI)) {
    t.add("OnCloseClick", &CrossWorshipView::OnCloseClick);
    t.add("OnWorshipClick", &CrossWorshipView::OnWorshipClick);
}

}  // namespace qorble
