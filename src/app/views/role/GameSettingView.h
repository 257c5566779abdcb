#pragma once

// The settings (GAMESETTING_VIEW), opened from the profile: the role's name; the music, sound
// and red-packet pop-up switches, each stored the moment it changes; the account switch, which
// restarts the client at its login without asking; a gift-code field; the contact texts
// (GameConfig 46-48). Closing asks for the profile again so that the status bar refreshes.
//
//   ViewManager::getInstance().openView(ViewConst::GAMESETTING_VIEW());
//
// A gift code goes out as typed (spaces included); only an empty field sends nothing. The
// screen-lock switch of the layout does nothing.

#include "app/core/BaseUI.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class GameSettingView : public BaseUI {
    PLATFORM_METHODS(GameSettingView)
  public:
    GameSettingView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The caption of a switch in that state.
    static std::string GetStateStr(bool on);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnClick_ui_btn_close(const platform::Args& args);
    void OnClick_ui_btn_closeMusic(const platform::Args& args);
    void OnClick_ui_btn_closeSound(const platform::Args& args);
    void OnClick_ui_btn_redBag(const platform::Args& args);
    void OnClick_ui_btn_switchAccount(const platform::Args& args);
    void OnClick_ui_btn_inputok(const platform::Args& args);

  private:
    void setCaption(const char* button, bool on);

    platform::ui::EditBoxPtr m_code;
};

}  // namespace qorble
