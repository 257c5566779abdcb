#include "app/views/common/ConfirmTipView.h"

#include "platform/ActionEase.h"
#include "platform/ActionInterval.h"

namespace qorble {

using platform::Args;
using platform::Value;

ConfirmTipView::ConfirmTipView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The layout's text is the template: font, size, colour and width.
    m_content = RichText::create(ui<platform::ui::Text>("Text_content"));
    bindButtonClick(ui("Button_sure"), "OnSureClick");
    bindButtonClick(ui("Button_cancel"), "OnCancelClick");
}

void ConfirmTipView::setData(const Value& vData) {
    BaseUI::setData(vData);
    const Value data = getData();
    const Value content = data.get("content");
    const std::string markup = content.isNil() ? std::string() : content.toText();
    m_content->setText(markup, true);
    for (auto [field, label] : {std::pair{"sureText", "Text_sure"}, {"cancelText", "Text_cancel"}}) {
        const Value text = data.get(field);
        if (text.isNil()) continue;
        if (auto node = ui<platform::ui::Text>(label)) node->setString(text.toText());
    }
    popIn(ui("Image_content"));
}

void ConfirmTipView::popIn(const platform::NodePtr& panel) {
    if (!panel) return;
    panel->stopAllActions();
    panel->setScale(kPopInFrom);
    panel->runAction(platform::EaseBackOut::create(platform::ScaleTo::create(kPopInSeconds, 1)));
}

void ConfirmTipView::answer(std::string_view funcKey) {
    const Value func = getData().get(funcKey);
    onClose(false);
    if (func.isFunction()) func.call();
}

void ConfirmTipView::OnSureClick(const Args&) { answer("sureFunc"); }
void ConfirmTipView::OnCancelClick(const Args&) { answer("cancelFunc"); }

PLATFORM_DEFINE_METHODS(ConfirmTipView, (BaseUI)) {
    t.add("OnSureClick", &ConfirmTipView::OnSureClick);
    t.add("OnCancelClick", &ConfirmTipView::OnCancelClick);
}

}  // namespace qorble
