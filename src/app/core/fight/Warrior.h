#pragma once

// One battle unit on the battle screen: the view in its slot panel (HP bar with a trailing bar,
// anger bar, pips and number), the agent view of its unit record, and the owner of its visual
// layer (WarriorHitText) on the screen's unit layer and of its skill presenter.
//
//   auto unit = BaseUI::create<Warrior>(ViewConst::FIGHT_WARRIOR(), Value(record));
//   panel->addChild(unit);
//   unit->initWarriorHitText(fightLayer);   // the visual layer, hidden, idling at rest
//   unit->attack(event);                    // the attack's tree; idle again when it ends
//
// The attack's tree sends the unit its perform orders (RefreshAttackPerform, PerformBuff,
// PerformAnger, PerformHP); the unit updates its record and hands the texts to the visual
// layer, which finishes them. Bars, pip steps and the trailing bar run in plain base seconds:
// the battle speed does not shorten them.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/core/FrameAnimation.h"
#include "platform/ui/ProgressTimer.h"

namespace qorble {

class ClientEvent;
class SkillObject;
class WarriorData;
class WarriorHitText;

// The states of a unit.
namespace WARRIOR_STATE {
inline constexpr std::string_view NODE = "none";
inline constexpr std::string_view ATTACK = "attack";
inline constexpr std::string_view IDLE = "idle";
}  // namespace WARRIOR_STATE

class Warrior : public BaseUI {
    PLATFORM_METHODS(Warrior)
  public:
    // Anger bar fill (percent) by anger points 0-4.
    static double angerFill(double anger);
    // Buffs compared by (buffId, type): the after entries that match no before entry, the
    // before entries that match no after entry, and for each before entry every after entry
    // that matches it. Absent lists count as empty.
    struct BuffChange {
        std::vector<platform::Value> added;
        std::vector<platform::Value> removed;
        std::vector<platform::Value> kept;
    };
    static BuffChange compareBuffs(const platform::Value& before, const platform::Value& after);

    // View data: the unit record.
    Warrior(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Becomes its record's agent view and shows its starting values.
    void OnCreate() override;

    // Makes the visual layer under the parent at the screen position of `node_role_init_pos`
    // (the rest position), hidden, and starts idling.
    void initWarriorHitText(const platform::NodePtr& parent);

    // Plays one attack (the controller's WarriorAttack record); the tree finishes the record's
    // order. A unit already attacking finishes the new order at once.
    void attack(const platform::Value& event);
    // Back to rest, then the idle bob at the battle's speed.
    void idle();
    // The visual layer back to its rest position, initial scale and rotation 0, actions stopped.
    void reset();
    // Hides the unit and its visual layer; it stays on the screen's map.
    void die();
    const std::string& getState() const { return m_State; }
    // Entering "idle" runs idle(); the same state again changes nothing.
    void setState(std::string_view state);

    void showName();
    void hideName();

    const std::shared_ptr<WarriorHitText>& getWarriorLayer() const { return m_WarriorLayer; }
    const std::shared_ptr<WarriorHitText>& getHitTextPanel() const { return m_WarriorLayer; }
    // 0 without a visual layer.
    ObjectId getWarriorLayerID() const;
    // The visual layer's `node_effect`; null without a layer.
    platform::NodePtr getEffectNode() const;
    platform::Vec2 getInitPos() const { return m_InitPos; }
    std::shared_ptr<WarriorData> getWarriorData() const { return m_WarriorData; }
    const std::shared_ptr<SkillObject>& getSkillObject() const { return m_SkillObject; }
    bool isAttack() const;
    // The slot's panel number: the slot, or the slot + 6 for a defender.
    int getMapLayerIndex() const;
    const platform::ui::ProgressTimerPtr& getTrailingBar() const { return m_TrailingBar; }
    // The running idle bob (a speed action around the bob); null without a visual layer.
    const platform::ActionPtr& getIdleAction() const { return m_IdleAction; }
    // Effect id (as text) -> the looping effect on the visual layer.
    const std::map<std::string, FrameAnimationPtr>& getBuffEffects() const {
        return m_BuffEffects;
    }

    // --- perform orders ----------------------------------------------------------------------
    void eventRefreshAttackPerform(const platform::Args& args);
    void eventPerformBuff(const platform::Args& args);
    void eventPerformAnger(const platform::Args& args);
    void eventPerformHP(const platform::Args& args);
    // The buff's looping effect on the visual layer's `node_buff`, once per effect id.
    void addBuffEffect(const platform::Value& buffId);

    // --- the record's changes ----------------------------------------------------------------
    void agentRefreshHP(const platform::Args& args);
    void agentRefreshAnger(const platform::Args& args);
    void agentRefreshIsDead(const platform::Args& args);

    // The idle bob follows the controller's speed.
    void eventGlobalSpeed(const platform::Args& args);
    // The end of the attack's tree.
    void onAttackFinished(const platform::Args& args);

    // Orders first, then the visual layer's depth by its height on the screen.
    void update() override;

    // Drops the record, destroys the visual layer (with its buff effects), releases its skill
    // presenter and attack tree, then releases itself (its "release" event tells the screen)
    // and leaves its panel.
    void destroy() override;
    // Leaving the scene another way (the screen is removed) also takes the visual layer along.
    void OnExit() override;

  private:
    void destroyLayer();
    void refreshBuffEffects(const platform::Value& before, const platform::Value& after);
    // One pip step: the bar at the point's fill, the pip shown playing its movement.
    void angerStep(int point);
    // The steps not yet shown of a running rise, shown now.
    void finishAngerSteps();

    std::shared_ptr<WarriorData> m_WarriorData;
    std::shared_ptr<WarriorHitText> m_WarriorLayer;
    std::shared_ptr<SkillObject> m_SkillObject;
    std::shared_ptr<ClientEvent> m_AttackTree;
    platform::Vec2 m_InitPos{0, 0};
    std::string m_State = std::string(WARRIOR_STATE::NODE);
    platform::ActionPtr m_IdleAction;
    std::map<std::string, FrameAnimationPtr> m_BuffEffects;
    platform::ui::ProgressTimerPtr m_TrailingBar;
    // The pip steps of a rise: the last one shown and the last one asked for.
    int m_AngerStepShown = 0;
    int m_AngerStepTarget = 0;
};

}  // namespace qorble
