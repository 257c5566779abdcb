/*
 * Shows one red-packet item and sends it off with a wish. The constructor fills the labels from
 * the item's configuration row and binds the two buttons; a tap on send only issues the request,
 * and the screen closes when a successful reply comes back through OnNetMessage.
 */
#include "app/views/redBag/SendRedBagView.h"

#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/RedBagService.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;

SendRedBagView::SendRedBagView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    const Value row = Cache::getOutfitDataById(getData());
    const std::string attribute = row.get("attribute").toText();
    const auto parts = rows::split(attribute, '&');
    // Missing parts become empty text, so a short attribute blanks its labels instead of reading
    // past the list. For "1&10&500", part(0) is "1", part(1) is "10" and part(2) is "500".
    auto part = [&](std::size_t i) { return i < parts.size() ? std::string(rows::trim(parts[i])) : ""; };
    if (auto count = ui<platform::ui::Text>("Text_count")) count->setString(part(1));
    if (auto total = ui<platform::ui::Text>("Text_total")) total->setString(part(2));
    if (part(0) == "1" || part(0) == "2") setImage(ui("Image_kind"), "resource/red/red_zi" + part(0) + ".png");
    m_wish = editBoxFor("TextField_wish");
    bindButtonClick(ui("btn_send"), "OnSendClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
}

void SendRedBagView::OnSendClick(const Args&) {
    RedBagService::SendRedBag(getData(), m_wish ? m_wish->getText() : std::string());
}

void SendRedBagView::OnCloseClick(const Args&) { onClose(false); }

void SendRedBagView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A failed reply does not close the screen here, so the player can try again.
    if (msgId.toNumber() == MsgID::SEND_REDBAG && msgFlag.toNumber() == 1.0) onClose(false);
}

PLATFORM_DEFINE_METHODS(SendRedBagView, (BaseUI)) {
    t.add("OnSendClick", &SendRedBagView::OnSendClick);
    t.add("OnCloseClick", &SendRedBagView::OnCloseClick);
}

}  // namespace qorble
