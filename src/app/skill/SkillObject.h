#pragma once

// The skill presenter of one battle unit: it turns an attack record and the SkillConfig row of
// its skill into the one order tree that shows the attack, in four stages:
//   prepare  the row's preAction on the battle screen (the big-skill pop-up), when there is one;
//   start    the actor's start perform, then its start action, effect and sound together
//            (a record whose `dead` is true stops here, with the actor's death);
//   trace    a pause of triggetTraceTime, then the trace group (trace action and effects), which
//            runs beside the hits and is waited for by nothing;
//   hits     a pause of triggetHitTime, then the actor's HP and every target at once (strokes
//            on one target one after the other), the actor's end perform, a closing pause.
//
//   auto tree = unit->getSkillObject()->analysis(unit->getObjectID(), attackEvent);
//   unit->runOrder(tree);   // finishes the WarriorAttack order of the event at its end
//
// Every order carries the battle speed current when the tree is built. A target's first
// stroke whose hit effect has an action is packed into one repeatable order that the action
// runs once per share of the damage (the share builders of mma); when the action ends without
// running it, the hit runs it once then, so that the first stroke and a death always show.
// The presenter keeps nothing between attacks.

#include <memory>
#include <optional>
#include <vector>

#include "app/order/GameObject.h"
#include "app/order/Order.h"
#include "app/order/SequenceOrder.h"
#include "app/order/SqawnOrder.h"
#include "platform/Value.h"

namespace qorble {

class SkillObject : public GameObject {
    PLATFORM_METHODS(SkillObject)
  public:
    using OrderPtr = std::shared_ptr<ClientEvent>;

    static std::shared_ptr<SkillObject> create();
    SkillObject();

    // The root sequence of the attack, set to finish the event's order when it finishes.
    std::shared_ptr<SequenceOrder> analysis(ObjectId actorID, const platform::Value& event);

    // The four stages; the prepare stage may be nothing.
    OrderPtr getPrepareOrder(ObjectId actorID, const platform::Value& event);
    OrderPtr getAttackStartOrder(ObjectId actorID, const platform::Value& event);
    OrderPtr getTraceOrder(ObjectId actorID, const platform::Value& event);
    OrderPtr getHitOrder(ObjectId actorID, const platform::Value& event);

    // targetList grouped by target: entries with the same (index, friend) in one group, the
    // groups in the order of their first entry.
    static std::vector<std::vector<platform::Value>> __getHitTempTargetList(
        const platform::Value& targetList);
    // One stroke: the entry, its number within its target (from 1), the target's ordinal
    // (from 1), the hit sound. Nothing when the target's slot is empty or its unit is dead.
    OrderPtr __getHitSingleOrder(const platform::Value& entry, ObjectId actorID,
                                 const platform::Value& event, int hitNumber, int targetOrdinal,
                                 const platform::Value& hitSound);

    // The record of a PlayNormalEffect order (the effect manager's fields).
    static platform::Value getEffectData(const platform::Value& row, const platform::Value& effectID,
                                         ObjectId parentID, const platform::Value& actionConfig,
                                         std::optional<int> zOrder = std::nullopt);
    // A copy of the data (a new record for none) with __attack_type__ and __attack_step__: the
    // battle record itself stays as the server sent it.
    static platform::Value getAttackPerformData(int performType, int performStep,
                                                const platform::Value& data);
    // The record's `attacker` as a strict boolean.
    static bool isAttack(const platform::Value& event);
    // The side of an entry's target: attacking when `attacker` equals `friend`.
    static bool isTargetAttack(const platform::Value& event, const platform::Value& entry);
    // The unit ids of targetList's entries, in order, one per entry; empty slots left out.
    static platform::Value getTargetListID(const platform::Value& event);
    // The SkillConfig row of the id (default 601006); nothing for 0.
    static platform::Value getData(const platform::Value& skillID);

    // The hit's last step {hitOrderID}: runs the packed stroke once when nothing ran it.
    void eventRunHitOrder(const platform::Args& args);
    // The packed stroke's end, for that step.
    void onPackedHitEnd(const platform::Args& args);

  private:
    // A pause of the seconds on the scene at the current battle speed.
    static OrderPtr pauseOrder(double seconds);
};

}  // namespace qorble
