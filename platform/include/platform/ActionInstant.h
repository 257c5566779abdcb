#pragma once

// Instant actions: done on their first step (inside a sequence: when its time line reaches
// them).

#include <functional>
#include <memory>

#include "platform/Action.h"
#include "platform/Geometry.h"

namespace platform {

class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return hasFlag(kDone); }

  protected:
    ActionInstant() : FiniteTimeAction(0) {}
};

class Show : public ActionInstant {
  public:
    static std::shared_ptr<Show> create();
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // Hide
    void update(float t) override;
};

class Hide : public ActionInstant {
  public:
    static std::shared_ptr<Hide> create();
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // Show
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
  public:
    static std::shared_ptr<ToggleVisibility> create();
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void update(float t) override;
};

class Place : public ActionInstant {
  public:
    static std::shared_ptr<Place> create(Vec2 position);
    explicit Place(Vec2 position) : position_(position) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // the same placement
    void update(float t) override;

  private:
    Vec2 position_;
};

// Removes the target from its parent (with cleanup by default, which also stops this action).
class RemoveSelf : public ActionInstant {
  public:
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // the same removal
    void update(float t) override;

  private:
    bool cleanup_;
};

// Calls a function, with or without the target. The function may do anything to the target,
// its actions and the scene graph, this action included. An exception it throws is reported
// and does not leave the frame.
class CallFunc : public ActionInstant {
  public:
    using Plain = std::function<void()>;
    using WithNode = std::function<void(const std::shared_ptr<Node>& target)>;

    static std::shared_ptr<CallFunc> create(Plain function);
    static std::shared_ptr<CallFunc> createWithNode(WithNode function);
    explicit CallFunc(WithNode function) : withNode_(std::move(function)) {}
    // A function without the node, kept as it is (no second wrapper on the heap).
    struct PlainTag {};
    CallFunc(PlainTag, Plain function) : plain_(std::move(function)) { setFlag(kOwnFlag, true); }
    ~CallFunc() override;

    ActionPtr clone() const override;    // shares the function
    ActionPtr reverse() const override;  // the same call
    void update(float t) override;

  private:
    bool plain() const { return hasFlag(kOwnFlag); }
    union {
        WithNode withNode_;
        Plain plain_;  // when plain()
    };
};

}  // namespace platform
