#pragma once

// The king's-war bracket (CROSSSBATTLE_VIEW): 16 player slots, 15 match buttons and the path
// marks that lead each winner on, the champion, and a countdown to the next registration or
// to the end of betting. It asks for the bracket once when it opens and draws it from that
// one reply; a match open for bets opens its betting page, a decided one its record.
//
//   ViewManager::getInstance().openView(ViewConst::CROSSSBATTLE_VIEW());
//   // -> CROSS_BATTLEINFO; the reply {topWarList = rows of rounds 1-5, leftSec} draws it

#include <array>

#include "app/core/BaseUI.h"

namespace qorble {

class CrossBattleView : public BaseUI {
    PLATFORM_METHODS(CrossBattleView)
  public:
    static constexpr int kSlots = 16, kMatches = 15;
    enum class Match { NotStarted = 1, Betting = 2, Decided = 3 };

    CrossBattleView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnCloseClick(const platform::Args& args);
    void OnRuleClick(const platform::Args& args);
    void OnPrizeClick(const platform::Args& args);
    void OnWorshipClick(const platform::Args& args);

    // The rounds of the list: 1 first round ... 5 final.
    static constexpr int kFinal = 5;

  private:
    void reset();
    void draw(const platform::Value& rows);
    void fillSlot(int slot, const platform::Value& serverId, const platform::Value& roleId,
                  const platform::Value& name);
    void drawFirstRound(int k, const platform::Value& row);
    void drawQuarterFinal(int k, const platform::Value& row);
    void drawSemiFinal(int button, int firstSlot, const platform::Value& row);
    void drawFinal(const platform::Value& row);
    // Button state 2 for an undecided match with two players, 3 for a decided one.
    void setMatch(int button, const platform::Value& row);
    void setState(int button, Match state, const platform::Value& row = {});
    // Marks: 16 first-round ("16"), 8 quarter-final ("8"), 4 semi-final ("4").
    void setMark(int size, int index, bool bright);
    bool slotsHold(int first, int last, const platform::Value& roleId) const;
    void startCountdown(const platform::Value& leftSec);
    void onMatchTouched(int button);

    std::array<platform::Value, kSlots + 1> m_slotRole{};  // by slot, 0 unused
    std::array<Match, kMatches + 1> m_state{};
    std::array<platform::Value, kMatches + 1> m_row{};
    bool m_drawn = false;
};

}  // namespace qorble
