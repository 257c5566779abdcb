/*
 * Shows the reward for inviting friends, sends a typed friend's code and displays the player's
 * invitation state. The constructor asks for that state and fills the gift line from the activity
 * row; the rest of the page waits for the GET_ROLE_INVITE_INFO reply. OnNetMessage keeps this
 * reply in m_info, which the look button later reads to open the list of friends.
 */
#include "app/views/activity/InvitationView.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/ActivityService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Value;

namespace {
constexpr int kGiftText = 5000007;      // 礼包内含%s，%s
constexpr int kNoCodeText = 5000004;    // 您还没有输入邀请码！
constexpr int kCodeGivenText = 5000005;  // 已输入邀请码
constexpr int kCountText = 5000006;     // 已邀请的好友：%d人
constexpr int kEnterCodeText = 5000008;  // 请输入邀请码

// "name" + "x" + count of one reward entry; empty without its row.
std::string giftPart(std::string_view entry) {
    // An entry is split at '&' into type, id and count. With "3&1001&5" and a row named "Gold" the
    // result is "Goldx5"; fewer than three pieces give an empty string.
    const auto pieces = rows::split(entry, '&');
    if (pieces.size() < 3) return {};
    const Value row = Cache::getDataByTypeAndId(Value(std::string(pieces[0])).toNumber().value_or(0),
                                                Value(std::string(pieces[1])).toNumber().value_or(0));
    if (!row.isTable()) return {};
    return rows::text(row, "name") + "x" + std::string(rows::trim(pieces[2]));
}
}  // namespace

InvitationView::InvitationView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : ActivityBase(key, std::move(entry), std::move(data)) {
    m_code = editBoxFor("TextField_code");
    ActivityService::getActivityInviteInfo();
    // The gift text has two %s places, so no more than two entries are taken and a missing one is
    // filled with an empty string.
    const auto entries = rows::firstEntries(rows::text(activityRow(), "award"), 2);
    NodeSet(*this).text("Text_gift", functions::getString(kGiftText, entries.size() > 0 ? giftPart(entries[0]) : "",
                                                          entries.size() > 1 ? giftPart(entries[1]) : ""));
}

void InvitationView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    ActivityBase::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0 || msgId.toNumber() != MsgID::GET_ROLE_INVITE_INFO) return;
    // A reply that is not a table becomes an empty one. That leaves m_info non-nil, so the look
    // button works from here on, with an empty list if need be.
    m_info = msgData.isTable() ? msgData : Value::table();
    const std::string entered = m_info.get("friendInviteCode").toText();
    NodeSet nodes(*this);
    nodes.text("Text_state", functions::getString(entered.empty() ? kNoCodeText : kCodeGivenText));
    // The confirm button stays only while no friend's code is recorded, since a code can be
    // entered once.
    nodes.show("Button_sure", entered.empty());
    if (m_code) m_code->setText(entered);
    nodes.text("Text_mycode", m_info.get("inviteCode").toText());
    nodes.text("Text_count", functions::getString(kCountText, static_cast<double>(rows::rowsOf(m_info.get("list")).size())));
}

void InvitationView::OnClick_ui_Button_sure(const platform::Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    // A page without the edit box is treated like an empty field and ends in the same tip.
    const std::string code = m_code ? m_code->getText() : std::string();
    if (code.empty()) {
        functions::showCommonTips(Value(kEnterCodeText));
        return;
    }
    ActivityService::inputInviteCode(code);
}

void InvitationView::OnClick_ui_Button_look(const platform::Args& args) {
    // Until the info reply has come, m_info is nil and a tap does nothing.
    if (!uifunctions::touchEnded(args) || m_info.isNil()) return;
    ViewManager::getInstance().openView(ViewConst::INVITEDFRIENDS_VIEW(), rows::toList(rows::rowsOf(m_info.get("list"))));
}

PLATFORM_DEFINE_METHODS(InvitationView, (ActivityBase)) {
    t.add("OnClick_ui_Button_sure", &InvitationView::OnClick_ui_Button_sure);
    t.add("OnClick_ui_Button_look", &InvitationView::OnClick_ui_Button_look);
}

}  // namespace qorble
