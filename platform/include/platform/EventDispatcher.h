#pragma once

// Delivers touches to single-touch listeners, one per director (Director::getEventDispatcher).
//
// Order in which listeners are asked to claim a touch:
//   1. fixed-priority listeners with a negative priority, lowest first;
//   2. scene-graph listeners, topmost node first: the reverse of drawing order, where a node
//      draws after its children of negative local z and before the others (children keep the
//      order of their z and arrival); several listeners of one node go in order of arrival;
//   3. fixed-priority listeners with a positive priority, lowest first.
// A scene-graph listener takes part while its node is in the running scene and running; a
// listener whose node is gone is dropped. Visibility is the listener's business (widgets test
// it in their hit test), as in the engine this mimics.
// A listener that claims only on its node (TouchListener::setClaimsOnlyOnNode, as widgets'
// do) is not asked about a touch outside the node's bounds.
//
// Moves, ends and cancels go to the listeners that claimed the touch, in the order in which
// they claimed it, until one that swallows. Listeners and nodes may be added or removed by any
// handler: a removed listener gets nothing more, not even later in the same dispatch; one added
// during a dispatch takes part from the next touch that lands.
//
// Touch ids: a touch that lands with the id of one still down cancels that one first; moves and
// ends of an id that is not down are ignored.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Touch.h"
#include "platform/TouchListener.h"

namespace platform {

class Node;

class EventDispatcher {
  public:
    // `root` gives the tree whose scene-graph listeners take part (the running scene); by
    // default the current director's running scene.
    explicit EventDispatcher(std::function<Node*()> root = {});
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Throws std::invalid_argument for a null listener, one already registered, or a node that
    // is not owned by a std::shared_ptr.
    void addListenerWithSceneGraphPriority(const TouchListenerPtr& listener, Node& node);
    // Throws std::invalid_argument for a null or registered listener and for priority 0 (the
    // scene graph's).
    void addListenerWithFixedPriority(const TouchListenerPtr& listener, int fixedPriority);

    void removeListener(const TouchListener* listener);
    void removeListener(const TouchListenerPtr& listener) { removeListener(listener.get()); }
    // The scene-graph listeners of that node, and with `recursive` of its whole subtree.
    void removeListenersForTarget(const Node& node, bool recursive = false);
    void removeAllListeners();
    std::size_t listenerCount() const;

    // Switches all delivery off and on; touches down when it goes off are cancelled.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // --- touches from the front end (design coordinates, y up) -------------------------------
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    // The touch of that id while it is down; null otherwise.
    TouchPtr findTouch(int id) const;
    std::size_t activeTouchCount() const { return active_.size(); }

  private:
    enum class Phase { Moved, Ended, Cancelled };
    struct Active {
        TouchPtr touch;
        std::vector<TouchListenerPtr> claimers;  // in claiming order
    };

    // A listener of the claim order; for one that claims only on its node, the world bounds
    // of the node as of a transform revision (0: none yet).
    struct Claimant {
        TouchListenerPtr listener;
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        std::uint64_t boundsAt = 0;
        bool onlyOnNode = false;
        // No early outs: where a touch lands is not predictable. A NaN anywhere lets the
        // listener decide.
        bool mayHold(Vec2 point) const {
            return !((point.x < minX) | (point.x > maxX) | (point.y < minY) | (point.y > maxY));
        }
    };
    using Order = std::shared_ptr<std::vector<Claimant>>;
    Order listenersInClaimOrder();
    // Finds the bounds of the claimant's node; false when the listener cannot receive.
    static bool findBounds(Claimant& claimant);
    void dispatchClaimed(const std::shared_ptr<Active>& active, Phase phase);
    void forget(const std::shared_ptr<Active>& active);
    std::shared_ptr<Active> findActive(int id) const;
    void pruneRemoved();
    // Takes the listeners `which` picks out of the list.
    template <class Which>
    void dropListeners(const Which& which);
    // Before an addition: drops removed entries once they may be as many as the live ones.
    void pruneBeforeAdding();
    static bool canReceive(const TouchListener& listener);
    double now() const;

    std::function<Node*()> root_;
    std::vector<TouchListenerPtr> listeners_;
    // The claim order, kept while neither the tree nor the listeners change. Shared, so that a
    // touch walks the order it started with (and keeps its listeners) without a copy, even when
    // a handler makes the dispatcher build a new one.
    Order order_;
    const Node* orderRoot_ = nullptr;
    std::uint64_t orderTreeRevision_ = 0;
    std::uint64_t orderListenerRevision_ = 0;
    std::uint64_t listenerRevision_ = 1;
    std::vector<std::shared_ptr<Active>> active_;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool dirty_ = false;  // listeners_ holds removed entries
    // Without touches nothing else prunes: a client that opens and closes views for hours
    // would walk ever more dead entries at every removal.
    static constexpr std::size_t kPruneFloor = 64;
    std::size_t pruneAt_ = kPruneFloor;
};

}  // namespace platform
