#pragma once

// The world boss page (WORLDBOSSMAIN_VIEW, class `WorldBossView`): the boss's life and the bonus
// rate, the countdown to the next opening (12:30 or 18:30 on the server's clock) or to the end
// of the running one, the fight button with its revive count, auto fight, the floating damage
// feed, and the ways to the inspire dialog and the damage ranking. Its data is the WORLDBOSS_INFO
// reply, changed in place by later replies and by PUSH_WORLDBOSSFIGHT, which it takes while open,
// shown or hidden (under the ranking, a battle).
//
//   ViewManager::getInstance().openView(ViewConst::WORLDBOSSMAIN_VIEW());   // sends WORLDBOSS_INFO
//
// Three displays: waiting (no opening), opening with the boss alive, opening with it dead. The
// fight button is usable only in the alive display, while no revive count runs and auto fight is
// off; under auto fight the count repeats while the boss lives. Both countdowns ask WORLDBOSS_INFO
// at zero, at most once per 5 s. Closing the page by any road sends WORLDBOSS_EXIT (the view
// manager's close hook).

#include <optional>

#include "app/core/BaseUI.h"
#include "app/views/common/PacedCall.h"

namespace qorble {

class WorldBossView : public BaseUI {
    PLATFORM_METHODS(WorldBossView)
  public:
    static constexpr int kAutoVip = 2;
    static constexpr int kAutoDescText = 3000014;
    static constexpr int kAutoRefusedText = 3000077;
    static constexpr int kRulesText = 3000078;
    static constexpr int kAliveText = 3000082;
    static constexpr int kDeadText = 3000083;
    static constexpr int kDamageText = 3000084;
    static constexpr int kReliveText = 3000087;
    static constexpr float kHarmRise = 150;
    static constexpr float kHarmSeconds = 3;
    static constexpr platform::Color3B kDimColor{110, 110, 110};

    WorldBossView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // Seconds from a time of day to the first of 12:30, 18:30 and the next day's 12:30 that is
    // not earlier.
    static std::int64_t GetToStartTimeSec(std::int64_t secondsOfDay);

    void ShowWorldBossInfo();
    void ShowWorldBossFightInfo();
    void ShowReliveCD(std::optional<double> seconds = std::nullopt);
    void UpdateBossHpShow();
    void ShowHarmList(const platform::Value& damageList);

    bool reliveRunning() const { return m_reliveRunning; }
    double autoOpenLevel() const { return m_autoOpenLevel; }

    void OnCloseClick(const platform::Args& args);
    void OnRuleClick(const platform::Args& args);
    void OnFightClick(const platform::Args& args);
    void OnAutoFightClick(const platform::Args& args);
    void OnGuwuClick(const platform::Args& args);
    void OnAwardClick(const platform::Args& args);

  private:
    bool opening() const;
    bool bossAlive() const;
    bool autoOn() const;
    void stopRelive();
    void onReliveEnd();
    void setFightUsable(bool usable);
    void askInfo();

    double m_autoOpenLevel = 0;
    bool m_reliveRunning = false;
    platform::NodePtr m_harmTemplate;
    PacedCall m_infoAsk{*this, 5, "askInfo"};
};

}  // namespace qorble
