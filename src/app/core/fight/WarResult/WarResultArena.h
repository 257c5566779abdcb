#pragma once

// The arena's panel. A win shows soul jade and experience won and the rank before and after,
// and three face-down cards: one turns by the player's choice, by a first tap on the result
// screen (which then stays open), or at random after four seconds; it shows the prize and the
// other two show the rewards not won. A defeat shows soul jade and experience. Both offer the
// line-up comparison with the opponent and a fight again.
//
// A card turns once per panel; the random one is 1-3 from the shared seedable source.

#include <memory>
#include <optional>

#include "app/core/fight/WarResult/WarResultBase.h"

namespace qorble {

class WarResultArena : public WarResultBase {
    PLATFORM_METHODS(WarResultArena)
  public:
    static constexpr float kAutoTurnSeconds = 4;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr double kAgainInterval = 2;

    WarResultArena(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void initWinUI() override;
    void initLostUI() override;
    // A win with no card turned yet turns a random card and keeps the screen open.
    bool destroyCallback() override;

    // Turns card k (1-3) with the prize, then the other two; once per panel.
    void turnOverAward(int k);
    // The card turned, when one has.
    std::optional<int> getTurnedCard() const { return m_Turned; }
    // A fight-again request is out and its reply has not come.
    bool isAgainPending() const { return m_AgainPending; }

    void OnClick_ui_Button_jan1(const platform::Args& args);
    void OnClick_ui_Button_jan2(const platform::Args& args);
    void OnClick_ui_Button_jan3(const platform::Args& args);
    void OnClick_ui_Button_contrast(const platform::Args& args);
    void OnClick_ui_Button_again(const platform::Args& args);

    bool actsOnFlag(const platform::Value& msgId, const platform::Value& msgFlag) const override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    // An error reply reaches no view: the refusal event frees the button.
    void eventRequestRefused(const platform::Args& args);

  private:
    void turnRandomCard();
    void loadCard(int k, const platform::Value& reward);

    std::optional<int> m_Turned;
    bool m_AgainPending = false;
};

}  // namespace qorble
