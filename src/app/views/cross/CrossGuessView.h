#pragma once

// The betting page of one king's-war match (CROSSSGUESS_VIEW), view data = the bracket row:
// both players with their worth and messages, a side to back (tap it again to undo), one of
// three stakes by the players left in the round, twice the stake as the payout, and the bet.
// Once a reply shows the player's bet the page shows the stake and the backed side and sends
// no second bet. The two players may edit their message from here.
//
//   openView(ViewConst::CROSSSGUESS_VIEW(), row);   // -> CROSS_GUESSINFO {id}
//   // Panel_side2, Panel_option2, btn_guess -> CROSS_TOGUESS {serverId, coin, targetRoleId, id}

#include "app/core/BaseUI.h"

namespace qorble {

class CrossGuessView : public BaseUI {
    PLATFORM_METHODS(CrossGuessView)
  public:
    static constexpr int kOptions = 3;

    CrossGuessView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The opening steps; the message page runs them again after a message was changed.
    void init();
    // Players left in the match's round: 16, 8, 4 (both semi-finals) or 2.
    static int playersLeft(const platform::Value& round);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnSideClick(const platform::Args& args);
    void OnOptionClick(const platform::Args& args);
    void OnGuessClick(const platform::Args& args);
    void OnLineupClick(const platform::Args& args);
    void OnEditClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);

  private:
    platform::Value row() const;
    void clearSide();
    void showGuess(const platform::Value& data);

    int m_side = 0;  // 0 none, 1 or 2
    platform::Value m_stake;
    bool m_hasBet = false;
};

}  // namespace qorble
