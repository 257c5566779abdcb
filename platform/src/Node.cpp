/*
 * Implements a scene tree node whose parent owns its children through shared pointers, while each
 * child points back with a raw parent_ that insertChild sets and detachChild or the destructor
 * clears. World transforms are pulled: they are recomputed on request when stamps show that the
 * node or its parent changed. Opacity and colour are pushed: a setter updates the shown value and
 * hands it down through cascading nodes. Lifecycle events run handlers that may change the tree,
 * so the walks copy the child list and check parent and running state again after such calls.
 */
#include "platform/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "CallbackReport.h"
#include "platform/ActionManager.h"
#include "platform/Director.h"

namespace platform {

PLATFORM_DEFINE_METHODS(Node, (Object)) {}

namespace {

std::uint64_t nextOrderOfArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Unique over every node: a parent that is replaced by a new node at the same address never
// shows an old stamp.
std::uint64_t nextTransformStamp() {
    // The first stamp is 1, because checkWorldTransform takes a worldStamp_ of 0 as nothing
    // computed yet. Relaxed order is enough, as the numbers need only be distinct.
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}


// Raised by insertChild and detachChild on whichever node they run, so the count covers all trees
// together and a reorder raises it too.
std::uint64_t& revision() {
    static std::uint64_t counter = 0;
    return counter;
}

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// Scales one channel by another and rounds down: 128 with 128 gives 16384 / 255 = 64. A parent
// value of 255 leaves the own value as it is.
std::uint8_t multiplyChannel(std::uint8_t own, std::uint8_t parent) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(own) * parent / 255u);
}

// The 2x2 projection of the node's plane seen from the orbit camera (see setOrbitView).
AffineTransform orbitProjection(const OrbitView& view) {
    const float zenith = view.zenith * kDegreesToRadians;
    const float azimuth = view.azimuth * kDegreesToRadians;
    // Camera direction d (from the node to the eye), forward f = -d, world up (0, 1, 0).
    const float dx = std::sin(zenith) * std::cos(azimuth);
    const float dy = std::sin(zenith) * std::sin(azimuth);
    const float dz = std::cos(zenith);
    // right = f x up = (dz, 0, -dx), normalised; looking straight along y leaves it undefined,
    // and any horizontal right axis then shows the node edge on.
    float rx = dz, rz = -dx;
    const float length = std::sqrt(rx * rx + rz * rz);
    if (length < 1e-6f) {
        rx = 1;
        rz = 0;
    } else {
        rx /= length;
        rz /= length;
    }
    // up' = right x f = right x (-d).
    const float ux = -(0 * dz - rz * dy);
    // With zenith 0, d is (0, 0, 1) and the result is the identity. With zenith 60 and azimuth 0,
    // right is (0.5, 0, -0.87) and up' is (0, 1, 0), so the node's width is halved and its height
    // kept.
    const float uy = -(rz * dx - rx * dz);
    // Node points have z = 0: x' = p . right, y' = p . up'.
    return {rx, ux, 0, uy, 0, 0};
}

}  // namespace

Node::Ptr Node::create() { return std::make_shared<Node>(); }

// The handles are weak: later uses lock them first and do nothing once the scheduler or action
// manager is gone.
Node::Node() {
    Director& director = Director::getInstance();
    scheduler_ = director.schedulerHandle();
    actionManager_ = director.actionManagerHandle();
}

Node::~Node() {
    if (auto scheduler = scheduler_.lock()) scheduler->unscheduleAllForTarget(schedulerTarget());
    // A child that someone else still holds lives on as a root, so its raw pointer is cleared
    // before it dangles. Its world transform loses this node's part, hence the noted change.
    for (const Ptr& child : children_) child->parent_ = nullptr;
    if (!children_.empty()) noteTransformChange();
}

// Shares ownership with the existing owners but points at the Node part. A shared pointer must
// already own the node, so this cannot be used in a constructor.
Node::Ptr Node::sharedNode() { return Ptr(shared_from_this(), this); }

std::shared_ptr<const Node> Node::sharedNode() const {
    return std::shared_ptr<const Node>(shared_from_this(), this);
}

// --- transform -----------------------------------------------------------------------------

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the content size: (0.5, 0.5) of 200 x 100 gives (100, 50).
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setOrbitView(const OrbitView& view) {
    orbit_ = view;
    // At zenith 0 the projection is the identity whatever the azimuth, so localTransform can leave
    // it out.
    hasOrbit_ = view.zenith != 0;
    transformChanged();
}

const AffineTransform& Node::localTransform() const {
    if (localValid_) return local_;
    // A rotation_ of 90 gives c = 0 and s = -1, so the x axis turns to (0, -1).
    const float radians = -rotation_ * kDegreesToRadians;  // clockwise degrees to the maths sense
    const float c = std::cos(radians), s = std::sin(radians);
    AffineTransform m{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, 0, 0};
    // In the same operand order as parent times local below: the projection acts on the node's
    // points first, then scale, then rotation.
    if (hasOrbit_) m = m * orbitProjection(orbit_);
    // The translation is still 0 here, and is then chosen so that the anchor lands on position_.
    // For size 100 x 50, anchor (0.5, 0.5), scale 2, no rotation and position (300, 200), the
    // anchor maps to (100, 50), so tx = 200 and ty = 150.
    const Vec2 anchor = m.applyToVector(getAnchorPointInPoints());
    m.tx = position_.x - anchor.x;
    m.ty = position_.y - anchor.y;
    local_ = m;
    localValid_ = true;
    return local_;
}

const AffineTransform& Node::checkWorldTransform() const {
    // Read before the work, so a change noted meanwhile leaves checkedAt_ at the older count.
    const std::uint64_t changes = transformChanges_.load(std::memory_order_relaxed);
    const AffineTransform* parentWorld = parent_ ? &parent_->worldTransform() : nullptr;
    // Read only after worldTransform() has brought the parent up to date, since that may give it a
    // new stamp.
    const std::uint64_t parentStamp = parent_ ? parent_->worldStamp_ : 0;
    // When none of these holds, world_ and its stamp both stay, so the children's comparison with
    // this stamp still matches and they need not recompute either.
    if (worldStamp_ == 0 || worldParent_ != parent_ || worldParentStamp_ != parentStamp) {
        const AffineTransform& local = localTransform();
        world_ = parentWorld ? *parentWorld * local : local;
        worldParent_ = parent_;
        worldParentStamp_ = parentStamp;
        worldStamp_ = nextTransformStamp();
    }
    checkedAt_ = changes;
    return world_;
}



// Here the point (0, 0) means the anchor point rather than the corner of the content;
// convertToNodeSpaceAR is the inverse.
Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// In the parent's coordinates, and from this node's own content size only; children that reach
// beyond it do not count.
Rect Node::getBoundingBox() const {
    return localTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- look ----------------------------------------------------------------------------------

std::uint8_t Node::parentShownOpacity() const {
    return parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
}

Color3B Node::parentShownColor() const {
    return parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B{};
}

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parentShownOpacity());
}

void Node::setColor(Color3B color) {
    color_ = color;
    updateDisplayedColor(parentShownColor());
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    if (enabled) {
        updateDisplayedOpacity(parentShownOpacity());
    } else {
        // The node's own shown value does not depend on its cascade flag, so only the children
        // change: they go back to their own opacity.
        for (const Ptr& child : children_) child->updateDisplayedOpacity(255);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    if (enabled) {
        updateDisplayedColor(parentShownColor());
    } else {
        for (const Ptr& child : children_) child->updateDisplayedColor(Color3B{});
    }
}

// The recursion ends at a node that does not cascade, whose children keep what they show. Opacity
// 128 under a parent showing 128 shows 64, and 64 is what its children are given.
void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    displayedOpacity_ = multiplyChannel(opacity_, parentOpacity);
    if (!cascadeOpacity_) return;
    for (const Ptr& child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateDisplayedColor(Color3B parentColor) {
    displayedColor_ = {multiplyChannel(color_.r, parentColor.r),
                       multiplyChannel(color_.g, parentColor.g),
                       multiplyChannel(color_.b, parentColor.b)};
    if (!cascadeColor_) return;
    for (const Ptr& child : children_) child->updateDisplayedColor(displayedColor_);
}

// --- tree ----------------------------------------------------------------------------------

void Node::addChild(const Ptr& child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(const Ptr& child, int localZOrder, int tag) {
    // Checked before the tag is written, so a refused child keeps its old one; the tag is set
    // before the insertion, so handlers of the enter event already see it.
    checkNewChild(child.get());
    child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(const Ptr& child, int localZOrder, const std::string& name) {
    checkNewChild(child.get());
    child->name_ = name;
    addChild(child, localZOrder);
}

void Node::checkNewChild(const Node* child) const {
    if (!child) throw std::invalid_argument("addChild: null child");
    if (child->parent_) throw std::invalid_argument("addChild: the child already has a parent");
    // A child without a parent can still be the root of this very tree, or this node itself. Such
    // a cycle would make the recursive walks endless and keep its nodes from being freed.
    for (const Node* p = this; p; p = p->parent_) {
        if (p == child)
            throw std::invalid_argument("addChild: a node cannot be its own descendant");
    }
}

void Node::addChild(const Ptr& childIn, int localZOrder) {
    checkNewChild(childIn.get());
    const Ptr child = childIn;  // the caller's reference may not outlive the events below
    insertChild(child, localZOrder);
    // The look is handed down before onEnter, so enter handlers see the final shown values.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B{});
    // Otherwise the child enters later, when this node's onEnter passes the event on.
    if (!running_) return;
    child->onEnter();
    // The enter handlers may have taken the child away. If this node's own transition is still
    // going on, the child gets the event when this node does.
    if (transitionFinished_ && child->parent_ == this) child->onEnterTransitionDidFinish();
}

std::uint64_t Node::treeRevision() { return revision(); }

// Keeps children_ sorted by localZOrder_, which upper_bound relies on: z 0 added to -1, 0, 0, 5
// goes to index 3. It sends no events and leaves opacity and colour to the caller.
void Node::insertChild(const Ptr& child, int localZOrder) {
    ++revision();
    noteTransformChange();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    // Behind every sibling of the same z: arrival order breaks ties.
    auto at = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                               [](int z, const Ptr& c) { return z < c->localZOrder_; });
    children_.insert(at, child);
}

// The exit and cleanup events run while the child is still linked, so handlers can reach its
// parent. The reference passed in must not be an element of children_, because the erase below
// would destroy it; the callers pass copies.
void Node::detachChild(const Ptr& child, bool cleanup) {
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // A handler may have taken the child away already; then that removal decided everything.
    if (child->parent_ != this) return;
    if (cleanup) child->cleanup();
    // cleanup sends an event too, so its handlers may also have removed the child.
    if (child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    ++revision();
    noteTransformChange();
    child->parent_ = nullptr;
    // Without a parent the child shows its own opacity and colour again.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B{});
}

void Node::removeChild(const Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const Ptr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    const Ptr keep = *it;
    detachChild(keep, cleanup);
}

// Removes one child at most: the first match in children_ order, which is the one with the lowest
// z.
void Node::removeChildByTag(int tag, bool cleanup) {
    if (Ptr child = findChildByTag(tag)) removeChild(child.get(), cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Ptr child = findChildByName(name)) removeChild(child.get(), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Works on a copy, since handlers may change the list. Children they add stay, and ones they
    // remove are passed over below.
    const std::vector<Ptr> children = children_;
    for (const Ptr& child : children) {
        if (child->parent_ == this) detachChild(child, cleanup);
    }
}

// The parent's reference may be the last one, so the node can be destroyed by the time this
// returns.
void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node::Ptr Node::findChildByName(std::string_view name) const {
    for (const Ptr& child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node::Ptr Node::findChildByTag(int tag) const {
    for (const Ptr& child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node::Ptr Node::seekNodeByName(std::string_view name) {
    if (name_ == name) return sharedNode();
    Ptr found;
    enumerateDescendants([&](Node& node) {
        if (node.name_ != name) return false;
        found = node.sharedNode();
        return true;
    });
    return found;
}

// Depth first, each node before its own children, ending at the first visit that returns true. The
// copy lets a visitor change the list; a sibling removed on the way is still visited.
bool Node::enumerateDescendants(const std::function<bool(Node&)>& visit) const {
    const std::vector<Ptr> children = children_;
    for (const Ptr& child : children) {
        if (visit(*child) || child->enumerateDescendants(visit)) return true;
    }
    return false;
}

void Node::setLocalZOrder(int localZOrder) {
    // An unchanged z must not reach reorderChild, which would move the node behind its siblings of
    // the same z.
    if (localZOrder == localZOrder_) return;
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
    } else {
        localZOrder_ = localZOrder;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const Ptr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Keeps the child alive between the erase and the new insertion. It stays linked and running
    // throughout, so no exit or enter event is sent.
    const Ptr keep = *it;
    children_.erase(it);
    insertChild(keep, localZOrder);  // a new revision
}

// --- events --------------------------------------------------------------------------------

void Node::sendNodeEvent(std::string_view event) {
    if (!handler_) return;
    const EventHandler handler = handler_;  // it may unregister itself
    detail::runGuarded("node event handler", [&] { handler(*this, event); });
}

// Each event goes to the children present after this node's own handler ran. onExit and cleanup
// pass false: running_ is already cleared on exit, and cleanup also reaches nodes that are not
// running.
void Node::passToChildren(void (Node::*event)(), bool onlyWhileRunning) {
    const std::vector<Ptr> children = children_;
    for (const Ptr& child : children) {
        if (onlyWhileRunning && !running_) return;  // left the tree during a handler
        if (child->parent_ == this) ((*child).*event)();
    }
}

void Node::onEnter() {
    if (running_) return;
    // Set before the handler runs, so that a child added by it enters at once through addChild.
    // passToChildren then calls onEnter on that child again, and the check above makes this
    // harmless.
    running_ = true;
    transitionFinished_ = false;
    exitTransitionStarted_ = false;
    resumeSchedulerAndActions();
    sendNodeEvent("enter");
    passToChildren(&Node::onEnter, true);
}

void Node::onEnterTransitionDidFinish() {
    if (!running_ || transitionFinished_) return;
    // Set first for the same reason: a child added by the handler gets this event from addChild,
    // and its own flag stops the second call.
    transitionFinished_ = true;
    sendNodeEvent("enterTransitionFinish");
    passToChildren(&Node::onEnterTransitionDidFinish, true);
}

void Node::onExitTransitionDidStart() {
    // Sent once per stay in the tree; onEnter resets the flag.
    if (!running_ || exitTransitionStarted_) return;
    exitTransitionStarted_ = true;
    sendNodeEvent("exitTransitionStart");
    passToChildren(&Node::onExitTransitionDidStart, true);
}

void Node::onExit() {
    if (!running_) return;
    // Cleared first, so a child added by an exit handler is not entered. Actions and callbacks are
    // only paused here, and a node removed without cleanup picks them up again on its next
    // onEnter.
    running_ = false;
    transitionFinished_ = false;
    pauseSchedulerAndActions();
    sendNodeEvent("exit");
    passToChildren(&Node::onExit, false);
}

// Unlike onExit this drops actions and callbacks for good, here and in the whole subtree.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    sendNodeEvent("cleanup");
    passToChildren(&Node::cleanup, false);
}

// --- user data -----------------------------------------------------------------------------

void Node::setUserData(const std::string& key, Value value) {
    auto it = std::find_if(userData_.begin(), userData_.end(),
                           [&](const auto& entry) { return entry.first == key; });
    // Nil erases the entry, so hasUserData can take nil as absent.
    if (value.isNil()) {
        if (it != userData_.end()) userData_.erase(it);
    } else if (it != userData_.end()) {
        it->second = std::move(value);
    } else {
        userData_.emplace_back(key, std::move(value));
    }
}

Value Node::getUserData(std::string_view key) const {
    for (const auto& [name, value] : userData_) {
        if (name == key) return value;
    }
    return Value();
}

bool Node::hasUserData(std::string_view key) const { return !getUserData(key).isNil(); }

// --- clone ---------------------------------------------------------------------------------

Node::Ptr Node::createCloneInstance() const { return std::make_shared<Node>(); }

// Parent, children, event handler, actions and scheduled callbacks are not copied. The fields are
// written directly, so the shown opacity and colour are stale until clone refreshes them, and
// localZOrder_ changes without a re-sort, which is fine only while the node has no parent.
void Node::copyProperties(const Node& source) {
    name_ = source.name_;
    tag_ = source.tag_;
    position_ = source.position_;
    anchor_ = source.anchor_;
    contentSize_ = source.contentSize_;
    scaleX_ = source.scaleX_;
    scaleY_ = source.scaleY_;
    rotation_ = source.rotation_;
    orbit_ = source.orbit_;
    hasOrbit_ = source.hasOrbit_;
    transformChanged();
    visible_ = source.visible_;
    opacity_ = source.opacity_;
    color_ = source.color_;
    cascadeOpacity_ = source.cascadeOpacity_;
    cascadeColor_ = source.cascadeColor_;
    localZOrder_ = source.localZOrder_;
    userData_ = source.userData_;
}

Node::Ptr Node::clone() const {
    Ptr copy = createCloneInstance();
    copy->copyProperties(*this);
    // Refreshed before the children are cloned, because addChild hands these shown values on to
    // them.
    copy->updateDisplayedOpacity(255);
    copy->updateDisplayedColor(Color3B{});
    copy->cloneChildrenFrom(*this);
    return copy;
}

void Node::cloneChildrenFrom(const Node& source) {
    // The qualified call uses this class's addChild even where a derived class overrides it. Going
    // through the source in order keeps siblings of equal z in their order.
    for (const Ptr& child : source.children_) Node::addChild(child->clone(), child->localZOrder_);
}

// --- actions -------------------------------------------------------------------------------

ActionPtr Node::runAction(const ActionPtr& action) {
    if (!action) throw std::invalid_argument("runAction: null action");
    // An action given to a node that is not running is added with that state, and onEnter resumes
    // it. With the manager gone nothing starts, yet the action is still returned.
    if (auto manager = actionManager_.lock()) manager->addAction(action, *this, !running_);
    return action;
}

void Node::stopAction(const ActionPtr& action) {
    if (auto manager = actionManager_.lock(); manager && action)
        manager->removeAction(action.get());
}

void Node::stopActionByTag(int tag) {
    if (auto manager = actionManager_.lock()) manager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    if (auto manager = actionManager_.lock()) manager->removeAllActionsByTag(tag, this);
}

void Node::stopAllActions() {
    if (auto manager = actionManager_.lock()) manager->removeAllActionsFromTarget(this);
}

ActionPtr Node::getActionByTag(int tag) const {
    auto manager = actionManager_.lock();
    return manager ? manager->getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    auto manager = actionManager_.lock();
    return manager ? manager->getNumberOfRunningActionsInTarget(this) : 0;
}

// --- scheduled callbacks -------------------------------------------------------------------

Scheduler::Handle Node::schedule(Scheduler::Callback callback, float interval, bool repeat) {
    auto scheduler = scheduler_.lock();
    // A handle of 0 tells the caller that nothing was scheduled.
    if (!scheduler) return 0;
    return scheduler->schedule(std::move(callback), interval, repeat, schedulerTarget(), !running_);
}

Scheduler::Handle Node::scheduleOnce(Scheduler::Callback callback, float delay) {
    return schedule(std::move(callback), delay, false);
}

Scheduler::Handle Node::scheduleUpdate(Scheduler::Callback callback) {
    return schedule(std::move(callback), 0, true);
}

bool Node::unschedule(Scheduler::Handle handle) {
    auto scheduler = scheduler_.lock();
    return scheduler && scheduler->unschedule(handle);
}

bool Node::isScheduled(Scheduler::Handle handle) const {
    auto scheduler = scheduler_.lock();
    return scheduler && scheduler->isScheduled(handle);
}

void Node::unscheduleAllCallbacks() {
    if (auto scheduler = scheduler_.lock()) scheduler->unscheduleAllForTarget(schedulerTarget());
}

// onExit calls this and onEnter the counterpart, so a pause made by hand ends at the next onEnter.
void Node::pauseSchedulerAndActions() {
    if (auto scheduler = scheduler_.lock()) scheduler->pauseTarget(schedulerTarget());
    if (auto manager = actionManager_.lock()) manager->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    if (auto scheduler = scheduler_.lock()) scheduler->resumeTarget(schedulerTarget());
    if (auto manager = actionManager_.lock()) manager->resumeTarget(this);
}

}  // namespace platform
