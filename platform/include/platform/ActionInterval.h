#pragma once

// Actions that last a while: the base, the composites (Sequence, Spawn, Repeat, RepeatForever,
// DelayTime) and the property tweens (move, jump, bezier, scale, rotate, fade, tint).
//
// "By" actions are relative and stack: two MoveBy on one node add up, and a position set from
// outside while a MoveBy runs is kept. "To" actions end exactly on their target value.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Action.h"
#include "platform/Geometry.h"

namespace platform {

class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    // Adds dt to the elapsed time and applies elapsed / duration (1 once the duration is
    // reached, within the slack).
    void step(float dt) override;
    bool isDone() const override { return hasFlag(kDone); }
    double getElapsed() const { return elapsed_; }
    double getOverrun() const override { return elapsed_ - duration_; }

  protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

  private:
    double elapsed_ = 0;
};

// The children of a composite, in one block of the arena, each held by a counted reference;
// optionally with a byte of the composite's own beside each child.
class ActionList {
  public:
    ActionList(const std::vector<ActionPtr>& actions, const char* who, bool withMarks);
    ~ActionList();
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;

    std::size_t size() const { return size_; }
    FiniteTimeAction& operator[](std::size_t i) const { return *data()[i]; }
    FiniteTimeAction* const* begin() const { return data(); }
    FiniteTimeAction* const* end() const { return data() + size_; }
    // The composite's mark beside child `i`.
    bool marked(std::size_t i) const {
        return inlined() ? ((inlineMarks_ >> i) & 1u) != 0 : blockMarks()[i] != 0;
    }
    void setMark(std::size_t i, bool on);
    void setMarks(bool on);
    std::vector<FiniteActionPtr> handles() const;

  private:
    // Up to two children (and their marks) sit in the list itself.
    static constexpr std::uint32_t kInline = 2;
    bool inlined() const { return size_ <= kInline; }
    FiniteTimeAction* const* data() const { return inlined() ? inline_ : items_; }
    std::uint8_t* blockMarks() const { return reinterpret_cast<std::uint8_t*>(items_ + size_); }
    std::size_t blockBytes() const;

    union {
        FiniteTimeAction** items_ = nullptr;
        FiniteTimeAction* inline_[kInline];
    };
    std::uint32_t size_ : 29;
    std::uint32_t marked_ : 1;
    std::uint32_t inlineMarks_ : kInline;
};

// Children one after another, in one time line: a child that ends inside a frame hands the rest
// of that frame to the next one. Progress of exactly 1 finishes every child. Under an ease the
// progress may pass 1 or go backwards: only the last child sees time past its end, and a
// sequence never goes back into a child it has finished.
class Sequence : public ActionInterval {
  public:
    // Throws std::invalid_argument for a null or endless child. An empty sequence lasts 0.
    static std::shared_ptr<Sequence> create(std::vector<ActionPtr> actions);
    explicit Sequence(std::vector<ActionPtr> actions);

    std::vector<FiniteActionPtr> getActions() const { return actions_.handles(); }

    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // the reversed children in reverse order
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    // kOwnFlag: actions_[reached_] has been started.
    bool active() const { return hasFlag(kOwnFlag); }
    [[no_unique_address]] ActionList actions_;
    std::uint32_t reached_ = 0;  // children finished
    RunSerial serial_;
};

// Children together; the spawn lasts as long as its longest child. Shorter children finish at
// their own end; the longest sees the spawn's progress as it is (eases included).
class Spawn : public ActionInterval {
  public:
    static std::shared_ptr<Spawn> create(std::vector<ActionPtr> actions);
    explicit Spawn(std::vector<ActionPtr> actions);

    std::vector<FiniteActionPtr> getActions() const { return actions_.handles(); }

    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    [[no_unique_address]] ActionList actions_;  // marks: the child has finished
    RunSerial serial_;
};

// The inner action `times` times in a row, restarted each time (a repeated MoveBy goes on from
// where the previous run ended).
class Repeat : public ActionInterval {
  public:
    static std::shared_ptr<Repeat> create(ActionPtr inner, unsigned times);
    Repeat(ActionPtr inner, unsigned times);

    FiniteActionPtr getInnerAction() const { return inner_.handle(); }
    unsigned getTimes() const { return times_; }

    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    // kOwnFlag: the inner action has been started for the current run.
    bool innerRunning() const { return hasFlag(kOwnFlag); }
    ActionRef<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
    RunSerial serial_;
};

// The inner action again and again, never done; time past the end of one run goes into the
// next. An instant inner action runs once a frame.
class RepeatForever : public Action {
  public:
    static std::shared_ptr<RepeatForever> create(ActionPtr inner);
    explicit RepeatForever(ActionPtr inner);

    FiniteActionPtr getInnerAction() const { return inner_.handle(); }

    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

  private:
    RunSerial serial_;
    ActionRef<FiniteTimeAction> inner_;
};

class DelayTime : public ActionInterval {
  public:
    static std::shared_ptr<DelayTime> create(float duration);
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
};

class MoveBy : public ActionInterval {
  public:
    static std::shared_ptr<MoveBy> create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {
        setFlag(kOwnFlag, true);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    // The offset from the start at progress t.
    virtual Vec2 offsetAt(float t) const { return delta_ * t; }
    // kOwnFlag, off for the "To" forms: they end on their point whatever else moved the node.
    bool stacks() const { return hasFlag(kOwnFlag); }
    void setStacks(bool on) { setFlag(kOwnFlag, on); }
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

class MoveTo : public MoveBy {
  public:
    static std::shared_ptr<MoveTo> create(float duration, Vec2 position);
    MoveTo(float duration, Vec2 position);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // throws: no reverse
    void startWithTarget(Node* target) override;

  private:
    Vec2 end_;
};

// `jumps` arcs of `height` above the straight line from the start to start + delta; each arc
// peaks at half its time (a parabola).
class JumpBy : public MoveBy {
  public:
    static std::shared_ptr<JumpBy> create(float duration, Vec2 delta, float height, unsigned jumps);
    JumpBy(float duration, Vec2 delta, float height, unsigned jumps);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

  protected:
    Vec2 offsetAt(float t) const override;
    float height_;
    unsigned jumps_;
};

class JumpTo : public JumpBy {
  public:
    static std::shared_ptr<JumpTo> create(float duration, Vec2 position, float height,
                                          unsigned jumps);
    JumpTo(float duration, Vec2 position, float height, unsigned jumps);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // throws: no reverse
    void startWithTarget(Node* target) override;

  private:
    Vec2 end_;
};

// A cubic Bézier curve from the start through two control points to the end point.
struct BezierConfig {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

// Control points and end relative to the start.
class BezierBy : public MoveBy {
  public:
    static std::shared_ptr<BezierBy> create(float duration, const BezierConfig& config);
    BezierBy(float duration, const BezierConfig& config);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

  protected:
    Vec2 offsetAt(float t) const override;
    BezierConfig config_;
};

// Control points and end in the parent's coordinates.
class BezierTo : public BezierBy {
  public:
    static std::shared_ptr<BezierTo> create(float duration, const BezierConfig& config);
    BezierTo(float duration, const BezierConfig& config);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // throws: no reverse
    void startWithTarget(Node* target) override;

  private:
    BezierConfig absolute_;
};

class ScaleTo : public ActionInterval {
  public:
    static std::shared_ptr<ScaleTo> create(float duration, float scale);
    static std::shared_ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // throws: no reverse
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float endX_, endY_;  // factors for ScaleBy
    float startX_ = 1, startY_ = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
  public:
    static std::shared_ptr<ScaleBy> create(float duration, float scale);
    static std::shared_ptr<ScaleBy> create(float duration, float scaleX, float scaleY);
    ScaleBy(float duration, float scaleX, float scaleY);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // by 1/scale
    void startWithTarget(Node* target) override;
};

// Degrees, clockwise as the node's rotation. Takes the shorter way round: the start angle is
// brought into (-360, 360) first and the turn is at most 180 degrees, so the end rotation is
// the target angle or an angle 360 degrees away from it.
class RotateTo : public ActionInterval {
  public:
    static std::shared_ptr<RotateTo> create(float duration, float angle);
    RotateTo(float duration, float angle) : ActionInterval(duration), angle_(angle) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // throws: no reverse
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float angle_;
    float start_ = 0, delta_ = 0;
};

class RotateBy : public ActionInterval {
  public:
    static std::shared_ptr<RotateBy> create(float duration, float deltaAngle);
    RotateBy(float duration, float deltaAngle) : ActionInterval(duration), delta_(deltaAngle) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float delta_;
    float start_ = 0;
};

// Opacity from its value at the start to `opacity` (0-255).
class FadeTo : public ActionInterval {
  public:
    static std::shared_ptr<FadeTo> create(float duration, std::uint8_t opacity);
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), to_(opacity) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // throws: no reverse
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    std::uint8_t to_;
    std::uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
  public:
    static std::shared_ptr<FadeIn> create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // FadeOut
};

class FadeOut : public FadeTo {
  public:
    static std::shared_ptr<FadeOut> create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // FadeIn
};

// Colour from its value at the start to `color`.
class TintTo : public ActionInterval {
  public:
    static std::shared_ptr<TintTo> create(float duration, Color3B color);
    TintTo(float duration, Color3B color) : ActionInterval(duration), to_(color) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // throws: no reverse
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B to_;
    Color3B from_;
};

// Adds a signed amount to each channel of the colour at the start (clamped to 0-255).
class TintBy : public ActionInterval {
  public:
    static std::shared_ptr<TintBy> create(float duration, int deltaRed, int deltaGreen,
                                          int deltaBlue);
    TintBy(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    int delta_[3];
    int from_[3] = {255, 255, 255};
};

}  // namespace platform
