#pragma once

// The friends the player has invited (INVITEDFRIENDS_VIEW), opened over the invitation page with
// the invitation reply's `list`: each friend's name, first recharge and what it gave back, as
// the server sends them.
//
//   ViewManager::getInstance().openView(ViewConst::INVITEDFRIENDS_VIEW(), info.get("list"));

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class InvitedFriendsView : public BaseUI {
    PLATFORM_METHODS(InvitedFriendsView)
  public:
    InvitedFriendsView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
