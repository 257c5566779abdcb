#pragma once

// Creates effects and keeps account of them (which are alive, which effect files it loaded, so
// that it can unload them), and serves the order "PlayNormalEffect", by which the battle plays
// an effect, optionally driven by a named action, and waits for it.
//
//   auto effect = EffectManager::getInstance().createEffect(2002);   // the views' manager
//   warEffects->clearAndUnEnable();   // the battle's own manager at the battle's end
//
// "PlayNormalEffect" {effectID, effectParentID, speed, actionConfig, isWait, isAutoRemove,
// zOrder, and the play configuration}: with an action the effect waits paused and hidden until
// the action's first step, and with isAutoRemove is destroyed right after the action's order
// finished; without one it plays once when waited for and goes when its movement completes.
// A waited-for order always finishes before its effect is destroyed; one whose movement cannot
// start (no armature, no such movement) finishes at once.

#include <memory>
#include <set>
#include <string>

#include "app/order/GameObject.h"
#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble {

class FrameAnimation;

class EffectManager : public GameObject {
    PLATFORM_METHODS(EffectManager)
  public:
    // The shared manager of the views, made on first use.
    static EffectManager& getInstance();
    static std::shared_ptr<EffectManager> create();
    EffectManager();

    void eventPlayNormalEffect(const platform::Args& args);

    // A new effect without parent, not playing.
    std::shared_ptr<FrameAnimation> createEffect(const platform::Value& effectID);
    // createEffect with the record's effectID, added to the record's `parent` node and played
    // with the record as its play configuration, removed by it. Null while the manager is locked.
    std::shared_ptr<FrameAnimation> createEffectWithConfig(const platform::Value& configData);
    void releaseEffect(ObjectId objectID);
    void relealseEffectCallback(ObjectId objectID);
    // Unloads the files of the effects it created since it last did.
    void releaseSpriteFrames();
    void releaseAllEffects();
    // Drops the waiting orders (unfinished) and releases every effect.
    void clear();
    // Locks the order intake, then clear().
    void clearAndUnEnable();

    const std::set<ObjectId>& getEffects() const { return m_Effects; }
    const std::set<std::string>& getCreatedEffectIds() const { return m_HasCreatedEffect; }

    // The completion callback of a waited-for effect: finishes the order of the record.
    void onEffectComplete(const platform::Args& args);

  private:
    std::set<ObjectId> m_Effects;
    std::set<std::string> m_HasCreatedEffect;  // effect ids as the table's keys
};

using EffectManagerPtr = std::shared_ptr<EffectManager>;

}  // namespace qorble
