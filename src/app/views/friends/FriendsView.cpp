/*
 * Runs a friends screen with three tabs: friends, players to invite, and stamina to collect.
 * Clicks mostly send requests, and OnNetMessage stores the replies and redraws. The friends reply
 * feeds two tabs, since the collectable list is filtered out of it. showTab just switches what is
 * visible, while selectTab also requests or redraws the tab's data, and mixing them up would send
 * needless requests. The three lists share one row layout, which fillRow adapts to the tab.
 */
#include "app/views/friends/FriendsView.h"

#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/FunctionsView.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/FriendsService.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

// The tab number is also the ending of the node names, as in "ScrollView_list3", and minus one it
// is the index into m_lists.
constexpr int kFriends = 1;
constexpr int kPlayers = 2;
constexpr int kStamina = 3;
constexpr float kPressedScale = 1.1f;

// Turns a missing list into an empty table, so the loops over the stored lists can call asTable()
// without a check.
Value listOrEmpty(const Value& value) { return value.isTable() ? value : Value::table(); }

}  // namespace

FriendsView::FriendsView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    m_search = editBoxFor("TextField_search");
    for (int tab = 1; tab <= kTabs; ++tab) {
        const std::string n = std::to_string(tab);
        if (auto badge = ui("Image_red" + n)) badge->setVisible(false);
        if (auto button = ui("btn_tab" + n)) bindButtonClick(button, "OnTabClick");
        auto scroll = ui<platform::ui::ScrollView>("ScrollView_list" + n);
        // A tab without a scroll view keeps an empty slot in m_lists, which is why the slots are
        // tested before use.
        if (!scroll) continue;
        m_lists[tab - 1] = CommonScroll::create(  // lives and dies with this view
            scroll, std::string(kRowLayout),
            [this, tab](const NodePtr& row, const Value& player, int) { fillRow(tab, row, player); });
    }
    bindButtonClick(ui("btn_search"), "OnSearchClick");
    bindButtonClick(ui("btn_change"), "OnChangeClick");
    bindButtonClick(ui("btn_collect_all"), "OnCollectAllClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    // Comes last because it needs the finished tabs. It sends the friends request, whose reply
    // fills the first list and the collect badge.
    selectTab(kFriends);
}

void FriendsView::showTab(int tab) {
    m_tab = tab;
    for (int other = 1; other <= kTabs; ++other) {
        const std::string n = std::to_string(other);
        // The shown tab's button is the one that is not bright.
        if (auto button = ui<Widget>("btn_tab" + n)) button->setBright(other != tab);
        if (auto scroll = ui("ScrollView_list" + n)) scroll->setVisible(other == tab);
    }
    if (auto change = ui("btn_change")) change->setVisible(tab == kPlayers);
    if (auto label = ui("Text_tip1")) label->setVisible(tab == kFriends);
    if (auto label = ui("Text_tip3")) label->setVisible(tab == kStamina);
}

// With redraw false the friends tab asks the server again; with true it draws the list already
// held. The players tab sends a request whatever redraw says, and the stamina tab draws from
// memory.
void FriendsView::selectTab(int tab, bool redraw) {
    showTab(tab);
    if (tab == kFriends) {
        if (!redraw) {
            FriendsService::getAllFriendsInfo();
            return;
        }
        // Sorted again because a gift has just changed a fatigueState, the field the order depends
        // on.
        functions::sortData(m_friends, {{"fatigueState", false}});
        if (m_lists[0]) m_lists[0]->setDataList(m_friends);
    } else if (tab == kPlayers) {
        FriendsService::getRandomPlayers();
    } else if (m_lists[2]) {
        m_lists[2]->setDataList(m_collectable);
    }
}

void FriendsView::OnTabClick(const Args& args) {
    auto sender = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    // The tab comes from the button's tag, so the tags in the layout must run from 1 to kTabs;
    // other tags are ignored. Clicking the shown friends or players tab loads it anew.
    if (sender && sender->getTag() >= 1 && sender->getTag() <= kTabs) selectTab(sender->getTag());
}

void FriendsView::OnSearchClick(const Args&) {
    // The text goes out as typed, and an absent input box searches for an empty name.
    FriendsService::SearchFriend(m_search ? m_search->getText() : std::string());
}

void FriendsView::OnChangeClick(const Args&) { FriendsService::getRandomPlayers(); }

// Here -1 stands for all friends at once; the GET_FATIGUE reply is tested for the same value.
void FriendsView::OnCollectAllClick(const Args&) { FriendsService::GetFatigue(-1); }

void FriendsView::OnCloseClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

void FriendsView::refreshCollectBadge() {
    // The badge and its number come from m_collectable, so this has to run after that list
    // changes.
    const auto count = m_collectable.length();
    if (auto badge = ui("Image_red3")) badge->setVisible(count > 0);
    uifunctions::setLabel(ui("Text_red3"), std::to_string(count));
}

void FriendsView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A missing flag is not equal to 1 either, so such a reply is dropped as well.
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::GET_ALL_FRIENDSINFO) {
        m_friends = listOrEmpty(msgData.get("roleFriendInfo"));
        functions::sortData(m_friends, {{"fatigueState", false}});
        if (m_lists[0]) m_lists[0]->setDataList(m_friends);
        uifunctions::setLabel(ui("Text_count"), std::to_string(m_friends.length()));
        // Rebuilt from nothing on each friends reply, so entries collected earlier do not linger.
        m_collectable = Value::table();
        for (const Value& friendRecord : m_friends.asTable()->array())
            if (friendRecord.get("canGetFatigue").toNumber() == 1.0) m_collectable.asTable()->push(friendRecord);
        refreshCollectBadge();
    } else if (id == MsgID::GET_RANDOM_PLAYERS || id == MsgID::SEARCH_FRIEND) {
        // The players show on tab 2, whichever tab was shown.
        m_players = listOrEmpty(msgData.get(id == MsgID::SEARCH_FRIEND ? "roleFriendList" : "randomFriendList"));
        // showTab and not selectTab: selectTab would request random players, whose reply lands
        // here again, making an endless round of requests and overwriting search results.
        showTab(kPlayers);
        if (m_lists[1]) m_lists[1]->setDataList(m_players);
    } else if (id == MsgID::GIVE_FATIGUE) {
        // The gift is marked in the held record, so the row can swap its button for the given mark
        // without a new friends request.
        for (const Value& friendRecord : m_friends.asTable()->array())
            if (functions::sameId(friendRecord.get("friendId"), msgData.get("friendId")))
                friendRecord.set("fatigueState", 1);
        selectTab(kFriends, true);
        showTips(Value(5000064));
    } else if (id == MsgID::INVITE_ADD_FRIEND) {
        showTips(Value(5000022));
    } else if (id == MsgID::GET_FATIGUE) {
        const Value taken = msgData.get("friendId");
        Value kept = Value::table();
        // For -1 the loop is skipped and nothing is kept. For a single friend the others stay:
        // with three entries and one taken, two remain and the badge shows 2.
        if (taken.toNumber() != -1.0)
            for (const Value& friendRecord : m_collectable.asTable()->array())
                if (!functions::sameId(friendRecord.get("friendId"), taken)) kept.asTable()->push(friendRecord);
        m_collectable = kept;
        // The list must be replaced before this call, which draws the stamina tab from it.
        selectTab(kStamina);
        refreshCollectBadge();
        showTips(Value(functions::getString(5000065, msgData.get("count").toNumber().value_or(0))));
    }
}

void FriendsView::fillRow(int tab, const NodePtr& row, const Value& player) {
    // The record is tied to the row first, as the button handlers below act on the record handed
    // to them, not on a captured player.
    CellRecord::set(row, player);
    auto node = [&](std::string_view name) { return functions::getBoundNode(*row, name); };
    uifunctions::setLabel(node("Text_name"), player.get("name").toText());
    uifunctions::setLabel(node("Text_level"), player.get("level").toText());
    uifunctions::setLabel(node("Text_fight"), player.get("fight").toText());
    uifunctions::setLabel(node("Text_union"), player.get("influenceName").toText());
    setImage(node("Image_head"), functions::getRoleIcon(player.get("icon")));
    setImage(node("Image_vip"), functions::getVipIconbyVip(player.get("vipLevel")));
    // An exitTime of 0, or none, picks the first text; another value, say 3600, picks the second
    // followed by that time formatted.
    const auto away = player.get("exitTime").toNumber().value_or(0);
    uifunctions::setLabel(node("Text_state"),
                          away == 0 ? functions::getString(5000023)
                                    : functions::getString(5000024) +
                                          functions::getTimeFormat(static_cast<std::int64_t>(away)));
    // Give button and given mark exclude each other and belong to the friends tab. Visibility is
    // set both ways, so a row filled again for another player shows nothing left over.
    const bool given = player.get("fatigueState").toNumber() == 1.0;
    if (auto give = node("btn_give")) give->setVisible(tab == kFriends && !given);
    if (auto mark = node("Image_given")) mark->setVisible(tab == kFriends && given);
    if (auto invite = node("btn_invite")) invite->setVisible(tab == kPlayers);
    if (auto collect = node("btn_collect")) collect->setVisible(tab == kStamina);
    if (auto flag = node("Image_flag")) flag->setVisible(false);

    // The four buttons are wired on each tab, hidden ones included; the visibility set above
    // decides which can be pressed.
    CellRecord::wire(*this, row, "btn_head", [](const Value& shown) {
        ViewManager::getInstance().openView(ViewConst::PLAYERINFO_VIEW(), shown.get("friendId"));
    }, kPressedScale);
    CellRecord::wire(*this, row, "btn_give", [](const Value& shown) {
        FriendsService::GiveFatigue(shown.get("friendId"));
    }, kPressedScale);
    CellRecord::wire(*this, row, "btn_invite", [](const Value& shown) {
        FriendsService::InviteAddFriend(shown.get("friendId"));
    }, kPressedScale);
    CellRecord::wire(*this, row, "btn_collect", [](const Value& shown) {
        FriendsService::GetFatigue(shown.get("friendId"));
    }, kPressedScale);
}

// These names must match the strings given to bindButtonClick in the constructor. The row buttons
// are missing here because CellRecord::wire takes their handlers directly.
PLATFORM_DEFINE_METHODS(FriendsView, (BaseUI)) {
    t.add("OnTabClick", &FriendsView::OnTabClick);
    t.add("OnSearchClick", &FriendsView::OnSearchClick);
    t.add("OnChangeClick", &FriendsView::OnChangeClick);
    t.add("OnCollectAllClick", &FriendsView::OnCollectAllClick);
    t.add("OnCloseClick", &FriendsView::OnCloseClick);
}

}  // namespace qorble
