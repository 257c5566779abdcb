#pragma once

// The monster refund screen (MONSTERRETURN_VIEW, opened with an owned monster's record): takes
// growth back one step at a time, always evolve levels first, then stages, rebirths and last
// the strengthen levels, or all of it at one diamond a step after a confirmation. It previews
// the next single step (names, level, attack, life, what comes back); after the reply it pops
// up the server's `BaseGoods` and hands the fresh record to the growth screens that are open.
// It shares the equipment refund's layout and row template, with the card instead of the piece.
//
//   ViewManager::getInstance().openView(ViewConst::MONSTERRETURN_VIEW(), monster);
//   MonsterReturnView::oneKeyPrice(monster);   // stage 2, evolve 3, level 30: 3 + 11 + 1 = 15

#include "app/core/BaseUI.h"

namespace qorble {

class MonsterReturnView : public BaseUI {
    PLATFORM_METHODS(MonsterReturnView)
  public:
    enum class Step { Evolve = 1, Break = 2, Rebirth = 3, Levels = 4, None = 5 };

    MonsterReturnView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void showInfo();
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    static Step stepOf(const platform::Value& monster);
    // Diamonds of a full refund: one per single step down to the first state.
    static double oneKeyPrice(const platform::Value& monster);
    // Gold a refund of the strengthen levels gives: the experience of levels 1 to the
    // monster's level at its star, plus what it gathered within its level.
    static double levelsGold(const platform::Value& monster);

    const platform::Value& shownRecord() const { return m_record; }

  private:
    void showGoods(Step step);
    void returnOne();
    void returnAll();

    platform::Value m_record;
    platform::NodePtr m_itemTemplate;  // taken out of the layout, cloned per entry
};

}  // namespace qorble
