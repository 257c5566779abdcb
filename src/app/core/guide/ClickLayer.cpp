/*
 * Points a finger at a node of another view and passes a press on the finger to that node's stored
 * handler. getInstance opens the layer hidden, setClick stores target and step, places the finger
 * and shows the layer, and the touch handlers then work from those two stored values. The target
 * is held weakly, so its view can close while the finger still points at it.
 */
#include "app/core/guide/ClickLayer.h"

#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "platform/Armature.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::TouchEventType;
using platform::ui::Widget;

PLATFORM_DEFINE_METHODS(ClickLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_click", &ClickLayer::OnClick_ui_Button_click);
    t.add("OnMaskLayerClick", &ClickLayer::OnMaskLayerClick);
}

namespace {
constexpr double kClickSeconds = 2;
}

ClickLayer::ClickLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    hideSwallowLayer();
}

std::shared_ptr<ClickLayer> ClickLayer::getInstance() {
    auto& views = ViewManager::getInstance();
    if (auto open = views.getViewAs<ClickLayer>(ViewConst::GUIDE_CLICK_VIEW())) return open;
    // A newly opened layer stays hidden until setClick gives it a target. The result is null when
    // the view could not be opened as a ClickLayer, so callers must check it.
    auto made = std::dynamic_pointer_cast<ClickLayer>(views.openView(ViewConst::GUIDE_CLICK_VIEW()));
    if (made) made->setVisible(false);
    return made;
}

void ClickLayer::setClick(const NodePtr& target, const Value& event) {
    target_ = target;
    event_ = event;
    auto finger = ui("Button_click");
    if (target && finger && rootNode_) {
        const platform::Size size = target->getContentSize();
        const platform::Vec2 anchor = target->getAnchorPoint();
        // A node's position is that of its anchor, so the offset to the middle is added: a target
        // of 80 by 40 at (100, 50) with anchor (0, 0) has its centre at (140, 70).
        platform::Vec2 centre = target->getPosition();
        centre.x += (0.5f - anchor.x) * size.width;
        centre.y += (0.5f - anchor.y) * size.height;
        const platform::Vec2 world =
            target->getParent() ? target->getParent()->convertToWorldSpace(centre) : centre;
        const platform::Vec2 local = finger->getParent()
                                         ? finger->getParent()->convertToNodeSpace(world)
                                         : rootNode_->convertToNodeSpace(world);
        if (auto animation = ui<platform::Armature>("ArmatureNode_1"))
            animation->getAnimation().play("Animation1");
        finger->setPosition(local);
    }
    setVisible(true);
    swallowTouches(!(rows::num(event, "force") == 0));
}

void ClickLayer::hide() { setVisible(false); }

void ClickLayer::OnClick_ui_Button_click(const Args& args) {
    auto target = target_.lock();
    if (!target || args.size() < 2) return;
    auto* widget = dynamic_cast<Widget*>(target.get());
    const auto type = static_cast<TouchEventType>(args[1].asInt());
    if (type == TouchEventType::Began) {
        if (widget) widget->setHighlighted(true);
        return;
    }
    // The interval is asked for only when a touch has ended, because the condition stops earlier
    // for other touch types.
    if (type != TouchEventType::Ended || !clickInterval(kClickSeconds)) return;
    if (widget) widget->setHighlighted(false);
    const Value pressed = target->getUserData("__button_func__");
    if (!pressed.isFunction()) return;
    // Copied before the call because the target's handler may run setClick for the next step, and
    // ButtonClick must still carry the step that was pressed.
    const Value event = event_;
    pressed.call({Value(target), Value(static_cast<double>(TouchEventType::Ended))});
    dispatchEvent("ButtonClick", {event});
}

void ClickLayer::OnMaskLayerClick(const Args&) {
    if (isVisible() && rows::num(event_, "force") == 0) dispatchEvent("CancelClick", {event_});
}

}  // namespace qorble
