/*
 * Shows the text or number in its data as it stands, without a message-table lookup, and closes
 * when a touch on its button ends.
 */
#include "app/views/common/RuleTipView.h"

#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;

RuleTipView::RuleTipView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    const Value text = getData();
    // A number appears as its digits; data of another kind, nil included, gives an empty text.
    if (auto content = ui<platform::ui::Text>("Text_content"))
        content->setString(text.isText() || text.isNumber() ? text.toText() : std::string());
}

void RuleTipView::OnClick_ui_Button_close(const Args& args) {
    if (args.size() > 1 && args[1].asInt() == static_cast<int>(TouchEventType::Ended))
        onClose(false);
}

PLATFORM_DEFINE_METHODS(RuleTipView, (BaseUI)) {
    t.add("OnClick_ui_Button_close", &RuleTipView::OnClick_ui_Button_close);
}

}  // namespace qorble
