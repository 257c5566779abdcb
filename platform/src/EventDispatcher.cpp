#include "platform/EventDispatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "CallbackReport.h"
#include "platform/Director.h"
#include "platform/Node.h"
#include "platform/Scene.h"

namespace platform {

namespace {

Node* runningSceneOfCurrentDirector() {
    Director* director = Director::current();
    return director ? director->getRunningScene().get() : nullptr;
}

// Drawing order: a node after its children of negative z and before the others.
void collectInDrawOrder(
    const Node& node, const std::unordered_map<const Node*, std::vector<TouchListenerPtr>>& wanted,
    std::vector<const Node*>& out) {
    const auto& children = node.getTreeChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectInDrawOrder(*children[i], wanted, out);
    if (wanted.count(&node)) out.push_back(&node);
    for (; i < children.size(); ++i) collectInDrawOrder(*children[i], wanted, out);
}

}  // namespace

bool EventDispatcher::findBounds(Claimant& claimant) {
    // The node may have gone during this dispatch; a listener that cannot receive is skipped
    // anyway.
    if (!canReceive(*claimant.listener)) return false;
    const AffineTransform world = claimant.listener->nodeKey_->nodeToWorldTransform();
    const Size size = claimant.listener->nodeKey_->getContentSize();
    const float det = world.determinant();
    const float norm =
        world.a * world.a + world.b * world.b + world.c * world.c + world.d * world.d;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // A hit test maps the touch back through the inverse: away from singular, its rounding
    // moves the edges far less than the margin. Close to it (a node scaled to 0 is hit
    // everywhere), the bounds are everywhere.
    if (!std::isfinite(det) || !(std::abs(det) > 1e-2f * norm)) {
        claimant.minX = claimant.minY = -kInf;
        claimant.maxX = claimant.maxY = kInf;
    } else {
        const Rect bounds = world.applyToRect(Rect(0, 0, size.width, size.height));
        const float minX = bounds.minX(), maxX = bounds.maxX();
        const float minY = bounds.minY(), maxY = bounds.maxY();
        const float margin = 1e-3f * (1 + std::max({std::abs(minX), std::abs(maxX),
                                                    std::abs(minY), std::abs(maxY)}));
        claimant.minX = minX - margin, claimant.maxX = maxX + margin;
        claimant.minY = minY - margin, claimant.maxY = maxY + margin;
    }
    claimant.boundsAt = Node::transformRevision();
    return true;
}

bool EventDispatcher::canReceive(const TouchListener& listener) {
    if (!listener.registered_ || !listener.enabled_) return false;
    if (!listener.sceneGraph_) return true;
    // While the node lives, its key is the node (no lock: this runs for every listener).
    return !listener.node_.expired() && listener.nodeKey_->isRunning();
}

EventDispatcher::EventDispatcher(std::function<Node*()> root)
    : root_(root ? std::move(root) : std::function<Node*()>(runningSceneOfCurrentDirector)) {}

EventDispatcher::~EventDispatcher() {
    for (const auto& listener : listeners_) listener->registered_ = false;
}

void EventDispatcher::addListenerWithSceneGraphPriority(const TouchListenerPtr& listener,
                                                        Node& node) {
    if (!listener) throw std::invalid_argument("addListenerWithSceneGraphPriority: null listener");
    if (listener->registered_)
        throw std::invalid_argument("addListenerWithSceneGraphPriority: listener already added");
    std::weak_ptr<Object> owner = node.weak_from_this();
    if (owner.expired())
        throw std::invalid_argument(
            "addListenerWithSceneGraphPriority: the node is not owned by a shared_ptr");
    pruneBeforeAdding();
    listener->node_ = node.sharedNode();
    listener->nodeKey_ = &node;
    listener->sceneGraph_ = true;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listener->serial_ = ++serial_;
    listeners_.push_back(listener);
    ++listenerRevision_;
}

void EventDispatcher::addListenerWithFixedPriority(const TouchListenerPtr& listener,
                                                   int fixedPriority) {
    if (!listener) throw std::invalid_argument("addListenerWithFixedPriority: null listener");
    if (listener->registered_)
        throw std::invalid_argument("addListenerWithFixedPriority: listener already added");
    if (fixedPriority == 0)
        throw std::invalid_argument(
            "addListenerWithFixedPriority: priority 0 belongs to the scene graph");
    pruneBeforeAdding();
    listener->node_.reset();
    listener->nodeKey_ = nullptr;
    listener->sceneGraph_ = false;
    listener->fixedPriority_ = fixedPriority;
    listener->registered_ = true;
    listener->serial_ = ++serial_;
    listeners_.push_back(listener);
    ++listenerRevision_;
}

void EventDispatcher::removeListener(const TouchListener* listener) {
    if (!listener) return;
    // Dropped at once: the same listener may be added again, and must then be asked once.
    dropListeners([listener](const TouchListener& entry) { return &entry == listener; });
}

void EventDispatcher::removeListenersForTarget(const Node& node, bool recursive) {
    std::unordered_set<const Node*> targets{&node};
    if (recursive) {
        node.enumerateDescendants([&](Node& descendant) {
            targets.insert(&descendant);
            return false;
        });
    }
    dropListeners([&targets](const TouchListener& entry) {
        // The key alone could name a newer node at a dead one's address.
        return entry.registered_ && entry.sceneGraph_ && targets.count(entry.nodeKey_) &&
               !entry.node_.expired();
    });
}

template <class Which>
void EventDispatcher::dropListeners(const Which& which) {
    // The last reference to a listener may go here, and its handlers' captures with it: they
    // go once the list is whole again, in case one calls back in.
    std::vector<TouchListenerPtr> dropped;
    std::size_t kept = 0;
    for (TouchListenerPtr& entry : listeners_) {
        if (which(*entry)) {
            entry->registered_ = false;
            dropped.push_back(std::move(entry));
        } else {
            if (&listeners_[kept] != &entry) listeners_[kept] = std::move(entry);
            ++kept;
        }
    }
    listeners_.resize(kept);
    if (!dropped.empty()) ++listenerRevision_;
}

void EventDispatcher::removeAllListeners() {
    for (const auto& entry : listeners_) entry->registered_ = false;
    listeners_.clear();
    order_.reset();
    dirty_ = false;
    ++listenerRevision_;
}

std::size_t EventDispatcher::listenerCount() const {
    // A listener whose node is gone counts as dropped, pruned or not yet.
    return static_cast<std::size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) {
            return l->registered_ && !(l->sceneGraph_ && l->node_.expired());
        }));
}

void EventDispatcher::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    if (!enabled) {
        while (!active_.empty()) touchCancelled(active_.front()->touch->getId());
    }
    enabled_ = enabled;
}

void EventDispatcher::pruneRemoved() {
    for (const auto& entry : listeners_) {
        if (entry->registered_ && entry->sceneGraph_ && entry->node_.expired()) {
            entry->registered_ = false;
            dirty_ = true;
            ++listenerRevision_;
        }
    }
    if (!dirty_) return;
    std::erase_if(listeners_, [](const auto& l) { return !l->registered_; });
    dirty_ = false;
}

void EventDispatcher::pruneBeforeAdding() {
    if (listeners_.size() < pruneAt_) return;
    pruneRemoved();
    pruneAt_ = std::max(kPruneFloor, listeners_.size() * 2);
}

EventDispatcher::Order EventDispatcher::listenersInClaimOrder() {
    Node* root = root_();
    // A node of the running tree goes only after it (or an ancestor) left the tree, which
    // changes the tree's revision: while nothing changed, no listener of the order has died.
    if (order_ && root == orderRoot_ && Node::treeRevision() == orderTreeRevision_ &&
        listenerRevision_ == orderListenerRevision_)
        return order_;
    pruneRemoved();
    orderRoot_ = root;
    orderTreeRevision_ = Node::treeRevision();
    orderListenerRevision_ = listenerRevision_;

    std::vector<TouchListenerPtr> before, after;
    std::unordered_map<const Node*, std::vector<TouchListenerPtr>> byNode;
    for (const auto& listener : listeners_) {
        if (listener->sceneGraph_) {
            byNode[listener->nodeKey_].push_back(listener);
        } else {
            (listener->fixedPriority_ < 0 ? before : after).push_back(listener);
        }
    }
    const auto byPriority = [](const TouchListenerPtr& a, const TouchListenerPtr& b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    auto order = std::make_shared<std::vector<Claimant>>();
    const auto append = [&order](const std::vector<TouchListenerPtr>& listeners) {
        for (const auto& listener : listeners)
            order->push_back({.listener = listener,
                              .onlyOnNode = listener->sceneGraph_ && listener->onlyOnNode_});
    };
    append(before);
    if (root && !byNode.empty()) {
        std::vector<const Node*> drawn;
        collectInDrawOrder(*root, byNode, drawn);
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) append(byNode[*it]);
    }
    append(after);
    order_ = std::move(order);
    return order_;
}

double EventDispatcher::now() const {
    Director* director = Director::current();
    return director ? director->getTotalTime() : 0;
}

std::shared_ptr<EventDispatcher::Active> EventDispatcher::findActive(int id) const {
    for (const auto& active : active_) {
        if (active->touch->getId() == id) return active;
    }
    return nullptr;
}

TouchPtr EventDispatcher::findTouch(int id) const {
    const auto active = findActive(id);
    return active ? active->touch : nullptr;
}

void EventDispatcher::forget(const std::shared_ptr<Active>& active) { std::erase(active_, active); }

void EventDispatcher::touchBegan(int id, Vec2 location) {
    if (!enabled_) return;
    if (findActive(id)) touchCancelled(id);
    auto active = std::make_shared<Active>();
    active->touch = std::make_shared<Touch>(id, location, now());
    active_.push_back(active);
    // Handlers may change the listeners or the tree: this touch keeps the order it began with.
    const Order order = listenersInClaimOrder();
    for (Claimant& claimant : *order) {
        const TouchListenerPtr& listener = claimant.listener;
        if (claimant.onlyOnNode) {
            if (claimant.boundsAt != Node::transformRevision() && !findBounds(claimant)) continue;
            if (!claimant.mayHold(active->touch->getLocation())) continue;
        }
        if (!canReceive(*listener) || !listener->onTouchBegan) continue;
        bool claimed = false;
        const auto began = listener->onTouchBegan;  // the handler may replace itself
        detail::runGuarded("touch began handler", [&] { claimed = began(*active->touch); });
        if (!claimed) continue;
        active->claimers.push_back(listener);
        if (listener->swallow_) break;
    }
}

void EventDispatcher::dispatchClaimed(const std::shared_ptr<Active>& active, Phase phase) {
    const std::vector<TouchListenerPtr> claimers = active->claimers;
    for (const TouchListenerPtr& listener : claimers) {
        if (!canReceive(*listener)) continue;
        TouchListener::Handler handler;
        const char* where = "";
        switch (phase) {
            case Phase::Moved:
                handler = listener->onTouchMoved;
                where = "touch moved handler";
                break;
            case Phase::Ended:
                handler = listener->onTouchEnded;
                where = "touch ended handler";
                break;
            case Phase::Cancelled:
                handler = listener->onTouchCancelled;
                where = "touch cancelled handler";
                break;
        }
        if (handler) detail::runGuarded(where, [&] { handler(*active->touch); });
        if (listener->swallow_) break;
    }
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    const auto active = findActive(id);
    if (!active) return;
    active->touch->moveTo(location, now());
    dispatchClaimed(active, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
    const auto active = findActive(id);
    if (!active) return;
    active->touch->moveTo(location, now());
    forget(active);
    dispatchClaimed(active, Phase::Ended);
}

void EventDispatcher::touchCancelled(int id) {
    const auto active = findActive(id);
    if (!active) return;
    forget(active);
    dispatchClaimed(active, Phase::Cancelled);
}

}  // namespace platform
