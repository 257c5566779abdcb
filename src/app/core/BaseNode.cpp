/*
 * Turns engine node events into virtual hooks, keeps actions in named slots, and routes touches to
 * an object's methods. The constructor registers the one event handler and adds the holder node
 * under which the slots hang. Each slot is also kept in a map by name, so its actions can be
 * stopped or paused apart from those of the widget itself. Stopping a slot empties it but leaves
 * it in place for the next run.
 */
#include "app/core/BaseNode.h"

#include "platform/ActionManager.h"
#include "platform/Director.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(BaseNode, (GameObject, platform::ui::Widget)) {
    t.add("destroy", &BaseNode::destroy);
    t.add("stopAll", &BaseNode::stopAll);
    t.add("pauseAllActions", &BaseNode::pauseAllActions);
    t.add("resumeAllActions", &BaseNode::resumeAllActions);
}

namespace {
// The node-event handler: each event reaches the node before its children.
void onNodeEvent(platform::Node& node, std::string_view event) {
    auto* self = dynamic_cast<BaseNode*>(&node);
    if (!self) return;
    if (event == "enter") {
        self->OnEnter();
    } else if (event == "enterTransitionFinish") {
        self->OnEnterTransitionFinish();
    } else if (event == "exitTransitionStart") {
        self->OnExitTransitionStart();
    } else if (event == "exit") {
        self->OnExit();
    } else if (event == "cleanup") {
        self->OnCleanup();
    }
}
}  // namespace

BaseNode::BaseNode() : m_BaseNode(platform::Node::create()) {
    registerScriptHandler(onNodeEvent);
    m_BaseNode->setName("__BaseNode__");
    addChild(m_BaseNode, 0);
}

BaseNode::~BaseNode() = default;

void BaseNode::runActionByName(std::string_view aName, const platform::ActionPtr& action) {
    // A null action is ignored before the slot is looked up, so it does not create an empty slot.
    if (action) createActionNodeByName(aName)->runAction(action);
}

void BaseNode::stopActionByName(std::string_view aName) {
    if (auto slot = getActionNodeByName(aName)) slot->stopAllActions();
}

void BaseNode::pauseActionByName(std::string_view aName) {
    if (auto slot = getActionNodeByName(aName)) slot->pauseSchedulerAndActions();
}

void BaseNode::resumeActionByName(std::string_view aName) {
    if (auto slot = getActionNodeByName(aName)) slot->resumeSchedulerAndActions();
}

void BaseNode::stopAll() {
    for (auto& [name, slot] : m_ActionNodes) slot->stopAllActions();
}

void BaseNode::pauseAllActions() {
    for (auto& [name, slot] : m_ActionNodes) slot->pauseSchedulerAndActions();
}

void BaseNode::resumeAllActions() {
    for (auto& [name, slot] : m_ActionNodes) slot->resumeSchedulerAndActions();
}

platform::NodePtr BaseNode::getActionNodeByName(std::string_view aName) const {
    auto it = m_ActionNodes.find(aName);
    return it == m_ActionNodes.end() ? nullptr : it->second;
}

platform::NodePtr BaseNode::createActionNodeByName(std::string_view aName) {
    // Reusing the slot keeps one node per name: two runs under "coolTime" share a node, and one
    // stopActionByName("coolTime") ends both.
    if (auto slot = getActionNodeByName(aName)) return slot;
    auto slot = platform::Node::create();
    slot->setName(std::string(aName));
    m_BaseNode->addChild(slot);
    m_ActionNodes.emplace(std::string(aName), slot);
    return slot;
}

void BaseNode::pause() {
    GameObject::pause();
    pauseAllActions();
}

void BaseNode::resume() {
    GameObject::resume();
    resumeAllActions();
}

void BaseNode::destroy() {
    // Leaving the parent can drop the last owning reference, so this one holds the object until
    // the method returns.
    auto keepAlive = weak_from_this().lock();
    myRelease();
    removeFromParent();
}

BaseNode::NodeTouchEvent BaseNode::createNodeTouchEvent(platform::Node& node,
                                                        platform::TouchListener::Began began,
                                                        platform::TouchListener::Handler moved,
                                                        platform::TouchListener::Handler ended) {
    // The default handlers capture the id, not a pointer, so a touch that arrives after the object
    // has gone finds nothing instead of a dead address.
    const ObjectId self = getObjectID();
    auto own = [self](const char* name) -> platform::TouchListener::Handler {
        return [self, name](platform::Touch& touch) {
            functions::callObjectMethod(self, name, {touch.sharedAs<platform::Touch>()});
        };
    };
    auto listener = platform::TouchListener::create();
    listener->setSwallowTouches(false);
    if (began) {
        // A given handler wins over a method of the same name. Whether the method exists is tested
        // here, once, when the listener is set up.
        listener->onTouchBegan = std::move(began);
    } else if (hasMethod("onTouchBegan")) {
        listener->onTouchBegan = [self](platform::Touch& touch) {
            auto object = functions::getObjectByID(self);
            // With the object gone the touch is not claimed; otherwise the method's result, read
            // as true or false, decides whether the later touch events follow.
            if (!object) return false;
            return object->callMethod("onTouchBegan", {touch.sharedAs<platform::Touch>()}).truthy();
        };
    }
    if (moved) {
        listener->onTouchMoved = std::move(moved);
    } else if (hasMethod("onTouchMoved")) {
        listener->onTouchMoved = own("onTouchMoved");
    }
    if (ended) {
        listener->onTouchEnded = std::move(ended);
    } else if (hasMethod("onTouchEnded")) {
        listener->onTouchEnded = own("onTouchEnded");
    }
    // The dispatcher's handle is returned with the listener, so that a caller can still remove the
    // listener through the dispatcher it was added to.
    auto dispatcher = platform::Director::getInstance().eventDispatcherHandle();
    dispatcher->addListenerWithSceneGraphPriority(listener, node);
    return {listener, dispatcher};
}

}  // namespace qorble
