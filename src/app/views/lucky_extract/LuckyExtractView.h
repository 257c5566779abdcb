#pragma once

// The lucky draw (LUCKYEXTRACT_VIEW): draws with tickets (one, or up to ten at once), the mid
// draw (free once a day, else paid) and the high draw (paid, after a confirmation). The server
// decides every outcome; the screen shows the tickets held, the mid-draw counter, the prices
// and the countdown to the free mid draw, which it counts itself.
//
//   ViewManager::getInstance().openView(ViewConst::LUCKYEXTRACT_VIEW());  // asks LUCKYEXTRACT first
//
// While a draw's animation plays (1.4 s from its reply) the three draw buttons do nothing; the
// rewards show 1.2 s after the reply.

#include "app/core/BaseUI.h"
#include "platform/Action.h"

namespace qorble {

class LuckyExtractView : public BaseUI {
    PLATFORM_METHODS(LuckyExtractView)
  public:
    static constexpr double kFreeCycle = 24 * 60 * 60;
    static constexpr float kRewardDelay = 1.2f, kUnlockDelay = 0.2f;
    static constexpr int kMultiMax = 10;

    LuckyExtractView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_Button_close(const platform::Args& args);
    void OnClick_ui_Button_recharge(const platform::Args& args);
    void OnClick_ui_Button_lianchou(const platform::Args& args);

    double secondsLeft() const { return m_freeTime; }
    double midCount() const { return m_midCount; }
    bool locked() const { return m_locked; }

  private:
    void ticketDraw(int count);
    void midDraw();
    void highDraw();
    void onDrawn(const platform::Value& data);
    void showData();
    void startCountdown();
    void tick();
    void ready();

    double m_freeTime = 0;
    double m_midCount = 0;
    platform::Value m_midMoney, m_highMoney;
    platform::ActionPtr m_countdown;
    bool m_locked = false;
};

}  // namespace qorble
