/*
 * Shows one group of discount goods at a time, marked with what the player has already bought.
 * Replies are stored in the view data and then refresh redraws everything from it. Choosing a
 * group changes only m_group and redraws the button and the goods from the same stored data,
 * without a new request.
 */
#include "app/views/venture/train/TrainShopLayer.h"

#include <algorithm>
#include <string>

#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/TrainService.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

std::string groupButton(int group) { return "Button_favor" + std::to_string(group); }

// An id that is not a number is never bought. Without the test on want, two empty optionals would
// compare equal and match such an id to a non-numeric entry.
bool bought(const Value& idList, const Value& id) {
    const auto& ids = idList.asTable();
    if (!ids) return false;
    const auto want = id.toNumber();
    return want && std::any_of(ids->array().begin(), ids->array().end(),
                               [&](const Value& v) { return v.toNumber() == want; });
}

}  // namespace

TrainShopLayer::TrainShopLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    for (int group = 1; group <= kGroups; ++group) {
        auto button = ui(groupButton(group));
        if (!button) continue;
        setButtonGroup("group", button);
        // group is captured by value because the listener runs after the loop has ended.
        addTouchEventListener(button, [this, group](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended) selectGroup(group);
        });
    }
    hideUntilAnswered(MsgID::TRAIN_DISCOUNT_SHOP);
    TrainService::sendGetShopData();
}

void TrainShopLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    const auto id = msgId.toNumber();
    // A msgId that is not a number leaves id empty, which differs from both constants and so
    // returns here too.
    if (id != MsgID::TRAIN_DISCOUNT_SHOP && id != MsgID::TRAIN_BUY_DISCOUNT_ITEM) return;
    if (id == MsgID::TRAIN_DISCOUNT_SHOP) {
        setData(msgData);
    } else {
        updateData(msgData);
    }
    refresh();
}

void TrainShopLayer::refresh() {
    showAnswered();
    drawGroups();
    uifunctions::creatCoolTimer(getData().get("time").toNumber().value_or(0), 1, ui("Text_time"));
    drawGoods();
    uifunctions::setLabel(ui("Text_hunyu"), rows::text(getData(), "badge"));
}

void TrainShopLayer::selectGroup(int group) {
    // A group outside 1 to kGroups keeps the current selection.
    if (group < 1 || group > kGroups) return;
    m_group = group;
    drawGroups();
    drawGoods();
}

void TrainShopLayer::drawGroups() {
    if (auto button = ui<Widget>(groupButton(m_group))) __selectButton__(*button);
}

void TrainShopLayer::drawGoods() {
    const Value idList = getData().get("idList");
    Value goods = Cache::getMasterShopConfig().get(m_group);
    // A group without goods becomes an empty list, so the panel is still redrawn.
    if (!goods.isTable()) goods = Value::list({});
    // The flag is written on every draw, true or false, so an earlier value never lingers. With
    // idList {3, 7}, record 3 gets true and record 4 false.
    for (const Value& record : goods.asTable()->array())
        record.set("is_buy", bought(idList, record.get("id")));
    uifunctions::createShopItems(ui("Panel_shop"), goods, kShopType);
}

void TrainShopLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(TrainShopLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_close", &TrainShopLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
