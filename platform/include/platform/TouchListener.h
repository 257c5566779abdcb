#pragma once

// A single-touch listener: it sees each touch on its own. It claims a touch by answering true
// to onTouchBegan, and only then gets that touch's moves, end or cancel. A swallowing listener
// that claims a touch hides it from every listener after it; one that does not swallow lets
// the listeners below claim it as well.
//
// Handlers are plain std::function members; a handler left empty counts as "no" for began
// and as nothing for the others. fromValue() wraps a callable Value (it gets the touch as an
// object; a truthy answer of began claims). A handler that throws is reported through Log and
// counts as not claiming.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Touch.h"
#include "platform/Value.h"

namespace platform {

class EventDispatcher;
class Node;

class TouchListener {
  public:
    using Began = std::function<bool(Touch& touch)>;
    using Handler = std::function<void(Touch& touch)>;

    static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }

  private:
    // Read for every listener a touch asks (canReceive), next to the handler it calls.
    bool swallow_ = false;
    bool enabled_ = true;
    bool registered_ = false;
    bool sceneGraph_ = false;
    bool onlyOnNode_ = false;
    std::weak_ptr<Node> node_;
    const Node* nodeKey_ = nullptr;

  public:
    Began onTouchBegan;
    Handler onTouchMoved;
    Handler onTouchEnded;
    Handler onTouchCancelled;

    // Wrappers for callables that travel as Values (nil gives an empty handler).
    static Began beganFromValue(const Value& callable);
    static Handler handlerFromValue(const Value& callable);

    bool isSwallowTouches() const { return swallow_; }
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    // A disabled listener claims nothing and receives nothing.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Whether the began handler claims no touch outside the content rectangle of the node (as
    // a widget's does): the dispatcher then asks it only about touches within the node's
    // bounds. Takes effect when the listener is added.
    bool claimsOnlyOnNode() const { return onlyOnNode_; }
    void setClaimsOnlyOnNode(bool onlyOnNode) { onlyOnNode_ = onlyOnNode; }

    // Added to a dispatcher and not removed since.
    bool isRegistered() const { return registered_; }
    // The node of a scene-graph listener (null once it is gone, or for a fixed priority).
    std::shared_ptr<Node> getNode() const { return node_.lock(); }
    bool hasSceneGraphPriority() const { return sceneGraph_; }
    int getFixedPriority() const { return fixedPriority_; }

  private:
    friend class EventDispatcher;

    int fixedPriority_ = 0;
    std::uint64_t serial_ = 0;  // order of registration
};

using TouchListenerPtr = std::shared_ptr<TouchListener>;

}  // namespace platform
