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

// Actions are plain objects, not script objects: thousands run at once, so they carry no
// method table and no second shared-from-this root.
class Action {
  public:
    static constexpr int kInvalidTag = -1;
    // Slack used when comparing elapsed times with durations.
    static constexpr double kTimeSlack = 1e-6;

    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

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
    bool isRunning() const { return running_; }
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Action() = default;

    // Changes on every start and stop. A composite takes it before calling into a child and
    // returns at once when it changed: a callback stopped or restarted the composite.
    std::uint32_t runSerial() const { return runSerial_; }
    bool interrupted(std::uint32_t serial) const { return serial != runSerial_; }

    Node* target_ = nullptr;

  private:
    int tag_ = kInvalidTag;
    bool running_ = false;
    std::uint32_t runSerial_ = 0;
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

// Actions come from one arena, handed out in creation order: an action and its children (made
// just before it) sit side by side, without malloc's header on each, so that the frame walks
// memory the way it was laid out. Freed blocks go back to a list per size.
namespace action_memory {
// Blocks are aligned (and sized) to this.
constexpr std::size_t kAlignment = 8;
void* allocate(std::size_t bytes);
void release(void* block, std::size_t bytes) noexcept;

template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}
    T* allocate(std::size_t n) {
        if constexpr (alignof(T) > kAlignment) {
            return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
        } else {
            return static_cast<T*>(action_memory::allocate(n * sizeof(T)));
        }
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if constexpr (alignof(T) > kAlignment) {
            ::operator delete(p, std::align_val_t(alignof(T)));
        } else {
            action_memory::release(p, n * sizeof(T));
        }
    }
    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};
}  // namespace action_memory

// make_shared for actions, from the arena.
template <class T, class... Args>
std::shared_ptr<T> makeAction(Args&&... args) {
    return std::allocate_shared<T>(action_memory::Allocator<T>{}, std::forward<Args>(args)...);
}

// The finite action behind `action`; throws std::invalid_argument (naming `who`) when it is
// null or has no end.
FiniteActionPtr requireFinite(const ActionPtr& action, const char* who);

// Runs an action at a multiple of the frame time; changing the speed while it runs rescales the
// rest of it. Speed 0 holds it still. The inner action may be endless (RepeatForever).
class Speed : public Action {
  public:
    // Throws std::invalid_argument for a null action or a negative or non-finite speed.
    static std::shared_ptr<Speed> create(ActionPtr inner, float speed);

    float getSpeed() const { return speed_; }
    void setSpeed(float speed);
    const ActionPtr& getInnerAction() const { return inner_; }

    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;

    Speed(ActionPtr inner, float speed);

  private:
    ActionPtr inner_;
    float speed_;
};

}  // namespace platform
