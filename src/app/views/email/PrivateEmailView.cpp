/*
 * Takes the receiver's `id` and `name` and an optional `emailId` from the view's data and sends
 * the typed text through EmailService. Sending does not close the view: it closes when the
 * successful EMAIL_PRIVATEEMAIL reply arrives, so a failed send leaves the text in the box.
 */
#include "app/views/email/PrivateEmailView.h"

#include "app/net/MsgID.h"
#include "app/net_service/EmailService.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;

PrivateEmailView::PrivateEmailView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto name = ui<platform::ui::Text>("Text_name")) name->setString(getData().get("name").toText());
    m_msgBox = editBoxFor("TextField_msg");
    if (auto send = ui("btn_send")) bindButtonClick(send, "OnSendClick");
    if (auto close = ui("btn_close")) bindButtonClick(close, "OnCloseClick");
    // The picker is handed the message box, so m_msgBox has to be set first.
    m_faces = std::make_unique<FacePicker>(*this, ui("btn_face"), ui("Panel_face"), m_msgBox);
}

void PrivateEmailView::OnSendClick(const Args&) {
    const Value data = getData();
    const Value emailId = data.get("emailId");
    // An `emailId` of 0 goes out when the letter answers no other; a missing box sends an empty
    // text.
    EmailService::sendPrivateEmail(data.get("id"), m_msgBox ? m_msgBox->getText() : std::string(),
                                   emailId.isNil() ? Value(0) : emailId);
}

void PrivateEmailView::OnCloseClick(const Args&) { onClose(false); }

void PrivateEmailView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() == MsgID::EMAIL_PRIVATEEMAIL && msgFlag.toNumber() == 1.0) onClose(false);
}

PLATFORM_DEFINE_METHODS(PrivateEmailView, (BaseUI)) {
    t.add("OnSendClick", &PrivateEmailView::OnSendClick);
    t.add("OnCloseClick", &PrivateEmailView::OnCloseClick);
}

}  // namespace qorble
