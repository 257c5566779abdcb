/*
 * Checks the typed message and sends it, then waits for the server's answer before closing.
 * OnOkClick only sends; OnNetMessage refreshes an open betting page and closes this view. A
 * refused text leaves the view open, so the player can shorten it and try again.
 */
#include "app/views/cross/CrossModifyMsgView.h"

#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/CrossService.h"
#include "app/views/cross/CrossGuessView.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {
constexpr int kTooLong = 2000081, kEmpty = 2000082;
}  // namespace

CrossModifyMsgView::CrossModifyMsgView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    m_text = editBoxFor("TextField_msg");
    bindButtonClick(ui("btn_ok"), "OnOkClick");
    bindButtonClick(ui("btn_cancel"), "OnCancelClick");
}

void CrossModifyMsgView::OnOkClick(const Args&) {
    // Without an edit box the text counts as empty and nothing is sent. The limit itself is
    // allowed: 13 three-byte characters make 39 bytes and pass, 14 make 42 and are refused.
    const std::string text = m_text ? m_text->getText() : std::string();
    // Counted in bytes, as the server stores it: a Chinese character takes three.
    if (text.size() > kMaxBytes) {
        showTips(Value(kTooLong));
        return;
    }
    if (text.empty()) {
        showTips(Value(kEmpty));
        return;
    }
    CrossService::modifyMsg(Value(text));
}

void CrossModifyMsgView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.asInt() != MsgID::CROSS_MODIFYMSG) return;
    auto& views = ViewManager::getInstance();
    // The betting page may not be open, hence the test. init() also drops a side or stake picked
    // there.
    if (auto guess = views.getViewAs<CrossGuessView>(ViewConst::CROSSSGUESS_VIEW()))
        guess->init();
    views.closeView(ViewConst::CROSSMODIFYMSG_VIEW());
}

void CrossModifyMsgView::OnCancelClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::CROSSMODIFYMSG_VIEW());
}

PLATFORM_DEFINE_METHODS(CrossModifyMsgView, (BaseUI)) {
    t.add("OnOkClick", &CrossModifyMsgView::OnOkClick);
    t.add("OnCancelClick", &CrossModifyMsgView::OnCancelClick);
}

}  // namespace qorble
