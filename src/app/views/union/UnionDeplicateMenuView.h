#pragma once

// The dungeon menu (UNIONDEPLICATEMENU_VIEW), the bar of the dungeon page and the pass list:
// the guild's current chapter, its progress, the challenges left, the chapter-reward badge and
// the countdown to the reset at local midnight, with the entries to the chapter rewards, the
// dungeon ranking, the members' records, the rules and the purchase of a challenge.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONDEPLICATE_VIEW());   // brings the menu
//
// Each menu asks the server's time when it is built and counts down from it to the next local
// midnight; at 00:00:00 it asks again and starts over. The purchase reply is kept here: one
// more challenge, whatever the reply holds.

#include <cstdint>

#include "app/core/BaseUI.h"

namespace qorble {

class UnionDeplicateMenuView : public BaseUI {
    PLATFORM_METHODS(UnionDeplicateMenuView)
  public:
    static constexpr int kCountdownText = 3000108;
    static constexpr int kRulesText = 3000013;
    static constexpr int kDungeonRankTab = 2;

    UnionDeplicateMenuView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Seconds from the local time of the server's clock (milliseconds) to the next midnight.
    static std::int64_t secondsToMidnight(std::int64_t serverMilliseconds);

    void OnDepChange(const platform::Args& args);
    void OnGiftClick(const platform::Args& args);
    void OnRankClick(const platform::Args& args);
    void OnScoreClick(const platform::Args& args);
    void OnRuleClick(const platform::Args& args);
    void OnBuyClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void drawPanel();
    void startCountdown(const platform::Value& serverTime);
};

}  // namespace qorble
