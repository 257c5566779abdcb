#pragma once

// The invitation page (INVITATION_VIEW, welfare tab 9): the player's own code, the one-time
// entry of a friend's code, and the count of friends invited, whose list opens in
// INVITEDFRIENDS_VIEW. Codes are the server's to judge: the typed text goes as it is, and only
// an empty field is refused here ("请输入邀请码").
//
//   ViewManager::getInstance().openView(ViewConst::INVITATION_VIEW(), activityRow);  // its award

#include "app/views/activity/ActivityBase.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class InvitationView : public ActivityBase {
    PLATFORM_METHODS(InvitationView)
  public:
    InvitationView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_Button_sure(const platform::Args& args);
    void OnClick_ui_Button_look(const platform::Args& args);

  private:
    platform::ui::EditBoxPtr m_code;
    platform::Value m_info;  // the info reply; nil until it comes
};

}  // namespace qorble
