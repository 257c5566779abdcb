/*
 * Plays a dialogue line by line and finishes the caller's order after the last one. setDialogue
 * loads the lines and shows the first, each finished touch calls showNextLine, and running past
 * the end leads to finishDialogue, which clears the state and reports the end. An index of 0 means
 * idle.
 */
#include "app/core/guide/DialogueLayer.h"

#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/utils/FunctionsObjects.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;
using platform::ui::TouchEventType;

PLATFORM_DEFINE_METHODS(DialogueLayer, (BaseUI)) {}

DialogueLayer::DialogueLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The listener keeps the object id instead of this pointer and looks the layer up at each
    // touch. The index test drops touches that arrive while no dialogue is running.
    const ObjectId self = getObjectID();
    addTouchEventListener(ui("Panel_touch"), [self](Widget&, TouchEventType type, const Args&) {
        if (type != TouchEventType::Ended) return;
        auto layer = functions::getObjectByIDAs<DialogueLayer>(self);
        if (layer && layer->isVisible() && layer->m_index > 0) layer->showNextLine();
    });
}

std::shared_ptr<DialogueLayer> DialogueLayer::getInstance() {
    auto& views = ViewManager::getInstance();
    if (auto open = views.getViewAs<DialogueLayer>(ViewConst::GUIDE_DIALOGUE_VIEW())) return open;
    auto made =
        std::dynamic_pointer_cast<DialogueLayer>(views.openView(ViewConst::GUIDE_DIALOGUE_VIEW()));
    if (made) made->setVisible(false);
    return made;
}

void DialogueLayer::setDialogue(double dialogId, const Value& event) {
    setVisible(true);
    m_index = 0;
    m_event = event;
    m_dialogId = dialogId;
    m_lines = Cache::getDialogData(m_dialogId);
    showNextLine();
    hideSwallowLayer();
}

void DialogueLayer::hide() { setVisible(false); }

void DialogueLayer::showNextLine() {
    ++m_index;
    const auto lines = m_lines.asTable();
    const Value line = lines ? lines->get(static_cast<double>(m_index)) : Value();
    if (!line.isTable()) {
        finishDialogue();
        return;
    }
    const std::string portrait = rows::text(line, "resPath");
    // Exactly 1 selects holder 1, and other values select holder 0. The loop visits both holders
    // so that the previous speaker's portrait is hidden when the side changes or the line has
    // none.
    const int side = rows::num(line, "reversal") == 1 ? 1 : 0;
    for (int holder = 0; holder <= 1; ++holder) {
        auto node = ui("Node_role_" + std::to_string(holder));
        if (!node) continue;
        const bool shown = !portrait.empty() && holder == side;
        node->setVisible(shown);
        if (!shown) continue;
        node->removeAllChildren();
        auto sprite = platform::ui::Sprite::create(portrait);
        sprite->setAnchorPoint({0.5f, 0});
        node->addChild(sprite);
    }
    if (auto text = ui<platform::ui::Text>("Text_txt")) text->setString(rows::text(line, "content"));
}

void DialogueLayer::finishDialogue() {
    // The state goes first: finishing the order may start the next dialogue at once.
    const Value event = m_event;
    m_index = 0;
    m_event = Value();
    m_dialogId = Value();
    m_lines = Value();
    dispatchGlobalEvent("global_dialogue_finish", {event});
    // Hiding comes before finishEvent, because a next dialogue started from there would otherwise
    // be hidden as soon as it appeared.
    hide();
    finishEvent(event);
}

}  // namespace qorble
