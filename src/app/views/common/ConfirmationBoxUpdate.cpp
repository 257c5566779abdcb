/*
 * Shows a one-button notice and re-uses the live one. getInstance returns that box or asks the
 * view manager for one, update fills it from a record and keeps the record, and a press ends in
 * onSure, which takes the callback from the record kept last. A second update before the press
 * therefore replaces the first one's callback.
 */
#include "app/views/common/ConfirmationBoxUpdate.h"

#include "app/Runtime.h"
#include "app/manager/ViewManager.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/ConfirmTipView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Value;

namespace {
// Weak, so this slot does not keep a removed notice alive; a failed lock tells getInstance to open
// another.
struct LiveNotice {
    std::weak_ptr<ConfirmationBoxUpdate> view;
};
}  // namespace

ConfirmationBoxUpdate::ConfirmationBoxUpdate(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    auto sure = ui<platform::ui::Widget>("Button_sure");
    if (auto place = ui("Node_pos_1"); place && sure)
        sure->setPosition(convertLocalPositon(*sure, *place));
    if (auto cancel = ui("Button_cancel")) cancel->setVisible(false);
    if (sure) {
        // Its own handler: the notice makes no click sound.
        const ObjectId self = getObjectID();
        // The listener is stored on a button inside this view, so a shared pointer captured in it
        // would keep the view alive through its own child. The id is looked up at each press
        // instead, and a view that is gone or released is ignored.
        sure->setTouchEnabled(true);
        sure->addTouchEventListener([self](platform::ui::Widget&, TouchEventType type) {
            if (type != TouchEventType::Ended) return;
            auto view = std::dynamic_pointer_cast<ConfirmationBoxUpdate>(
                functions::getObjectByID(self));
            if (view && !view->isRelease()) view->onSure();
        });
    }
}

std::shared_ptr<ConfirmationBoxUpdate> ConfirmationBoxUpdate::getInstance() {
    LiveNotice& live = Runtime::current().slot<LiveNotice>();
    auto view = live.view.lock();
    // A box that is still referenced but already released or taken off its parent does not count
    // as live.
    if (view && !view->isRelease() && view->getParent()) return view;
    view = std::dynamic_pointer_cast<ConfirmationBoxUpdate>(
        ViewManager::getInstance().openView(ViewConst::NET_CONFIRMTIPVIEW()));
    live.view = view;
    return view;
}

void ConfirmationBoxUpdate::update(const Value& record) {
    setVisible(true);
    m_ConfigData = record;
    // On a re-used box, missing content empties the text, while a missing sureText leaves the
    // previous label.
    if (auto text = ui<platform::ui::Text>("Text_content"))
        text->setString(record.get("content").isNil() ? std::string()
                                                        : record.get("content").toText());
    if (const Value sureText = record.get("sureText"); !sureText.isNil())
        if (auto label = ui<platform::ui::Text>("Text_sure")) label->setString(sureText.toText());
    ConfirmTipView::popIn(ui("Image_content"));
}

void ConfirmationBoxUpdate::onSure() {
    // Removing the view may drop its last owner; this pointer keeps the object valid until the
    // method returns.
    auto keepAlive = sharedAs<ConfirmationBoxUpdate>();
    const Value func = m_ConfigData.get("sureFunc");
    // The box goes first: an action that fails at once opens the next one, which must stay.
    removeView();
    if (func.isFunction()) func.call();
}

PLATFORM_DEFINE_METHODS(ConfirmationBoxUpdate, (BaseUI)) {}

}  // namespace qorble
