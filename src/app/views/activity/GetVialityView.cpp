/*
 * Shows when stamina is handed out and lets the player claim it. The page opens with the button
 * locked and asks for the current state. Replies to the request and to a claim both go through
 * showState(), so the button follows the server's latest word rather than the tap.
 */
#include "app/views/activity/GetVialityView.h"

#include "app/common/FunctionsText.h"
#include "app/net/MsgID.h"
#include "app/net_service/ActivityService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"

namespace qorble {

using platform::Value;

namespace {
constexpr int kClaimText = 2000041;    // 领取
constexpr int kLaterText = 2000042;    // 稍后
constexpr int kRestoredText = 2000121;  // 恢复8点体力
}  // namespace

GetVialityView::GetVialityView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : ActivityBase(key, std::move(entry), std::move(data)) {
    // Clears the layout's text and locks the button until the first reply arrives.
    NodeSet(*this).text("Text_time", "");
    showState(Value(0));
    if (auto button = ui("Button_get")) {
        // Nothing of the page is used here, so the callback needs no object id. The tap changes no
        // state itself; that waits for the reply.
        addTouchEventListener(button, [](Widget& sender, TouchEventType kind, const platform::Args&) {
            initateButtonClick(sender, kind, kPressedScale);
            if (kind == TouchEventType::Ended) ActivityService::toGetViality();
        });
    }
    ActivityService::getVialityInfo();
}

void GetVialityView::showState(const Value& state) {
    // Only a state of exactly 1 unlocks the claim; a missing or non-numeric one compares unequal
    // and leaves the button disabled with the "later" text.
    const bool claimable = state.toNumber() == 1.0;
    NodeSet nodes(*this);
    nodes.enable("Button_get", claimable);
    nodes.text("Button_get", functions::getString(claimable ? kClaimText : kLaterText));
    nodes.show("Image_can", claimable);
}

// The stamina page shows every reply of its messages, whatever the flag: the claim's toast
// alone waits for a success.
bool GetVialityView::actsOnFlag(const Value& msgId, const Value& msgFlag) const {
    const auto id = msgId.toNumber();
    return BaseUI::actsOnFlag(msgId, msgFlag) || id == MsgID::GET_VIALITYINFO || id == MsgID::TO_GET_VIALITY;
}

void GetVialityView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    ActivityBase::OnNetMessage(msgId, msgFlag, msgData);
    const auto id = msgId.toNumber();
    if (id != MsgID::GET_VIALITYINFO && id != MsgID::TO_GET_VIALITY) return;
    NodeSet(*this).text("Text_time", msgData.get("time").toText());
    // A claim reply carries the state too, so a claim that leaves it at anything but 1 locks the
    // button without a second request.
    showState(msgData.get("state"));
    // The toast tells of stamina gained: only a claim that succeeded gained any.
    if (id == MsgID::TO_GET_VIALITY && msgFlag.toNumber() == 1.0)
        functions::showCommonTips(Value(kRestoredText));
}

PLATFORM_DEFINE_METHODS(GetVialityView, (ActivityBase)) {}

}  // namespace qorble
