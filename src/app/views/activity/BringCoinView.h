#pragma once

// Bring coin (BRINGCOIN_VIEW, welfare tab 1): diamonds turned into gold a limited number of
// times, one use at a time or several at once (the one-key check), each use multiplied by a
// factor the server chose. The gains of a use show one toast each, 0.5 s apart, with the
// fortune animation replayed; a new use replaces the ones still to show. With no use left the
// go button offers the recharge page instead, and the check no longer turns.
//
//   ViewManager::getInstance().openView(ViewConst::BRINGCOIN_VIEW(), activityRow);

#include <deque>
#include <optional>
#include <string>

#include "app/views/activity/ActivityBase.h"
#include "platform/Action.h"

namespace qorble {

class BringCoinView : public ActivityBase {
    PLATFORM_METHODS(BringCoinView)
  public:
    static constexpr float kPressedScale = 1.1f;
    static constexpr float kGainGap = 0.5f;
    static constexpr const char* kFortuneMovement = "zc01";

    BringCoinView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    bool actsOnFlag(const platform::Value& msgId, const platform::Value& msgFlag) const override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    bool oneKey() const { return m_oneKey; }
    // Nothing until the first reply.
    std::optional<double> usesLeft() const { return m_usesLeft; }

  private:
    void onGo();
    void onCheck();
    void showGain();

    bool m_oneKey = false;
    std::optional<double> m_usesLeft;
    std::deque<std::string> m_gains;
    platform::ActionPtr m_gainTimer;
};

}  // namespace qorble
