/*
 * Fills a pop-up for one box entirely in the constructor, from the data it was opened with and a
 * row of the game config. The claim button sends that box's index, and a successful award reply
 * closes the view. The state is read once, so the button is not redrawn while the view is open.
 */
#include "app/views/task/ActiveAwardView.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/TaskService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/task/TaskView.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {
constexpr int kLimitText = 5000060;
constexpr int kClaimedText = 5000010;
constexpr int kClaimText = 5000011;
}  // namespace

ActiveAwardView::ActiveAwardView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    const Value box = getData();
    const auto index = static_cast<std::size_t>(rows::num(box, "index"));
    const std::string rewards = rows::text(Cache::getGameConfigDataById(TaskView::kBoxRewardRow), "content");
    const auto entries = rows::split(rewards, ';');
    const NodeSet nodes(*this);
    // `index` counts from 1 and the entries from 0: index 2 of "a;b;c" takes entries[1]. An index
    // outside the list leaves icon, frame and name as the layout has them.
    if (index >= 1 && index <= entries.size())
        uifunctions::loadItemByData(std::string(rows::trim(entries[index - 1])), ui("Image_icon"),
                                    ui("Image_frame"), ui("Text_name"));
    nodes.text("Text_limit", functions::getString(kLimitText, box.get("limit")));
    const int state = static_cast<int>(rows::num(box, "state"));
    if (auto claim = ui<Widget>("btn_get")) {
        claim->setEnabled(state == 1);
        claim->setBright(state == 1);
    }
    // States 0 and 1 share the claim label; in state 0 only the disabled, dimmed button tells that
    // the box is not reached yet.
    uifunctions::setLabel(ui("btn_get"), functions::getString(state == 2 ? kClaimedText : kClaimText));
}

void ActiveAwardView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A reply with another flag leaves the view open, so the player can try again.
    if (msgId.asInt() == MsgID::GET_ACTIVE_AWARD && msgFlag.toNumber() == 1.0) onClose(false);
}

void ActiveAwardView::OnClick_ui_btn_get(const Args& args) {
    if (uifunctions::touchEnded(args)) TaskService::GetActiveAward(getData().get("index"));
}

void ActiveAwardView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(ActiveAwardView, (BaseUI)) {
    t.add("OnClick_ui_btn_get", &ActiveAwardView::OnClick_ui_btn_get);
    t.add("OnClick_ui_btn_close", &ActiveAwardView::OnClick_ui_btn_close);
}

}  // namespace qorble
