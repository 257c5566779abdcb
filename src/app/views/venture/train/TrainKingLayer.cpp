/*
 * Shows the champion from one data table and redraws the whole page on each of two messages. The
 * reply to the champion request replaces that table, while the reply to a like updates it; both
 * then go through refresh, which reads everything from getData. The buttons send the like or open
 * another view and never change the page themselves.
 */
#include "app/views/venture/train/TrainKingLayer.h"

#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/TrainService.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;

TrainKingLayer::TrainKingLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Only a TRAIN_KING answer counts here; refresh ends the hiding through showAnswered.
    hideUntilAnswered(MsgID::TRAIN_KING);
}

void TrainKingLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    const auto id = msgId.toNumber();
    if (id != MsgID::TRAIN_KING && id != MsgID::TRAIN_CLICK_GIFT) return;
    if (id == MsgID::TRAIN_KING) {
        setData(msgData);
    } else {
        // A like reply goes to updateData and not setData, because refresh still needs the name,
        // sex and configId fetched earlier.
        updateData(msgData);
    }
    refresh();
}

void TrainKingLayer::refresh() {
    showAnswered();
    const Value data = getData();
    // The like level is looked up by configId. Without a matching row the level label is emptied,
    // so the suffix never stands alone.
    const Value level = Cache::getLiskeAward(data.get("configId"));
    uifunctions::setLabel(ui("Text_name"), rows::text(data, "name"));
    uifunctions::setLabel(ui("Text_give"), rows::text(data, "likeCount"));
    uifunctions::setLabel(ui("Text_gold"), rows::text(level, "awardCoin"));
    uifunctions::setLabel(ui("Text_level"),
                          level.isTable() ? rows::text(level, "name") + kLikeSuffix : "");
    // Exactly one figure shows: sex 1 picks Image_role_nan, and any other or missing value picks
    // Image_role_nv.
    const bool male = data.get("sex").toNumber() == 1;
    if (auto figure = ui("Image_role_nan")) figure->setVisible(male);
    if (auto figure = ui("Image_role_nv")) figure->setVisible(!male);
    // A missing state leaves the like button on; only 1 turns it and its caption off.
    const bool canLike = data.get("state").toNumber() != 1;
    for (const char* name : {"Button_click", "Button_click_text"})
        if (auto widget = ui<Widget>(name)) widget->setEnabled(canLike);
}

// Does not look at state itself: refresh disables the button, and the new count appears when the
// reply arrives.
void TrainKingLayer::OnClick_ui_Button_click(const Args& args) {
    if (uifunctions::touchEnded(args)) TrainService::sendClickGift();
}

void TrainKingLayer::OnClick_ui_Button_rank(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::TRAIN_KING_RANK());
}

void TrainKingLayer::OnClick_ui_Button_shop(const Args& args) {
    if (uifunctions::touchEnded(args)) ViewManager::getInstance().openView(ViewConst::TRAIN_SHOP());
}

// Passes data_ itself and not a copy, which is what lets the settings view work on the same table.
void TrainKingLayer::OnClick_ui_Button_welfare(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::TRAIN_KING_WELFARE(), data_);
}

// Opens MAIN_VIEW where the tournament pop-ups call onClose.
void TrainKingLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

PLATFORM_DEFINE_METHODS(TrainKingLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_click", &TrainKingLayer::OnClick_ui_Button_click);
    t.add("OnClick_ui_Button_rank", &TrainKingLayer::OnClick_ui_Button_rank);
    t.add("OnClick_ui_Button_shop", &TrainKingLayer::OnClick_ui_Button_shop);
    t.add("OnClick_ui_Button_welfare", &TrainKingLayer::OnClick_ui_Button_welfare);
    t.add("OnClick_ui_Button_close", &TrainKingLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
