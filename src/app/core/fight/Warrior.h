#pragma once

// One battle unit on the battle screen: the view in its slot panel, the agent view of its unit
// record, and the owner of its visual layer (WarriorHitText), which stands on the screen's unit
// layer at the unit's rest position.
//
//   auto unit = BaseUI::create<Warrior>(ViewConst::FIGHT_WARRIOR(), Value(record));
//   panel->addChild(unit);
//   unit->initWarriorHitText(fightLayer);   // the visual layer, hidden, idling at rest
//
// What is here is what the battle screen, the controller and the action library use: placing,
// idling and resetting the visual layer, dying, names, the lookups of the skill actions, and
// destruction. The bars, anger, buff effects, perform orders and the skill presenter come with
// the units' own presentation; until then an attack finishes at once.

#include <memory>
#include <string>
#include <string_view>

#include "app/core/BaseUI.h"

namespace qorble {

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
    // View data: the unit record.
    Warrior(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Becomes its record's agent view.
    void OnCreate() override;

    // Makes the visual layer under the parent at the screen position of `node_role_init_pos`
    // (the rest position), hidden, and starts idling.
    void initWarriorHitText(const platform::NodePtr& parent);

    // Plays one attack (the controller's WarriorAttack record); finishes the record's order.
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
    bool isAttack() const;
    // The slot's panel number: the slot, or the slot + 6 for a defender.
    int getMapLayerIndex() const;

    // The record's IsDead turned true.
    void agentRefreshIsDead(const platform::Args& args);

    // Drops the record, destroys the visual layer, releases itself (its "release" event tells
    // the screen) and leaves its panel.
    void destroy() override;
    // Leaving the scene another way (the screen is removed) also takes the visual layer along.
    void OnExit() override;

  private:
    void destroyLayer();

    std::shared_ptr<WarriorData> m_WarriorData;
    std::shared_ptr<WarriorHitText> m_WarriorLayer;
    platform::Vec2 m_InitPos{0, 0};
    std::string m_State = std::string(WARRIOR_STATE::NODE);
    platform::ActionPtr m_IdleAction;
};

}  // namespace qorble
