/*
 * Asks for one player's record when the card is built and fills the labels from the reply. The
 * record is kept in m_record, and the friend, chat, team and letter buttons do nothing until it is
 * a table. Those buttons identify the player by the record's `friendId` or `name`, not by the view
 * data. The ones that lead to another screen copy what they need, close the card and then open
 * that screen.
 */
#include "app/views/friends/PlayerInfoView.h"

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/FriendsService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/chat/ChatView.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;

PlayerInfoView::PlayerInfoView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_friend"), "OnFriendClick");
    bindButtonClick(ui("btn_chat"), "OnChatClick");
    bindButtonClick(ui("btn_team"), "OnTeamClick");
    bindButtonClick(ui("btn_email"), "OnEmailClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    // The view data is the role id itself (an empty table when none was given).
    const Value roleId = getData();
    // A table cannot be a role id, so the request then carries nil instead.
    FriendsService::LookPlayerInfo(roleId.isTable() ? Value() : roleId);
}

void PlayerInfoView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::LOOK_PLAYER_INFO || msgFlag.toNumber() != 1.0) return;
    const Value record = msgData.get("roleFriendInfo");
    // Without a record table the card keeps its labels and its earlier m_record.
    if (!record.isTable()) return;
    m_record = record;
    uifunctions::setLabel(ui("Text_name"), record.get("name").toText());
    uifunctions::setLabel(ui("Text_fight"), record.get("fight").toText());
    uifunctions::setLabel(ui("Text_union"), record.get("influenceName").toText());
    uifunctions::setLabel(ui("Text_level"), record.get("level").toText());
    setImage(ui("Image_vip"), functions::getVipIconbyVip(record.get("vipLevel")));
    setImage(ui("Image_head"), functions::getRoleIcon(record.get("icon")));
    // A missing or unreadable `exitTime` counts as 0 and shows the first text alone. Any other
    // value, say 3600, shows the second text followed by that value formatted as a time.
    const auto away = record.get("exitTime").toNumber().value_or(0);
    uifunctions::setLabel(ui("Text_state"), away == 0 ? functions::getString(5000056)
                                         : functions::getString(5000057) +
                                               functions::getTimeFormat(static_cast<std::int64_t>(away)));
    // `roleid` is tested here only for being non-zero; the player's own id is in `friendId`.
    // OnFriendClick makes the same test, so the button's text and its action agree.
    const bool friends = record.get("roleid").toNumber().value_or(0) != 0;
    uifunctions::setLabel(ui("btn_friend"), functions::getString(friends ? 5000055 : 5000054));
}

// Sends the request and leaves m_record and the button's text alone; both change when the next
// LOOK_PLAYER_INFO reply arrives.
void PlayerInfoView::OnFriendClick(const Args&) {
    if (!m_record.isTable()) return;
    const Value friendId = m_record.get("friendId");
    if (m_record.get("roleid").toNumber().value_or(0) == 0)
        FriendsService::InviteAddFriend(friendId);
    else
        FriendsService::DeleteFriend(friendId);
}

void PlayerInfoView::OnChatClick(const Args&) {
    if (!m_record.isTable()) return;
    // Copied before onClose, so nothing is read from the card once it has been closed.
    const Value name = m_record.get("name");
    onClose(false);
    ViewManager::getInstance().openView(ViewConst::CHAT_VIEW(),
                                        Value::record({{"channel", 3}, {"name", name}}));
    // Sent after openView, so a listener that the chat page sets up while opening can receive the
    // name.
    functions::dispatchGlobalEvent(ChatView::kPrivateEvent, {name});
}

void PlayerInfoView::OnTeamClick(const Args&) {
    if (!m_record.isTable()) return;
    const Value friendId = m_record.get("friendId");
    onClose(false);
    uifunctions::lookTeam(friendId);
}

void PlayerInfoView::OnEmailClick(const Args&) {
    if (!m_record.isTable()) return;
    // Holds the whole record in a local, since two of its fields are still needed after the card
    // has closed.
    const Value record = m_record;
    onClose(false);
    ViewManager::getInstance().openView(
        ViewConst::EMAIL_PRIVATE_VIEW(),
        Value::record({{"id", record.get("friendId")}, {"name", record.get("name")}}));
}

void PlayerInfoView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(PlayerInfoView, (BaseUI)) {
    t.add("OnFriendClick", &PlayerInfoView::OnFriendClick);
    t.add("OnChatClick", &PlayerInfoView::OnChatClick);
    t.add("OnTeamClick", &PlayerInfoView::OnTeamClick);
    t.add("OnEmailClick", &PlayerInfoView::OnEmailClick);
    t.add("OnCloseClick", &PlayerInfoView::OnCloseClick);
}

}  // namespace qorble
