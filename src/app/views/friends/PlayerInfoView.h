#pragma once

// Another player's card (PLAYERINFO_VIEW): name, level, fight power, guild, VIP, avatar and
// whether the player is online, with four actions: befriend or unfriend, private chat, a
// private letter and the line-up comparison. The view data is the player's role id; the card
// asks for the record when it is built and its actions wait for it.
//
//   ViewManager::getInstance().openView(ViewConst::PLAYERINFO_VIEW(), Value(80002));
//
// Chat, letter and line-up close the card before they open their screen.

#include "app/core/BaseUI.h"

namespace qorble {

class PlayerInfoView : public BaseUI {
    PLATFORM_METHODS(PlayerInfoView)
  public:
    PlayerInfoView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnFriendClick(const platform::Args& args);
    void OnChatClick(const platform::Args& args);
    void OnTeamClick(const platform::Args& args);
    void OnEmailClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The card's record; nil until the reply came.
    const platform::Value& record() const { return m_record; }

  private:
    platform::Value m_record;
};

}  // namespace qorble
