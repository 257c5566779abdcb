#pragma once

// The status bar (UPBAR_VIEW), an auxiliary bar of the main pages: stamina over its maximum,
// coins, badges (currency 3), diamonds, name, fight power, level, VIP level and avatar.
//
// It asks for the profile once at construction; the maximum stamina is 15 until a
// GET_ROLE_INFO reply names it. The fields are drawn from the profile on that reply (whoever
// asked) and on PUSH_ROLEINFO_CHANGE, and nothing else redraws them. A press on the avatar
// asks for the profile again and opens ROLEINFO_VIEW with the reply that follows.

#include "app/core/BaseUI.h"

namespace qorble {

class UpBarView : public BaseUI {
    PLATFORM_METHODS(UpBarView)
  public:
    static constexpr double kDefaultMaxFatigue = 15;
    static constexpr int kFatigueFullText = 5000066;

    UpBarView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_Button_leftAdd(const platform::Args& args);
    void OnClick_ui_Button_rightAdd(const platform::Args& args);
    void OnRoleIconClick(const platform::Args& args);

    double maxFatigue() const { return m_maxFatigue; }

  private:
    void fillFields();

    double m_maxFatigue = kDefaultMaxFatigue;
    bool m_openRoleInfo = false;
};

}  // namespace qorble
