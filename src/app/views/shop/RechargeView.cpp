/*
 * Puts a RechargePage on a screen of its own: the constructor builds it and asks for the recharge
 * data, OnNetMessage feeds it the replies, and the claim button goes to it.
 */
#include "app/manager/ViewManager.h"

#include "app/net_service/RechargeService.h"
#include "app/views/common/UIFunction.h"
#include "app/views/shop/RechargeView.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(RechargeView, (BaseUI)) {
    t.add("OnClick_ui_btn_get", &RechargeView::OnClick_ui_btn_get);
    t.add("OnClick_ui_btn_tequan", &RechargeView::OnClick_ui_btn_tequan);
    t.add("OnClick_ui_btn_close", &RechargeView::OnClick_ui_btn_close);
}

RechargeView::RechargeView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)), m_page(*this, RechargePage::Kind::Screen) {
    m_page.build();
    // The list made by build is still empty here; the reply to this request fills it through
    // OnNetMessage.
    RechargeService::getRechargeList();
    m_page.showVip();
}

void RechargeView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // The result is not needed, as this screen handles no other message itself.
    m_page.onReply(msgId.asInt(), msgFlag, msgData);
}

void RechargeView::OnClick_ui_btn_get(const Args& args) {
    if (uifunctions::touchEnded(args)) m_page.claim();
}

void RechargeView::OnClick_ui_btn_tequan(const Args& args) {
    if (uifunctions::touchEnded(args)) ViewManager::getInstance().openView(ViewConst::VIPPROVILEGE_VIEW());
}

void RechargeView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

}  // namespace qorble
