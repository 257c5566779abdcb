/*
 * Requests the group when built and shows the reply in a scroll list. The list starts empty and
 * gets its rows in OnNetMessage, which passes the members on unsorted; fillRow then draws one
 * member and ties its button to that member's role id.
 */
#include "app/views/venture/train/TrainGroupLayer.h"

#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/TrainService.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

TrainGroupLayer::TrainGroupLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_group")) {
        m_list = CommonScroll::create(
            scroll, std::string(kRowLayout),
            [this](const NodePtr& row, const Value& e, int) { fillRow(row, e); });
        // The list is set up with no rows before the request goes out, so the reply has a list to
        // fill.
        m_list->setDataList(Value::list({}), 1);
    }
    TrainService::sendGetGroupData();
}

void TrainGroupLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Other messages and replies whose flag is not 1 stop here, after the base class has seen
    // them.
    if (msgId.toNumber() != MsgID::TRAIN_GROUP || msgFlag.toNumber() != 1) return;
    setData(msgData);
    const Value members = msgData.get("info");
    // A reply without members leaves the rows already on screen untouched.
    if (!members.isTable() || members.length() == 0 || !m_list) return;
    m_list->setDataList(members, 1);
}

void TrainGroupLayer::fillRow(const NodePtr& row, const Value& member) {
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_name"), rows::text(member, "name"));
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_fight"), rows::text(member, "fight"));
    auto button = functions::getBoundNode(*row, "Button_battle");
    if (!button) return;
    // The id is copied into the handler as a number, 0 when missing, so a later tap does not need
    // the member record.
    const Value roleId(member.get("roleId").toNumber().value_or(0));
    addTouchEventListener(button, [roleId](Widget&, TouchEventType type, const Args&) {
        if (type == TouchEventType::Ended) uifunctions::lookTeam(roleId);
    });
}

void TrainGroupLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(TrainGroupLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_close", &TrainGroupLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
