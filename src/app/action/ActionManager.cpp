/*
 * Handles one order by resolving its target, building the configured action through `mma` and
 * handing both to runWithTargetAndFinish. Each path through the handler either finishes the event
 * itself or passes it on with the run, so that whatever waits for the order is not left hanging.
 */
#include "app/action/ActionManager.h"

#include <vector>

#include "app/Config.h"
#include "app/action/ActionDefine.h"
#include "app/utils/FunctionsObjects.h"
#include "app/utils/Misc.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Director.h"
#include "platform/Scene.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

PLATFORM_DEFINE_METHODS(ActionManager, (GameObject)) {
    t.add("eventRunNormalAction", &ActionManager::eventRunNormalAction);
}

std::shared_ptr<ActionManager> ActionManager::create() { return std::make_shared<ActionManager>(); }

ActionManager::ActionManager() { turnOnOrder(); }

platform::ActionPtr ActionManager::getActionByConifg(const Value& actionConfig) const {
    return mma::create(actionConfig);
}

void ActionManager::eventRunNormalAction(const Args& args) {
    const Value event = args.empty() ? Value() : args[0];
    if (debugEnabled()) Misc::print(PRINT_ACTION, getPrintTitle() + "RunNormalAction", event);
    const Value targetID = event.get("actionTargetID");
    NodePtr target;
    if (targetID.textView() == "scene")
        target = platform::Director::getInstance().getRunningScene();
    else if (!targetID.isNil())
        target = std::dynamic_pointer_cast<platform::Node>(functions::getObjectByID(targetID));
    if (!target) {
        if (debugEnabled()) Misc::print(PRINT_ERROR, getPrintTitle() + "no target", targetID);
        // No run will be started to finish the order, so it has to be finished here.
        finishEvent(event);
        return;
    }
    // The target waits (an effect: paused and hidden) until the run reaches it.
    std::vector<platform::ActionPtr> steps{
        platform::CallFunc::createWithNode([](const NodePtr& node) {
            if (!node) return;
            // The target may be a plain node such as the scene; only a GameObject has order
            // handling to resume.
            if (auto* object = dynamic_cast<GameObject*>(node.get())) object->resume();
            node->setVisible(true);
        })};
    // A configuration that builds nothing adds no step; the sequence still shows the target and
    // the order still finishes.
    if (auto action = getActionByConifg(event.get("actionConfig"))) steps.push_back(action);
    runWithTargetAndFinish(target, platform::Sequence::create(std::move(steps)), event);
}

}  // namespace qorble
