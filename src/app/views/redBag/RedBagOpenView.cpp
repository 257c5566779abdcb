/*
 * Draws one opened packet from the reply held as view data, on two panels of which one is visible
 * at a time. The constructor binds the buttons, creates the row list and calls show for the first
 * panel; the list is filled when the player asks to look. New data on a living view goes through
 * setData, which redraws from the first panel. The pop-up switch is not stored here but read from
 * and written to RedBagManager.
 */
#include "app/views/redBag/RedBagOpenView.h"

#include "app/cache/Player.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/manager/RedBagManager.h"
#include "app/manager/ViewManager.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

RedBagOpenView::RedBagOpenView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Buttons are bound by method name, so these strings must match the names registered at the
    // end.
    bindButtonClick(ui("btn_look"), "OnLookClick");
    bindButtonClick(ui("Panel_switch"), "OnSwitchClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list"))
        m_list = CommonScroll::create(  // lives and dies with this view
            scroll, std::string(kRowLayout),
            [this](const NodePtr& row, const Value& grabber, int) { fillRow(row, grabber); });
    show(getData());
}

void RedBagOpenView::setData(const Value& vData) {
    // Compared before BaseUI::setData, which replaces the stored data; afterwards old and new
    // could no longer be told apart. Equal data, or data set where there was none, triggers no
    // redraw.
    const bool again = !getData().isNil() && getData() != vData;
    BaseUI::setData(vData);
    if (again) show(getData());
}

// Builds a new table on each call, empty when the reply has no list. Both the amount shown and the
// second panel use it, so they skip the same malformed entries.
Value RedBagOpenView::grabbers() const {
    Value list = Value::table();
    if (auto all = getData().get("hongBaoInfo").get("roleInfoList").asTable())
        for (const Value& grabber : all->array())
            if (grabber.isTable() && !grabber.get("roleId").isNil()) list.asTable()->push(grabber);
    return list;
}

void RedBagOpenView::show(const Value& reply) {
    const Value packet = reply.get("hongBaoInfo");
    // A redraw returns to the first panel, because the rows of the second may still belong to the
    // previous packet.
    if (auto first = ui("Panel_first")) first->setVisible(true);
    if (auto second = ui("Panel_second")) second->setVisible(false);
    setImage(ui("Image_head"), functions::getRoleIcon(packet.get("icon")));
    setImage(ui("Image_vip"), functions::getVipIconbyVip(packet.get("vipLevel")));
    uifunctions::setLabel(ui("Text_name"), packet.get("name").toText());
    uifunctions::setLabel(ui("Text_content"), packet.get("content").toText());
    // The starting value, replaced below if the player is among the grabbers: with nowCount 5 and
    // an own entry whose money is 12, the label shows 12.
    Value amount = packet.get("nowCount");
    const Value me = Player::getRoleId();
    const Value list = grabbers();  // the walk reads into it: it must outlive the loop
    for (const Value& grabber : list.asTable()->array())
        if (functions::sameId(grabber.get("roleId"), me)) amount = grabber.get("money");
    uifunctions::setLabel(ui("Text_amount"), amount.toText());
    uifunctions::setLabel(ui("Text_total"), functions::getString(5000027, packet.get("maxCount"), packet.get("sumMoney")));
    showTick();
}

void RedBagOpenView::showTick() {
    // The tick is the inverse of the setting: it is visible while the pop-up is switched off.
    if (auto tick = ui("Image_tick")) tick->setVisible(!RedBagManager::getInstance().IsShow());
}

void RedBagOpenView::OnSwitchClick(const Args&) {
    auto& manager = RedBagManager::getInstance();
    // Flips the manager's flag, then showTick reads it back, so the tick follows the stored
    // setting.
    manager.SetShow(!manager.IsShow());
    showTick();
}

void RedBagOpenView::OnLookClick(const Args&) {
    if (auto first = ui("Panel_first")) first->setVisible(false);
    if (auto second = ui("Panel_second")) second->setVisible(true);
    // The list exists only if the layout has the scroll node, hence the check; the rows are
    // rebuilt from the current data on each press.
    if (m_list) m_list->setDataList(grabbers(), 1);
}

void RedBagOpenView::fillRow(const NodePtr& row, const Value& grabber) {
    // Stores the record on the row itself; the avatar handler below is given its record as a
    // parameter and captures none, so it does not depend on this call's grabber.
    CellRecord::set(row, grabber);
    setImage(functions::getBoundNode(*row, "Image_head"), functions::getRoleIcon(grabber.get("icon")));
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_name"), grabber.get("name").toText());
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_money"), grabber.get("money").toText());
    // Visible only for a luck value of exactly 1. Setting it in both cases also clears a mark left
    // on a row that is filled again.
    if (auto luck = functions::getBoundNode(*row, "Image_luck"))
        luck->setVisible(grabber.get("luck").toNumber() == 1.0);
    CellRecord::wire(
        *this, row, "btn_head",
        [](const Value& shown) {
            ViewManager::getInstance().openView(ViewConst::PLAYERINFO_VIEW(), shown.get("roleId"));
        },
        1.1f);
}

void RedBagOpenView::OnCloseClick(const Args&) {
    // The view closes before the manager is told, so that a following packet is not opened while
    // this one is still up.
    onClose(false);
    RedBagManager::getInstance().onOpenViewClosed();
}

PLATFORM_DEFINE_METHODS(RedBagOpenView, (BaseUI)) {
    t.add("OnLookClick", &RedBagOpenView::OnLookClick);
    t.add("OnSwitchClick", &RedBagOpenView::OnSwitchClick);
    t.add("OnCloseClick", &RedBagOpenView::OnCloseClick);
}

}  // namespace qorble
