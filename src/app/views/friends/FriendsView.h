#pragma once

// The friend page (FRIENDS_VIEW): tab 1 the friends (those who can still be given stamina
// first), tab 2 a batch of players to invite or the results of a search by name, tab 3 the
// friends whose stamina gift waits to be collected. Tab 1 asks for the friend list and tab 2
// for a new batch each time they are chosen; tab 3 shows what the last friend list left.
//
//   ViewManager::getInstance().openView(ViewConst::FRIENDS_VIEW());   // sends GET_ALL_FRIENDSINFO
//
// A row's buttons are those of its own list: give (or the given mark) on tab 1, invite on
// tab 2, collect on tab 3; its head opens the player card. A batch or a search answer shows
// tab 2 with the players it brings. The server keeps every limit.

#include <array>
#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class FriendsView : public BaseUI {
    PLATFORM_METHODS(FriendsView)
  public:
    static constexpr const char* kRowLayout = "FriendsItemLayer.csb";
    static constexpr int kTabs = 3;

    FriendsView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnTabClick(const platform::Args& args);
    void OnSearchClick(const platform::Args& args);
    void OnChangeClick(const platform::Args& args);
    void OnCollectAllClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    int currentTab() const { return m_tab; }
    const platform::Value& friends() const { return m_friends; }
    const platform::Value& collectable() const { return m_collectable; }

  private:
    // Chooses a tab: shown, and tab 1 asks for the friends (or redraws them), tab 2 for a batch.
    void selectTab(int tab, bool redraw = false);
    // Shows a tab's list without asking for anything.
    void showTab(int tab);
    void fillRow(int tab, const platform::NodePtr& row, const platform::Value& player);
    void refreshCollectBadge();

    int m_tab = 1;
    platform::Value m_friends = platform::Value::table();
    platform::Value m_collectable = platform::Value::table();
    platform::Value m_players = platform::Value::table();  // tab 2
    std::array<std::shared_ptr<CommonScroll>, kTabs> m_lists;
    platform::ui::EditBoxPtr m_search;
};

}  // namespace qorble
