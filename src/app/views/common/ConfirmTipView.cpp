/*
 * Runs a two-button confirmation from its view data. The constructor turns the layout's label into
 * a rich text and binds both buttons; each setData then writes the markup and the button labels
 * and restarts the pop-in. Both button handlers end in answer and differ only in the data key they
 * pass for the callback. setData writes to m_content untested, so it relies on the constructor
 * having made it.
 */
#include "app/views/common/ConfirmTipView.h"

#include <algorithm>
#include <limits>

#include "platform/ActionEase.h"
#include "platform/ActionInterval.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// How tall the content may grow from the label's anchor without passing the panel's top or
// reaching down to the buttons; 0 (no bound) when the layout gives no panel.
float roomAboveButtons(const platform::ui::Text& label) {
    const platform::Node* panel = label.getParent();
    if (!panel) return 0;
    float bottom = 0;
    for (const char* name : {"Button_sure", "Button_cancel"})
        if (auto button = panel->getChildByName(name))
            bottom = std::max(bottom, button->getBoundingBox().maxY());
    const float top = panel->getContentSize().height;
    const float y = label.getPositionY();
    const float anchor = label.getAnchorPoint().y;
    const float scale = label.getScaleY();
    // The anchor point must lie strictly between the buttons and the panel's top, or the room
    // below would come out zero or negative. The scale is a divisor, so zero is refused too.
    if (top <= 0 || scale <= 0 || y <= bottom || y >= top) return 0;
    // Growth splits at the anchor: the share `anchor` goes down, the rest up, and the tighter side
    // decides. With y 200, bottom 100, top 260 and anchor 0.5, down allows 200 and up 120, so room
    // is 120; at scale 0.5 that makes 240 in the label's own units. An anchor of 0 or 1 skips the
    // side that does not grow, which also avoids a division by zero.
    float room = std::numeric_limits<float>::max();
    if (anchor > 0) room = std::min(room, (y - bottom) / anchor);
    if (anchor < 1) room = std::min(room, (top - y) / (1 - anchor));
    return room / scale;
}

}  // namespace

ConfirmTipView::ConfirmTipView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The layout's text is the template: font, size, colour and width.
    auto label = ui<platform::ui::Text>("Text_content");
    m_content = RichText::create(label);
    if (label) m_content->setMaxHeight(roomAboveButtons(*label));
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
    // An open during a running pop-in would otherwise leave two actions writing the scale at once.
    panel->stopAllActions();
    panel->setScale(kPopInFrom);
    panel->runAction(platform::EaseBackOut::create(platform::ScaleTo::create(kPopInSeconds, 1)));
}

void ConfirmTipView::answer(std::string_view funcKey) {
    // Taken into a local before the close, so nothing after onClose reads the view's data.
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
