/*
 * Sends a typed gift code and, on a successful reply, shows the items received. Both steps share
 * the edit box m_code, which is emptied only after success.
 */
#include "app/views/activity/PackageCodeView.h"

#include "app/net/MsgID.h"
#include "app/net_service/ActivityService.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Value;

PackageCodeView::PackageCodeView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : ActivityBase(key, std::move(entry), std::move(data)) {
    m_code = editBoxFor("TextField_code");
}

void PackageCodeView::OnClick_ui_Button_sure(const platform::Args& args) {
    // The box is tested for null before its text is read, so the order of these conditions
    // matters.
    if (!uifunctions::touchEnded(args) || !m_code || m_code->getText().empty()) return;
    ActivityService::InputGiftCode(m_code->getText());
}

void PackageCodeView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    ActivityBase::OnNetMessage(msgId, msgFlag, msgData);
    // Other messages and replies whose flag is not 1 stop here, which leaves the typed text in
    // place.
    if (msgFlag.toNumber() != 1.0 || msgId.toNumber() != MsgID::INPUT_GIFT_CODE) return;
    uifunctions::showGetItems(msgData.get("list"));
    if (m_code) m_code->setText("");
}

PLATFORM_DEFINE_METHODS(PackageCodeView, (ActivityBase)) {
    t.add("OnClick_ui_Button_sure", &PackageCodeView::OnClick_ui_Button_sure);
}

}  // namespace qorble
