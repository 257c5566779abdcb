#pragma once

// The battle screen (FIGHT_VIEW, "InBattleLayer.csb"): the background, twelve slot panels with at
// most one unit each (attacker slot s in `Panel_pos_s`, defender slot s in `Panel_pos_(s+6)`), the
// round and recommended-level counters, the speed and skip buttons, and the effects at the
// start and the end of a battle. It is the agent view of the battle state it is opened with.
//
//   views.openView(ViewConst::FIGHT_VIEW(), Value(state));   // hides the other pages
//   map->playWarStart(event);   // 0.5, units appear with "stars", effect 2001 and a sound, 1.5
//   map->getWarriorByIndex(false, 2);
//
// Its waits run on named action slots ("waitBegin", "PlayEnd", "summon") in base seconds and do
// not follow the battle speed.

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "app/core/BaseUI.h"

namespace qorble {

class Warrior;
class WarMapData;
class WarriorData;

class WarMap : public BaseUI {
    PLATFORM_METHODS(WarMap)
  public:
    using Warriors = std::map<int, std::shared_ptr<Warrior>>;

    // View data: the battle state.
    WarMap(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Becomes the state's agent view and shows its round.
    void OnCreate() override;

    // The start and end sequences; each finishes the controller's order of `event`.
    void playWarStart(const platform::Value& event);
    void playWarEnd(const platform::Value& event);
    // The state's SummonWarrior order {dataObject}.
    void eventSummonWarrior(const platform::Args& args);

    std::shared_ptr<Warrior> getWarriorByIndex(bool isAttack, int index) const;
    const Warriors& getWarriorList(bool isAttack) const;
    // The panel number of a side's slot: the slot, or the slot + 6 for a defender.
    static int getWarriorIndex(bool isAttack, int index);
    platform::NodePtr getWarriorPanel(int panelIndex) const;
    std::shared_ptr<WarMapData> getWarData() const;
    // `Node_war_effect`: the effect centre.
    platform::NodePtr getEffectNode() const { return ui("Node_war_effect"); }
    bool isCanPass() const;

    // Stores the speed and shows its image.
    void changeSpeed(double speed) override;

    // Skip's end state of one side.
    void refreshEndAttackWarrior();
    void refreshEndDefenceWarrior();
    void refreshEndWarrior(bool isAttack);

    void agentRefreshRound(const platform::Args& args);
    // "global_war_show_name" and "global_war_hide_name" with {isAttack}.
    void eventShowName(const platform::Args& args);
    void eventHideName(const platform::Args& args);
    // A unit's "release" event {objectID}.
    void onWarriorRelease(const platform::Args& args);
    // The end effect's movement completed.
    void onMapEffectComplete(const platform::Args& args);

    void OnClick_ui_btn_change_speed(const platform::Args& args);
    void OnClick_ui_btn_Button_pass(const platform::Args& args);
    // Developer mode: `Image_10` replays the last fight reply.
    void OnReplayClick(const platform::Args& args);

    // Shows the pages it hid again and asks the view manager to close it.
    using BaseUI::onClose;
    void onClose() override;
    void destroy() override { onClose(); }
    // Drops the state and destroys every unit, then the base removal.
    void removeView() override;

  private:
    // A unit for the record in its slot's panel; the unit there before is destroyed first.
    std::shared_ptr<Warrior> createWarrior(const std::shared_ptr<WarriorData>& record);
    Warriors& sideOf(bool isAttack) { return isAttack ? attackers_ : defenders_; }
    // Shows the unit's visual layer with its entrance animation.
    void showWarrior(Warrior& unit);
    // Effect 2001 under the effect centre, playing the movement once; calls onEnd when it
    // completes (at once when the effect cannot play).
    void playMapEffect(int index, std::function<void()> onEnd);

    std::weak_ptr<WarMapData> m_WarData;
    std::function<void()> m_EffectEnd;
    Warriors attackers_;
    Warriors defenders_;
    std::set<ObjectId> m_Unshown;  // units the start or their summon has not shown yet
};

}  // namespace qorble
