#pragma once

// The star-reward dialog of the endless tower (STAR_TIPS, class `LessPonyLayer`), three steps
// each with its panel: claim the reward (ABYSS_GET_AWARD), open the chest (ABYSS_BUY_AWARD 1),
// buy more openings (1 or 10). View data: a list whose first record is {awards} (a reward list
// "type&id&count;..."); the replies become records 2 and 3. Rewards stand in three places by the
// placement rule: one in the middle, two on the outer places, three or more the first three.
//
//   ViewManager::getInstance().openView(ViewConst::STAR_TIPS(),
//                                       Value::list({Value::record({{"awards", "2&1002&5"}})}));
//
// The close button is hidden until the claim is sent: a refused claim must not trap the player.

#include "app/core/BaseUI.h"

namespace qorble {

class LessPonyLayer : public BaseUI {
    PLATFORM_METHODS(LessPonyLayer)
  public:
    static constexpr int kPlaces = 3;

    LessPonyLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    int step() const { return m_step; }

    void OnClick_ui_Button_lingqu1(const platform::Args& args);
    void OnClick_ui_Button_kaiqi(const platform::Args& args);
    void OnClick_ui_Button_gm1(const platform::Args& args);
    void OnClick_ui_Button_gm2(const platform::Args& args);
    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    void showStep(int step);
    // Draws the rewards in the places first .. first + 2.
    void place(const platform::Value& rewards, int first);

    int m_step = 1;
    bool m_claimSent = false;
};

}  // namespace qorble
