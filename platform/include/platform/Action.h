#pragma once

// Actions: changes of a node over time, run by the ActionManager.
//
// Life of an action: startWithTarget(node) when it is added (or when its composite reaches it),
// then step(dt) once a frame until isDone(), then stop(). update(t) applies progress t: 0 is the
// start, 1 the end; eases may pass values outside [0, 1]. A stopped action can be started again
// (composites restart their children this way); an action runs on one target at a time, so run
// clone() to put the same action on several nodes.
//
// Timing: an action's first step already advances it by that frame's dt, so at 60 frames a
// second an action of 0.5 s finishes on its 30th frame. Times are compared with a slack of one
// microsecond so that sums of float frame times land on their frame.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace platform {

class Node;
class Action;
class FiniteTimeAction;

using ActionPtr = std::shared_ptr<Action>;

// Actions come from one arena, handed out in creation order: an action and its children (made
// just before it) sit side by side, without malloc's header on each, so that the frame walks
// memory the way it was laid out. Freed blocks go back to a list per size.
namespace action_memory {
// Blocks are aligned (and sized) to this.
constexpr std::size_t kAlignment = 8;
void* allocate(std::size_t bytes);
void release(void* block, std::size_t bytes) noexcept;
// The handles' control blocks, from an arena of their own so that they do not sit between
// the actions.
void* allocateHandle(std::size_t bytes);
void releaseHandle(void* block, std::size_t bytes) noexcept;

template <class T>
struct HandleAllocator {
    using value_type = T;
    HandleAllocator() = default;
    template <class U>
    HandleAllocator(const HandleAllocator<U>&) {}
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= kAlignment);
        return static_cast<T*>(allocateHandle(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { releaseHandle(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const HandleAllocator<U>&) const {
        return true;
    }
};

// Drops the reference a handle holds.
struct Release {
    void operator()(const Action* action) const noexcept;
};
}  // namespace action_memory

// Actions are plain objects, not script objects: thousands run at once, so they carry no
// method table and no second shared-from-this root.
//
// Ownership: composites hold their children by a count inside the action, not by a shared
// pointer, so that a running tree has no control block but its root's. Every shared pointer
// to an action made by makeAction() holds one such reference; an action made any other way
// (std::make_shared) can run on its own but not be the child of a composite.
class Action {
  public:
    static constexpr int kInvalidTag = -1;
    // Slack used when comparing elapsed times with durations.
    static constexpr double kTimeSlack = 1e-6;

    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() {
        if (hasFlag(kTagged)) forgetTag();
    }

    // From the arena (see action_memory); the sized delete gives the block back to its list.
    static void* operator new(std::size_t bytes) { return action_memory::allocate(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept {
        action_memory::release(block, bytes);
    }

    virtual ActionPtr clone() const = 0;
    // The reverse action; throws std::logic_error for actions that have none (MoveTo, ...).
    virtual ActionPtr reverse() const;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual void update(float t);
    virtual bool isDone() const = 0;
    // True for actions with a duration, which composites and eases accept.
    virtual bool isFinite() const { return false; }

    // Between startWithTarget and stop.
    bool isRunning() const { return hasFlag(kRunning); }
    Node* getTarget() const { return target_; }
    // Few actions have a tag: the tags sit in a table of their own, not in every action.
    int getTag() const { return hasFlag(kTagged) ? taggedValue() : kInvalidTag; }
    void setTag(int tag);

    // A reference held by a composite; the action goes with the last one (handles included).
    // Only for actions made by makeAction().
    void retain() const noexcept { word_.fetch_add(kRef, std::memory_order_relaxed); }
    void release() const noexcept {
        if ((word_.fetch_sub(kRef, std::memory_order_acq_rel) >> kFlagBits) == 1) delete this;
    }
    // Made by makeAction(), so that references keep it alive.
    bool isCounted() const { return hasFlag(kCounted); }

  protected:
    Action() = default;

    // Two bits for the classes below: `kDone` for the finite ones, `kOwnFlag` for each class
    // that needs one (a subclass does not share it with its base).
    static constexpr std::uint32_t kDone = 1u << 2;
    static constexpr std::uint32_t kOwnFlag = 1u << 3;
    bool hasFlag(std::uint32_t flag) const {
        return (word_.load(std::memory_order_relaxed) & flag) != 0;
    }
    // The flags share a word with the count, which another thread's handle may drop at any
    // time: changed by atomic operations only, and only when they change.
    void setFlag(std::uint32_t flag, bool on) {
        if (hasFlag(flag) == on) return;
        if (on) {
            word_.fetch_or(flag, std::memory_order_relaxed);
        } else {
            word_.fetch_and(~flag, std::memory_order_relaxed);
        }
    }

    Node* target_ = nullptr;

  private:
    template <class T, class... Args>
    friend std::shared_ptr<T> makeAction(Args&&... args);

    static constexpr std::uint32_t kRunning = 1u << 0;
    static constexpr std::uint32_t kCounted = 1u << 1;
    static constexpr std::uint32_t kTagged = 1u << 4;
    static constexpr int kFlagBits = 5;
    static constexpr std::uint32_t kRef = 1u << kFlagBits;

    int taggedValue() const;
    void forgetTag() noexcept;

    // The reference count above the flag bits: one word, so that with the target and the
    // method table an action's header is 20 bytes and an interval with its duration and
    // elapsed time fits 32.
    mutable std::atomic<std::uint32_t> word_{0};
};

// Changes on every start and stop of the composite that holds it. The composite takes it
// before calling into a child and returns at once when it changed: a callback stopped or
// restarted the composite.
class RunSerial {
  public:
    std::uint32_t value() const { return value_; }
    void advance() { ++value_; }
    bool changedFrom(std::uint32_t taken) const { return taken != value_; }

  private:
    std::uint32_t value_ = 0;
};

// An action with a duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    bool isFinite() const override { return true; }
    // Time stepped past the end (0 for actions without an elapsed time).
    virtual double getOverrun() const { return 0; }

    std::shared_ptr<FiniteTimeAction> cloneFinite() const;
    std::shared_ptr<FiniteTimeAction> reverseFinite() const;

  protected:
    // Throws std::invalid_argument for a negative or non-finite duration.
    explicit FiniteTimeAction(float duration);

    float duration_ = 0;
};

using FiniteActionPtr = std::shared_ptr<FiniteTimeAction>;

// A new shared pointer to an action made by makeAction() (one more reference).
template <class T>
std::shared_ptr<T> actionHandle(T* action) {
    action->retain();
    return std::shared_ptr<T>(action, action_memory::Release{},
                              action_memory::HandleAllocator<T>{});
}

// Makes an action in the arena and hands out its first shared pointer.
template <class T, class... Args>
std::shared_ptr<T> makeAction(Args&&... args) {
    T* action = new T(std::forward<Args>(args)...);
    action->word_.fetch_or(Action::kCounted, std::memory_order_relaxed);
    return actionHandle(action);
}

// A child of a composite: one counted reference, a plain pointer in the walk.
template <class T>
class ActionRef {
  public:
    ActionRef() = default;
    explicit ActionRef(T* action) : action_(action) {
        if (action_) action_->retain();
    }
    ActionRef(const ActionRef& other) : ActionRef(other.action_) {}
    ActionRef(ActionRef&& other) noexcept : action_(std::exchange(other.action_, nullptr)) {}
    ActionRef& operator=(ActionRef other) noexcept {
        std::swap(action_, other.action_);
        return *this;
    }
    ~ActionRef() {
        if (action_) action_->release();
    }
    T* get() const { return action_; }
    T* operator->() const { return action_; }
    T& operator*() const { return *action_; }
    explicit operator bool() const { return action_ != nullptr; }
    // A shared pointer to it (null for none).
    std::shared_ptr<T> handle() const { return action_ ? actionHandle(action_) : nullptr; }

  private:
    T* action_ = nullptr;
};

// The finite action behind `action`; throws std::invalid_argument (naming `who`) when it is
// null or has no end.
FiniteActionPtr requireFinite(const ActionPtr& action, const char* who);
// The same as a composite's child; also throws std::invalid_argument for an action not made
// by makeAction().
ActionRef<FiniteTimeAction> adoptFinite(const ActionPtr& action, const char* who);
ActionRef<Action> adopt(const ActionPtr& action, const char* who);

// Runs an action at a multiple of the frame time; changing the speed while it runs rescales the
// rest of it. Speed 0 holds it still. The inner action may be endless (RepeatForever).
class Speed : public Action {
  public:
    // Throws std::invalid_argument for a null action or a negative or non-finite speed.
    static std::shared_ptr<Speed> create(ActionPtr inner, float speed);

    float getSpeed() const { return speed_; }
    void setSpeed(float speed);
    ActionPtr getInnerAction() const { return inner_.handle(); }

    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;

    Speed(ActionPtr inner, float speed);

  private:
    float speed_;
    ActionRef<Action> inner_;
};

}  // namespace platform
