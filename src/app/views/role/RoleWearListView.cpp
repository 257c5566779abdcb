/*
 * Drives a scrolling list from which the player picks one thing to wear. A subclass passes its
 * item layout, image node and message id, then calls showList; each row is drawn by fillItem, a
 * tap goes out through sendWear, and the matching successful reply ends in leave(). The state of a
 * button is worked out when its item is filled and is not kept in the view.
 */
#include "app/views/role/RoleWearListView.h"

#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/tables/TextTables.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;
using Widget = platform::ui::Widget;
using TouchEventType = platform::ui::TouchEventType;

namespace {
constexpr const char* kEntryId = "__entry_id__";
}  // namespace

RoleWearListView::RoleWearListView(const CreateKey& key, ViewEntryPtr entry, Value data,
                                   std::string_view itemLayout, std::string_view imageNode,
                                   int wearMessage)
    : BaseUI(key, std::move(entry), std::move(data)),
      m_imageNode(imageNode),
      m_itemLayout(itemLayout),
      m_wearMessage(wearMessage) {}

RoleWearListView::~RoleWearListView() = default;

// Subclasses call this from their own constructor body, since fillItem uses the virtual wornId and
// ownedIds, whose overrides are not in effect while this base is being constructed.
void RoleWearListView::showList(const std::vector<Value>& rows) {
    auto scroll = ui<platform::ui::ScrollView>("Scroll_item");
    if (!scroll) return;
    m_list = CommonScroll::create(scroll, m_itemLayout,
                                  [this](const platform::NodePtr& item, const Value& row, int) {
                                      fillItem(item, row);
                                  });
    Value list = Value::table();
    for (const Value& row : rows) list.asTable()->push(row);
    m_list->setDataList(list);
}

void RoleWearListView::fillItem(const platform::NodePtr& item, const Value& row) {
    BaseUI::setImage(functions::getBoundNode(*item, m_imageNode), row.get("icon").toText());
    uifunctions::setLabel(functions::getBoundNode(*item, "text_intro"), row.get("intro").toText());
    auto button = functions::getBoundNode(*item, "btn_state");
    auto widget = std::dynamic_pointer_cast<Widget>(button);
    // Without a button the row still shows its icon and intro.
    if (!widget) return;
    const Value id = row.get("id");
    // Of the texts wearStateText can return, only kWearText leaves the button active; any other is
    // shown on a dimmed button that takes no taps.
    const int text = TextTables::wearStateText(id.toInt().value_or(0), wornId().toInt().value_or(0),
                                               ownedIds().toText());
    const bool canWear = text == TextTables::kWearText;
    widget->setBright(canWear);
    widget->setEnabled(canWear);
    uifunctions::setLabel(button, functions::getString(text));
    // A reused item is wired once and reads the id it shows now.
    widget->setUserData(kEntryId, id);
    if (widget->getUserData("__button_func__").isNil()) {
        addTouchEventListener(button, [this](Widget& sender, TouchEventType type, const Args&) {
            // If the item first showed id 3 and now shows id 7, this sends 7.
            if (type == TouchEventType::Ended) sendWear(sender.getUserData(kEntryId));
        });
    }
}

void RoleWearListView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Replies are matched by message id, not by the id worn, so any successful reply of this kind
    // closes the screen.
    if (msgId.toNumber() == m_wearMessage && msgFlag.toNumber() == 1) leave();
}

void RoleWearListView::leave() { onClose(false); }

void RoleWearListView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) leave();
}

PLATFORM_DEFINE_METHODS(RoleWearListView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &RoleWearListView::OnClick_ui_btn_close);
}

}  // namespace qorble
