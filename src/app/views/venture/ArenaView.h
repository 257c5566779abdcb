#pragma once

// The arena ladder (ARENA_VIEW, class `ArenaView`): the shown ladder entries as standing
// figures in the slots `Node_role1` to `Node_role24` of `ScrollView_arena` (the i-th best in
// slot 23 - i), the player's rank, the cool-down, the rank's reward and the attempts. It opens
// on its GET_ARENA reply and keeps the reply whole as its data; it reloads the ladder only after
// a complete sweep series, a used potion, a purchase and a challenge answered with matchWait 1.
//
//   ViewManager::getInstance().openView(ViewConst::ARENA_VIEW());   // sends GET_ARENA first
//
// Countdown and speech run as named actions of the view, so they stop with it. A slot that a
// shorter ladder leaves empty hides its figure: an old figure would keep its entry and taps.

#include <memory>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class ArenaRoleView;

class ArenaView : public BaseUI {
    PLATFORM_METHODS(ArenaView)
  public:
    static constexpr int kSlots = 24;
    static constexpr int kShown = 22;
    static constexpr float kSpeechInterval = 3;
    static constexpr double kMaxSweeps = 5;
    // The band of screen heights in which a figure may speak: above the bottom bar, below the
    // top 400 units.
    static constexpr float kSpeechLow = 100;
    static constexpr float kSpeechTopMargin = 400;

    ArenaView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void refreshAllUI();
    // The player's rank in the ladder, -1 without an entry.
    double playerRank() const;
    std::shared_ptr<ArenaRoleView> figureInSlot(int slot) const;
    void showRoleSpeak();

    void OnClick_ui_Button_close(const platform::Args& args);
    void OnClick_ui_Button_shop(const platform::Args& args);

  private:
    void refreshAwardRankingPlayer();
    void startCoolDown();
    void jumpToMe();

    std::vector<std::shared_ptr<ArenaRoleView>> m_figures;  // by slot - 1
    std::weak_ptr<ArenaRoleView> m_lastSpeaker;
    bool m_banged = false;
};

}  // namespace qorble
