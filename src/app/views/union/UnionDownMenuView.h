#pragma once

// The guild menu (UNIONDOWNMENU_VIEW), the bar under every hall, research, shop and dungeon
// page. It opens only after its guild-info reply (request-first), so each menu holds a fresh
// guild record; the join-limit entry is decided once per menu from that reply.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONDOWNMENU_VIEW());   // sends UNION_INFO
//
// Bar: rank, world rank (no function), manage (shows the management panel), members (with
// the applications badge), news (asks for the news, whose reply opens the news page) and
// return. Panel: join limit (managers only), notice, applicants, leave (sent at once).
// The end of any touch hides the panel; touches pass through to the page below.

#include "app/core/BaseUI.h"
#include "platform/TouchListener.h"

namespace qorble {

class UnionDownMenuView : public BaseUI {
    PLATFORM_METHODS(UnionDownMenuView)
  public:
    UnionDownMenuView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~UnionDownMenuView() override;
    void OnCreate() override;

    // Closes the top page unless it is the hall (the page below comes back), else goes home.
    static void returnAction();
    // Opens the menu again after a page that hid it has closed, unless the page coming back has
    // asked for its menu already: one guild-info request, one menu.
    static void bringBack();

    void OnRankClick(const platform::Args& args);
    void OnWorldRankClick(const platform::Args& args);
    void OnManageClick(const platform::Args& args);
    void OnMemberClick(const platform::Args& args);
    void OnNewsClick(const platform::Args& args);
    void OnReturnClick(const platform::Args& args);
    void OnLimitClick(const platform::Args& args);
    void OnNoticeClick(const platform::Args& args);
    void OnApplicantsClick(const platform::Args& args);
    void OnLeaveClick(const platform::Args& args);
    void OnRedUnion(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void showLimitEntry();

    platform::TouchListenerPtr m_touch;
    bool m_beganOnManage = false;
    bool m_limitShown = false;
};

}  // namespace qorble
