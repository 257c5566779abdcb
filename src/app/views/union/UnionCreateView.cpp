/*
 * Takes a guild name and one icon, sends both to the server, and on a successful reply stores the
 * new guild id and opens UNIONMAIN_VIEW. The checkboxes work as a radio group: a tap goes through
 * chooseIcon, which keeps m_icon and the boxes in step, and OnCreateClick reads that field when it
 * sends.
 */
#include "app/views/union/UnionCreateView.h"

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/CheckBox.h"

namespace qorble {

using platform::Args;
using platform::Value;

UnionCreateView::UnionCreateView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    m_name = editBoxFor("TextField_name");
    bindButtonClick(ui("btn_create"), "OnCreateClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    const ObjectId self = getObjectID();
    // The listener holds the object id instead of this and looks the view up on each tap, so a tap
    // that finds no view does nothing.
    for (int icon = 1; icon <= kIcons; ++icon)
        if (auto box = ui<platform::ui::CheckBox>("CheckBox_icon" + std::to_string(icon)))
            box->addEventListener([self, icon](platform::ui::CheckBox&, platform::ui::CheckBox::EventType) {
                if (auto view = functions::getObjectByIDAs<UnionCreateView>(self)) view->chooseIcon(icon);
            });
    chooseIcon(1);
    uifunctions::setLabel(ui("Text_price"),
                          "x" + Cache::getGameConfigDataById(kPriceConfig).get("value").toText());
}

void UnionCreateView::chooseIcon(int icon) {
    m_icon = icon;
    for (int other = 1; other <= kIcons; ++other)
        if (auto box = ui<platform::ui::CheckBox>("CheckBox_icon" + std::to_string(other))) {
            box->setSelected(other == icon);
            // The chosen box takes no touches, so a tap cannot untick it and leave no icon chosen.
            // For icon 2, box 2 is ticked and locked while 1 and 3 are cleared and open.
            box->setTouchEnabled(other != icon);
        }
}

void UnionCreateView::OnCreateClick(const Args&) {
    const std::string name = m_name ? m_name->getText() : std::string();
    if (name.empty()) {
        showTips(Value(3000006));
        return;
    }
    UnionService::createUnion(name, m_icon);
}

void UnionCreateView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::UNIONCREATE_VIEW());
}

void UnionCreateView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0 || msgId.toNumber() != MsgID::UNION_CREATE) return;
    // Stored before the hall opens, so whatever the opening runs already finds the new guild id.
    Player::setInfluenceId(msgData.get("influenceId"));
    ViewManager::getInstance().openView(ViewConst::UNIONMAIN_VIEW());
}

PLATFORM_DEFINE_METHODS(UnionCreateView, (BaseUI)) {
    t.add("OnCreateClick", &UnionCreateView::OnCreateClick);
    t.add("OnCloseClick", &UnionCreateView::OnCloseClick);
}

}  // namespace qorble
