/*
 * Lets the player pick a like level and keeps the day label in step with the replies. A press goes
 * to chooseLevel, which sends the level itself or leaves that to the confirmation view. Either way
 * the answer arrives in OnNetMessage, which merges it into the view data and redraws. The view
 * data is the only state: its two counts decide both the label and the way a press takes.
 */
#include "app/views/venture/KingWelfareLayer.h"

#include <string>

#include "app/common/FunctionsText.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/TrainService.h"
#include "app/views/common/UIFunction.h"
#include "app/views/venture/train/TrainConfig.h"

namespace qorble {

using platform::Args;
using platform::Value;

KingWelfareLayer::KingWelfareLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    constexpr int kLevels[] = {TRAIN_LIKS::NORMAL, TRAIN_LIKS::MIDDLE, TRAIN_LIKS::TRAIN_HIGHT};
    for (int level : kLevels) {
        auto button = ui("Button_level" + std::to_string(level));
        if (!button) continue;
        // The level is captured by value because the loop variable is gone when the press comes.
        addTouchEventListener(button, [this, level](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended) chooseLevel(level);
        });
    }
    drawDay();
}

void KingWelfareLayer::chooseLevel(int level) {
    const Value data = getData();
    const auto now = data.get("nowCount").toNumber();
    const auto last = data.get("maxCount").toNumber();
    // Both counts must be numbers, or the confirmation opens. The test is on their presence, so 0
    // counts as present: 7 of 7 sends at once, 3 of 7 asks first.
    if (now && last && *now == *last) {
        TrainService::sendSetLikes(level);
        return;
    }
    ViewManager::getInstance().openView(ViewConst::TRAIN_KING_REWARD_WELFARE(),
                                        Value::record({{"configID", level}}));
}

void KingWelfareLayer::OnNetMessage(const Value& msgId, const Value& msgFlag,
                                    const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::TRAIN_SET_LIKES || msgFlag.toNumber() != 1) return;
    const Value goods = msgData.get("baseGoods");
    if (goods.isTable() && goods.length() > 0) uifunctions::showGetItems(goods);
    // Merged before drawDay, which reads the counts back from the view data.
    updateData(msgData);
    drawDay();
}

void KingWelfareLayer::drawDay() {
    const Value data = getData();
    uifunctions::setLabel(
        ui("Text_time"),
        functions::formatPrintf(kDayFormat, {data.get("nowCount"), data.get("maxCount")}));
}

void KingWelfareLayer::OnClick_ui_Button_rule(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::RULETIP_VIEW(),
                                            Value(functions::getString(kRulesText)));
}

void KingWelfareLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(KingWelfareLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_rule", &KingWelfareLayer::OnClick_ui_Button_rule);
    t.add("OnClick_ui_Button_close", &KingWelfareLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
