#pragma once

// The tournament's betting pop-up (TRAIN_GUESS, class `TrainGuessLayer`) on one pairing of the
// main screen: choose a side (`Button_bet1` left, `Button_bet2` right; a second tap clears it),
// one of the three wagers of the phase's WagerConfig row (`Button_sum1`-`3`), see twice the
// wager as the estimate, and bet (TRAIN_GUESS with betConfigId = 1000 + wager). The pairing
// record is the main screen's own: the reply is merged into it, so the main screen sees the
// bet without asking. A record that already holds a bet (`betId` > 0) opens placed.
//
//   openView(ViewConst::TRAIN_GUESS(), {groupData = pairing, state = 2, configId = 1});
//   // Button_bet2, Button_sum3, Button_guess -> {recordId, winnerId = targetRoleId, betConfigId =
//   1003}

#include <optional>

#include "app/core/BaseUI.h"

namespace qorble {

class TrainGuessLayer : public BaseUI {
    PLATFORM_METHODS(TrainGuessLayer)
  public:
    static constexpr int kWagers = 3;
    static constexpr double kPayout = 2;

    TrainGuessLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    bool isPlaced() const;
    // -1 no wager chosen, -2 no side chosen, 0 ready.
    int readiness() const;

    void OnClick_ui_Button_bet1(const platform::Args& args);
    void OnClick_ui_Button_bet2(const platform::Args& args);
    void OnClick_ui_Button_guess(const platform::Args& args);
    void OnClick_ui_Button_contrast(const platform::Args& args);
    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    platform::Value pairing() const;
    platform::Value wagerRow() const;
    double wager(int index) const;
    void refresh();
    void showBefore();
    void showAfter();
    void showContestants();
    void setSide(int side, bool chosen);
    void tapSide(int side);
    void chooseWager(int index);
    void showEstimate();

    bool m_chosen[3] = {false, false, false};  // by side, 0 unused
    int m_wager = -1;
};

}  // namespace qorble
