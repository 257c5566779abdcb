#pragma once

// Serves the order "RunNormalAction": builds a platform action from an action configuration
// through the named factories of `mma` and runs it on an object or on the running scene,
// finishing the order when the action ends.
//
//   auto order = mmo::createActionOrder("RunNormalAction", Value::list({"DelayTime", 0.5}));
//   warController->runOrder(order);   // to the battle's action manager
//
// Record: {actionConfig, actionTargetID (an object id, or "scene"), speed, autoRemove}. The run
// is: resume and show the target, the action (none when it cannot be built), finish the order,
// then destroy the target when autoRemove holds; all inside a speed multiplier of `speed`. A
// target that is gone finishes the order at once. The battle controller owns the instance.

#include <memory>

#include "app/order/GameObject.h"
#include "platform/Action.h"
#include "platform/Value.h"

namespace qorble {

class ActionManager : public GameObject {
    PLATFORM_METHODS(ActionManager)
  public:
    static std::shared_ptr<ActionManager> create();
    // Order handling on from the start.
    ActionManager();

    void eventRunNormalAction(const platform::Args& args);
    platform::ActionPtr getActionByConifg(const platform::Value& actionConfig) const;
};

using ActionManagerPtr = std::shared_ptr<ActionManager>;

}  // namespace qorble
