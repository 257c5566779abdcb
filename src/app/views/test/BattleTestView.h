#pragma once

// The card playback of the debug tools (BATTLETEST_VIEW, a battle record as view data): twelve
// cards, six a side, shown for the units of `attList` and `defList` at their `index`; each
// record of `warRecordList` in turn moves its acting card to each target (0.1 s there, 0.1 s
// wait, the target's card hidden when it died) and back (0.1 s, then 0.5 s), until the list
// ends or a record names no card.

#include <array>
#include <deque>

#include "app/core/BaseUI.h"

namespace qorble {

class BattleTestView : public BaseUI {
    PLATFORM_METHODS(BattleTestView)
  public:
    static constexpr int kCards = 6;
    static constexpr float kMoveTime = 0.1f;
    static constexpr float kHitWait = 0.1f;
    static constexpr float kBackWait = 0.5f;

    BattleTestView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnCreate() override;

    // The card of a side (true: attackers) at an index 1-6; null for any other index.
    platform::NodePtr card(bool attacker, const platform::Value& index) const;
    // Records not played yet.
    std::size_t waitingRecords() const { return m_records.size(); }

  private:
    void playNext();

    std::array<platform::Vec2, kCards * 2> m_places;  // where the layout put each card
    std::deque<platform::Value> m_records;
};

}  // namespace qorble
