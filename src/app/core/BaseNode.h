#pragma once

// The lowest level of every view: an engine widget (no content of its own, touch off) that is
// also a game object, with node-event hooks, named action slots and touch-listener set-up.
//
//   view->runActionByName("coolTime", sequence);   // a slot: an empty node under the holder
//   view->stopActionByName("coolTime");
//
// Node events reach the hooks in this order: OnEnter, OnEnterTransitionFinish,
// OnExitTransitionStart, OnExit, OnCleanup. The default OnExit releases the object, so a node
// that leaves the stage is released unless its class overrides OnExit without calling it.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/order/GameObject.h"
#include "platform/EventDispatcher.h"
#include "platform/TouchListener.h"
#include "platform/ui/Widget.h"

namespace qorble {

class BaseNode : public platform::ui::Widget, public GameObject {
    PLATFORM_METHODS(BaseNode)
  public:
    BaseNode();
    ~BaseNode() override;

    // --- node-event hooks -------------------------------------------------------------------
    virtual void OnEnter() {}
    virtual void OnEnterTransitionFinish() {}
    virtual void OnExitTransitionStart() {}
    virtual void OnExit() { myRelease(); }
    virtual void OnCleanup() {}

    // --- named action slots -----------------------------------------------------------------
    // Runs the action on the slot, made on first use; what already runs there goes on.
    void runActionByName(std::string_view aName, const platform::ActionPtr& action);
    void stopActionByName(std::string_view aName);
    void pauseActionByName(std::string_view aName);
    void resumeActionByName(std::string_view aName);
    void stopAll();
    void pauseAllActions();
    void resumeAllActions();
    // Null when the slot was never used.
    platform::NodePtr getActionNodeByName(std::string_view aName) const;
    platform::NodePtr createActionNodeByName(std::string_view aName);
    // The holder of the slots: an empty child made first, at local z 0.
    const platform::NodePtr& getActionHolder() const { return m_BaseNode; }

    // The paused flag of the game object, and every slot; the widget's own actions go on.
    void pause() override;
    void resume() override;

    // Releases the object, then leaves the parent.
    virtual void destroy();

    // A single-touch listener on the node with scene-graph priority, not swallowing. Each
    // handler is the one given or else this object's method of the name "onTouchBegan",
    // "onTouchMoved" or "onTouchEnded" (called with the touch); a handler missing on both sides
    // is not registered. Keep both parts to remove the listener later.
    struct NodeTouchEvent {
        platform::TouchListenerPtr listener;
        std::shared_ptr<platform::EventDispatcher> dispatcher;
    };
    NodeTouchEvent createNodeTouchEvent(platform::Node& node,
                                        platform::TouchListener::Began onTouchBegan = nullptr,
                                        platform::TouchListener::Handler onTouchMoved = nullptr,
                                        platform::TouchListener::Handler onTouchEnded = nullptr);

  private:
    platform::NodePtr m_BaseNode;                                         // `__BaseNode__`
    std::map<std::string, platform::NodePtr, std::less<>> m_ActionNodes;  // the slots
};

}  // namespace qorble
