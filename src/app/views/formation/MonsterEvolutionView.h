#pragma once

// Evolution and break-through (MONSTEREVOLUTION_VIEW, opened with a monster record, or none for
// the first battle monster). Each redraw picks the state: evolve (evolve level below 10: one
// fresh monster of the same star and gold per level), break (a break-cost row exists for the
// star, stage and rebirth count: items, to the next stage) or perfect (the way to rebirth where
// the rebirth table allows one more). The server decides: the reply re-reads the monster and
// plays a 1.1 s effect during which no control acts, close included.
//
//   ViewManager::getInstance().openView(ViewConst::MONSTEREVOLUTION_VIEW(), monster);
//   evolution->showStuff(candidate);                     // the material chooser's pick
//   evolution->setMonsterData(record); evolution->showInfo();   // after a refund
//
// The evolve control acts only in the evolve state and the break control only in the break
// state: both send MONSTER_EVOLVE, which the server reads as a rebirth for a finished monster.

#include <functional>
#include <string>

#include "app/core/BaseUI.h"

namespace qorble {

class RichText;

class MonsterEvolutionView : public BaseUI {
    PLATFORM_METHODS(MonsterEvolutionView)
  public:
    enum class State { Evolve = 1, Break = 2, Perfect = 3 };
    static constexpr double kTopEvolveLevel = 10;

    MonsterEvolutionView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // --- what other screens call -----------------------------------------------------------
    void setMonsterData(const platform::Value& monster);
    // Full redraw: the state, its panel and, in the evolve state, a material picked anew.
    void showInfo();
    // The material (none clears it); redraws only the material card.
    void showStuff(const platform::Value& material);

    static State stateOf(const platform::Value& monster);
    // The first owned monster the evolution of `monster` may consume; nil without one.
    static platform::Value pickMaterial(const platform::Value& monster);
    // Whether the rebirth control shows for the monster.
    static bool canReincarnate(const platform::Value& monster);

    const platform::Value& monster() const { return m_monster; }
    const platform::Value& material() const { return m_material; }
    State state() const { return m_state; }
    bool busy() const { return m_busy; }
    // The markup of a cost slot's owned and needed counts (1 or 2); empty for a hidden slot.
    std::string costMarkup(int slot) const;

    // The same over dynamic arguments, for the screens that call them by name.
    void setMonsterDataFromArgs(const platform::Args& args);
    void showStuffFromArgs(const platform::Args& args);

  private:
    void showEvolve();
    void showBreak();
    void showPerfect();
    void showCost(int slot, const platform::Value* entry);
    void evolve();
    void breakThrough();
    void openChooser();
    void toggleMonster(int direction);
    void playEffect();
    void bind(const std::string& name, std::function<void(MonsterEvolutionView&)> action);

    platform::Value m_monster;
    platform::Value m_material;
    State m_state = State::Evolve;
    bool m_busy = false;
    std::shared_ptr<RichText> m_costs[2];
};

}  // namespace qorble
