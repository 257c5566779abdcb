#pragma once

// The scene graph's node: a transform (position, anchor, content size, scale, rotation), look
// (visibility, opacity, colour), children ordered by local z, node events, user data, actions
// and scheduled callbacks.
//
// Ownership: nodes are made with std::make_shared (or create()); a parent owns its children
// through shared_ptr and a child keeps a plain back pointer to its parent.
//
// Children are kept sorted by local z-order; equal z keep their order of arrival (addChild, or
// the last change of z). Lookups by name or tag return the first match in that order.
//
// Node events, and their order. Every event reaches a node before its children, and the
// children in their order at that moment:
// - adding to a running parent: onEnter, then (once the parent has finished its enter
//   transition) onEnterTransitionDidFinish;
// - removing from a running parent: onExitTransitionDidStart, onExit, then with cleanup
//   cleanup; the child is still attached while these run;
// - onEnter marks the node running and resumes its actions and callbacks, then runs the
//   handler; onExit marks it stopped and pauses them, then runs the handler (so an event is
//   never delivered twice when a handler moves its own node);
// - cleanup stops the node's actions and scheduled callbacks, then runs the handler; it reaches
//   every descendant, running or not.
// Between one enter and the next, enterTransitionFinish, exitTransitionStart and exit reach a
// node at most once each.
// A handler (registerScriptHandler) receives "enter", "enterTransitionFinish",
// "exitTransitionStart", "exit" and "cleanup"; one that throws is reported through Log.
// Handlers may add and remove nodes (this one included); a node that leaves the tree during its
// enter or transition events passes them on to no child. Subclasses override the virtual
// methods and call the base first.
//
// A node binds to the director current at its creation; once that director is gone (a reset),
// its actions and scheduled callbacks quietly do nothing.
//
// Coordinates: y up, rotation in degrees clockwise. The node-to-parent transform maps a point p
// of the node to position + R(rotation) S(scale) O(orbit view) (p - anchor point in points).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Action.h"
#include "platform/AffineTransform.h"
#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/Scheduler.h"
#include "platform/Value.h"

namespace platform {

class ActionManager;

// Where the node's view camera sits (see OrbitCamera): degrees. Zenith 0 looks straight at the
// node; the azimuth turns the axis of the tilt. Under the parallel projection the radius does
// not change the picture; it is kept for the actions that read it.
struct OrbitView {
    float radius = 1;
    float zenith = 0;
    float azimuth = 0;
    constexpr bool operator==(const OrbitView&) const = default;
};

class Node : public virtual Object {
    PLATFORM_METHODS(Node)
  public:
    static constexpr int kInvalidTag = -1;
    using Ptr = std::shared_ptr<Node>;
    using EventHandler = std::function<void(Node& node, std::string_view event)>;

    static Ptr create();
    // Binds the node to the current director's scheduler and action manager.
    Node();
    ~Node() override;

    // The node as a shared_ptr; throws std::bad_weak_ptr when it is not owned by one.
    Ptr sharedNode();
    std::shared_ptr<const Node> sharedNode() const;

    // --- identity ---------------------------------------------------------------------------
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- transform --------------------------------------------------------------------------
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) {
        position_ = position;
        transformChanged();
    }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }

    // In units of the content size: (0, 0) bottom left, (1, 1) top right.
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(Vec2 anchor) {
        anchor_ = anchor;
        transformChanged();
    }
    Vec2 getAnchorPointInPoints() const;

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) {
        contentSize_ = size;
        transformChanged();
    }

    // getScale is the x scale; setScale sets both.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY) {
        scaleX_ = scaleX, scaleY_ = scaleY;
        transformChanged();
    }
    void setScaleX(float scale) { setScale(scale, scaleY_); }
    void setScaleY(float scale) { setScale(scaleX_, scale); }

    float getRotation() const { return rotation_; }
    void setRotation(float degrees) {
        rotation_ = degrees;
        transformChanged();
    }

    // The node is drawn as seen from this camera: its content is projected by the 2x2 matrix
    // whose rows are the camera's right and up axes (camera on the sphere at the zenith and
    // azimuth, looking at the anchor, world y up); zenith 0 is the identity.
    const OrbitView& getOrbitView() const { return orbit_; }
    void setOrbitView(const OrbitView& view);

    // Transforms are kept once computed: the node's own until one of its transform fields
    // changes, the world ones until the node or an ancestor changes or the node moves to
    // another parent (a touch asks every listener's node, so a tap computes each at most once).
    AffineTransform nodeToParentTransform() const { return localTransform(); }
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    // Up to the root of the tree this node is in (the scene, when it is in one).
    AffineTransform nodeToWorldTransform() const { return worldTransform(); }
    AffineTransform worldToNodeTransform() const { return worldInverse(); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return worldTransform().apply(nodePoint); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldInverse().apply(worldPoint); }
    // Node points measured from the anchor point.
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    // The content rectangle in the parent's coordinates (axis-aligned bounds).
    Rect getBoundingBox() const;
    // Changes whenever any node's transform or parent changes: what is derived from world
    // transforms (the touch dispatcher's bounds of listeners' nodes) holds while it does not.
    static std::uint64_t transformRevision() {
        return transformChanges_.load(std::memory_order_relaxed);
    }

    // --- look -------------------------------------------------------------------------------
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }

    // The node's own opacity and colour, and what it shows: multiplied by the parent's shown
    // values when the parent cascades.
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool enabled);

    Color3B getColor() const { return color_; }
    virtual void setColor(Color3B color);
    Color3B getDisplayedColor() const { return displayedColor_; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool enabled);

    // --- tree -------------------------------------------------------------------------------
    // A container that shows another node's children as its own (a scroll view shows those of
    // its inner container) overrides the virtual members of this group; every other overload
    // goes through them. getTreeChildren() always gives the nodes attached to this one.
    //
    // Throws std::invalid_argument for a null child, a child that already has a parent, the
    // node itself or one of its ancestors.
    void addChild(const Ptr& child);
    virtual void addChild(const Ptr& child, int localZOrder);
    void addChild(const Ptr& child, int localZOrder, int tag);
    void addChild(const Ptr& child, int localZOrder, const std::string& name);

    // Nothing happens for a node that is not a child of this one.
    virtual void removeChild(const Node* child, bool cleanup = true);
    void removeChild(const Ptr& child, bool cleanup = true) { removeChild(child.get(), cleanup); }
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return parent_; }
    virtual const std::vector<Ptr>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return getChildren().size(); }
    const std::vector<Ptr>& getTreeChildren() const { return children_; }
    // Changes whenever any node gains, loses or reorders a child (main thread), so that what is
    // derived from drawing order (the touch dispatcher's order of listeners) can be kept.
    static std::uint64_t treeRevision();

    template <class T = Node>
    std::shared_ptr<T> getChildByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(findChildByName(name));
    }
    template <class T = Node>
    std::shared_ptr<T> getChildByTag(int tag) const {
        return std::dynamic_pointer_cast<T>(findChildByTag(tag));
    }
    // Depth first, this node first, children in order: the first node of that name.
    template <class T = Node>
    std::shared_ptr<T> seekByName(std::string_view name) {
        return std::dynamic_pointer_cast<T>(seekNodeByName(name));
    }
    // Visits every descendant depth first, in child order; returning true stops the walk.
    // Returns whether it was stopped. The tree may change during the walk (it walks a copy of
    // each child list as it reaches it).
    bool enumerateDescendants(const std::function<bool(Node&)>& visit) const;

    int getLocalZOrder() const { return localZOrder_; }
    // Moves the node behind its siblings of the new z (no change when z is the same).
    void setLocalZOrder(int localZOrder);
    void reorderChild(Node* child, int localZOrder);
    std::uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    // --- events -----------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // One handler a node; registering replaces the previous one.
    void registerScriptHandler(EventHandler handler) { handler_ = std::move(handler); }
    void unregisterScriptHandler() { handler_ = nullptr; }

    // --- user data --------------------------------------------------------------------------
    // Setting nil removes the key. Values are shared as Values are (tables by reference).
    void setUserData(const std::string& key, Value value);
    Value getUserData(std::string_view key) const;  // nil when absent
    bool hasUserData(std::string_view key) const;
    const std::vector<std::pair<std::string, Value>>& getAllUserData() const { return userData_; }

    // --- clone ------------------------------------------------------------------------------
    // A new node with this node's properties, user data and a clone of every child. Not copied:
    // the parent, running state, actions, scheduled callbacks and the event handler.
    Ptr clone() const;
    template <class T>
    std::shared_ptr<T> cloneAs() const {
        return std::dynamic_pointer_cast<T>(clone());
    }

    // --- actions ----------------------------------------------------------------------------
    // A node that is not running holds new actions paused until it enters. Throws as
    // ActionManager::addAction does. Returns the action.
    ActionPtr runAction(const ActionPtr& action);
    void stopAction(const ActionPtr& action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    ActionPtr getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    std::shared_ptr<ActionManager> getActionManager() const { return actionManager_.lock(); }

    // --- scheduled callbacks (through the director's Scheduler, with this node as target) ---
    // Callbacks of a node that is not running wait until it enters. Handles are 0 when the
    // scheduler is gone.
    Scheduler::Handle schedule(Scheduler::Callback callback, float interval = 0,
                               bool repeat = true);
    Scheduler::Handle scheduleOnce(Scheduler::Callback callback, float delay);
    Scheduler::Handle scheduleUpdate(Scheduler::Callback callback);
    bool unschedule(Scheduler::Handle handle);
    bool isScheduled(Scheduler::Handle handle) const;
    void unscheduleAllCallbacks();
    std::shared_ptr<Scheduler> getScheduler() const { return scheduler_.lock(); }

    // Pauses and resumes this node's actions and scheduled callbacks (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    void pause() { pauseSchedulerAndActions(); }
    void resume() { resumeSchedulerAndActions(); }

  protected:
    // Clone support: subclasses make their own kind and copy their own fields after the base.
    virtual Ptr createCloneInstance() const;
    virtual void copyProperties(const Node& source);
    // Attaches a clone of each of the source's tree children; runs after copyProperties.
    virtual void cloneChildrenFrom(const Node& source);

    // Recomputes the shown opacity and colour from the parent's shown values and passes them on
    // to the children when this node cascades.
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);

    // Runs the handler for an event; a handler that throws is reported.
    void sendNodeEvent(std::string_view event);

    virtual Ptr findChildByName(std::string_view name) const;
    virtual Ptr findChildByTag(int tag) const;

  private:
    Ptr seekNodeByName(std::string_view name);
    void checkNewChild(const Node* child) const;
    void insertChild(const Ptr& child, int localZOrder);
    void detachChild(const Ptr& child, bool cleanup);
    // Calls a (virtual) event on each child still attached, over a copy of the list.
    void passToChildren(void (Node::*event)(), bool onlyWhileRunning);
    std::uint8_t parentShownOpacity() const;
    Color3B parentShownColor() const;
    const void* schedulerTarget() const { return static_cast<const Node*>(this); }

    void transformChanged() {
        localValid_ = false;
        worldStamp_ = 0;
        noteTransformChange();
    }
    // Any node's transform or parent changed: every world transform is checked again.
    static void noteTransformChange() { transformChanges_.fetch_add(1, std::memory_order_relaxed); }
    const AffineTransform& localTransform() const;
    // Inline while nothing changed since the last check; otherwise up the ancestors.
    const AffineTransform& worldTransform() const {
        if (worldStamp_ != 0 && checkedAt_ == transformChanges_.load(std::memory_order_relaxed))
            return world_;
        return checkWorldTransform();
    }
    const AffineTransform& checkWorldTransform() const;
    const AffineTransform& worldInverse() const {
        const AffineTransform& world = worldTransform();
        if (inverseStamp_ != worldStamp_) {
            worldInverse_ = world.inverse();
            inverseStamp_ = worldStamp_;
        }
        return worldInverse_;
    }
    // Changes of any node's transform or parent.
    static inline std::atomic<std::uint64_t> transformChanges_{1};

    // What a touch reads of every node it asks, together in one cache line: a tap walks a few
    // hundred listeners and their nodes.
    // The transform caches. A world transform is stamped when computed (stamps are unique), and
    // holds until the node's own changes (stamp 0) or the parent, or its stamp, is no longer
    // the one it was computed from.
    mutable std::uint64_t worldStamp_ = 0;  // 0: none yet
    // The count of changes anywhere when world_ was last found valid: while nothing changed
    // since, it holds without looking at the ancestors.
    mutable std::uint64_t checkedAt_ = 0;
    mutable std::uint64_t inverseStamp_ = 0;  // the world stamp worldInverse_ was made from
    mutable AffineTransform worldInverse_;
    Size contentSize_;
    bool running_ = false;
    bool visible_ = true;

    std::string name_;
    int tag_ = kInvalidTag;
    Vec2 position_;
    Vec2 anchor_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    OrbitView orbit_;
    bool hasOrbit_ = false;

    mutable bool localValid_ = false;
    mutable AffineTransform local_;
    mutable AffineTransform world_;
    mutable const Node* worldParent_ = nullptr;
    mutable std::uint64_t worldParentStamp_ = 0;

    std::uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    Node* parent_ = nullptr;
    std::vector<Ptr> children_;
    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;

    bool transitionFinished_ = false;
    bool exitTransitionStarted_ = false;
    EventHandler handler_;

    std::vector<std::pair<std::string, Value>> userData_;

    std::weak_ptr<Scheduler> scheduler_;
    std::weak_ptr<ActionManager> actionManager_;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace platform
