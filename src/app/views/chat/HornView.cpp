/*
 * Shows the horn count, takes the message and passes it to the chat service. A click on send
 * doesn't close the view; that waits for the reply in OnNetMessage, so until then the typed text
 * stays in the box.
 */
#include "app/views/chat/HornView.h"

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/ChatService.h"
#include "app/views/common/RichText.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;

HornView::HornView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    const Value hornId = Cache::getGameConfigDataById(kHornItemConfig).get("value");
    // Without a configured item id the count is 0 and the item cache isn't asked.
    const double count = hornId.isNil() ? 0 : Cache::getItemCountByBaseId(hornId);
    m_count = RichText::create(ui<platform::ui::Text>("Text_count"));
    m_count->setText(functions::getString(3000073, count > 0 ? "" : "255,0,0", count, 10));
    m_msgBox = editBoxFor("TextField_msg");
    if (auto send = ui("btn_send")) bindButtonClick(send, "OnSendClick");
    if (auto close = ui("btn_close")) bindButtonClick(close, "OnCloseClick");
    m_faces = std::make_unique<FacePicker>(*this, ui("btn_face"), ui("Panel_face"), m_msgBox);
}

void HornView::OnSendClick(const Args&) {
    const std::string message = m_msgBox ? m_msgBox->getText() : std::string();
    // Trimming serves only this test; the message is sent with its blanks as typed.
    if (rows::trim(message).empty()) {
        showTips(Value(3000002));
        return;
    }
    ChatService::sendMessage(kHornChannel, message);
}

void HornView::OnCloseClick(const Args&) { onClose(false); }

void HornView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Only flag 1 on the chat reply closes the view here; with another flag the player can change
    // the text and send again.
    if (msgId.toNumber() == MsgID::SEND_CHATMSG && msgFlag.toNumber() == 1.0) onClose(false);
}

// These names must equal the strings given to bindButtonClick in the constructor.
PLATFORM_DEFINE_METHODS(HornView, (BaseUI)) {
    t.add("OnSendClick", &HornView::OnSendClick);
    t.add("OnCloseClick", &HornView::OnCloseClick);
}

}  // namespace qorble
