#pragma once

// Worship of the ladder's champion (CROSSSWORSHIP_VIEW): the champion's name and worship count,
// the soul reward (game-configuration row 1606, else 11000) and the worship button.
//
//   ViewManager::getInstance().openView(ViewConst::CROSSSWORSHIP_VIEW());   // sends CROSS_WINNER
//
// Only successful replies act: a refused worship shows no reward toast and asks for nothing.

#include <string>

#include "app/core/BaseUI.h"

namespace qorble {

class CrossWorshipView : public BaseUI {
    PLATFORM_METHODS(CrossWorshipView)
  public:
    static constexpr int kRewardRow = 1606;
    static constexpr double kDefaultReward = 11000;

    CrossWorshipView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnCloseClick(const platform::Args& args);
    void OnWorshipClick(const platform::Args& args);

  private:
    void drawChampion(const platform::Value& reply);

    platform::Value m_reward;
};

}  // namespace qorble
