// The property tweens of ActionInterval.h, OrbitCamera and the progress actions.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/ActionInterval.h"
#include "platform/ActionProgress.h"
#include "platform/Node.h"
#include "platform/OrbitCamera.h"
#include "platform/ProgressTarget.h"

namespace platform {

namespace {

// Marked noreturn so that a reverse() whose whole body is this call needs no return statement. An
// action that ends at an absolute value can't be turned back before it knows where it started, so
// it throws std::logic_error instead of returning null.
[[noreturn]] void noReverse(const char* action) {
    throw std::logic_error(std::string(action) + " has no reverse");
}

// A t outside 0 to 1 is carried on past the ends, not clamped: lerp(0, 10, 1.2) gives 12. Callers
// with a bounded result must clamp it themselves, as channelAt() does.
float lerp(float from, float to, float t) { return from + (to - from) * t; }

// Colour and opacity channels: clamped, then cut to an integer like the engine does.
std::uint8_t channelAt(int from, int to, float t) {
    // The clamp has to come before the cast, because converting a float outside the range of
    // uint8_t is undefined. From 200 to 300 at t = 1 gives 300, which is held at 255.
    const float value =
        std::clamp(lerp(static_cast<float>(from), static_cast<float>(to), t), 0.0f, 255.0f);
    // The cast drops the fraction: from 0 to 255 at t = 0.5 gives 127.5 and so 127.
    return static_cast<std::uint8_t>(value);
}

// The curve starts at the origin, so the weight of the first point, u cubed, falls away and the
// result is an offset from the start. At t = 0.5 the weights are a = 0.375, b = 0.375 and d =
// 0.125; at t = 1 only d is left, as 1, and the result is c.end.
Vec2 cubicBezier(const BezierConfig& c, float t) {
    const float u = 1 - t;
    const float a = 3 * t * u * u, b = 3 * t * t * u, d = t * t * t;
    return c.control1 * a + c.control2 * b + c.end * d;
}

}  // namespace

// --- MoveBy, MoveTo ------------------------------------------------------------------------

std::shared_ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
    return makeAction<MoveBy>(duration, delta);
}

// Copies are built from the parameters alone. The start and last position of a run are not carried
// over, so a clone has to be started on its own target.
ActionPtr MoveBy::clone() const { return create(getDuration(), delta_); }

ActionPtr MoveBy::reverse() const { return create(getDuration(), -delta_); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // previous_ must equal the node's position here, or the first stacked update would take the
    // difference for a move made by someone else.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since the last update shifts the start, so several moves can run on
    // one node and add up. With start 0 and delta 100, t = 0.5 sets x to 50; if another action
    // makes it 60, the start becomes 10 and t = 0.6 sets 70.
    if (stacks()) start_ += target_->getPosition() - previous_;
    const Vec2 position = start_ + offsetAt(t);
    target_->setPosition(position);
    // Remembers what this action set, so that the next update can tell its own step from a move
    // made elsewhere.
    previous_ = position;
}

std::shared_ptr<MoveTo> MoveTo::create(float duration, Vec2 position) {
    return makeAction<MoveTo>(duration, position);
}

MoveTo::MoveTo(float duration, Vec2 position) : MoveBy(duration, {}), end_(position) {
    // The end is a fixed point. Stacking would shift start_ by outside moves and the node would
    // miss end_ by as much.
    setStacks(false);
}

ActionPtr MoveTo::clone() const { return create(getDuration(), end_); }

ActionPtr MoveTo::reverse() const { noReverse("MoveTo"); }

// The base call must come first, since it fills start_. The delta is worked out anew at each
// start, so the same action run again from another place still arrives at end_.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
}

// --- JumpBy, JumpTo ------------------------------------------------------------------------

std::shared_ptr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, unsigned jumps) {
    return makeAction<JumpBy>(duration, delta, height, jumps);
}

JumpBy::JumpBy(float duration, Vec2 delta, float height, unsigned jumps)
    : MoveBy(duration, delta), height_(height), jumps_(jumps) {}

ActionPtr JumpBy::clone() const { return create(getDuration(), delta_, height_, jumps_); }

ActionPtr JumpBy::reverse() const { return create(getDuration(), -delta_, height_, jumps_); }

// Each jump is the parabola 4 * arc * (1 - arc), which is 0 at both ends and 1 in the middle, laid
// over a straight line to delta_. With 2 jumps and height 50, t = 0.25 gives arc = 0.5 and the
// full 50; at t = 1 the arc wraps to 0, so the node lands exactly on the delta.
Vec2 JumpBy::offsetAt(float t) const {
    const float arc = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    return {delta_.x * t, height_ * 4 * arc * (1 - arc) + delta_.y * t};
}

std::shared_ptr<JumpTo> JumpTo::create(float duration, Vec2 position, float height,
                                       unsigned jumps) {
    return makeAction<JumpTo>(duration, position, height, jumps);
}

JumpTo::JumpTo(float duration, Vec2 position, float height, unsigned jumps)
    : JumpBy(duration, {}, height, jumps), end_(position) {
    // As with MoveTo, an outside move must not shift the start of a jump to a fixed point.
    setStacks(false);
}

// Passes end_ and not delta_: the inherited delta is empty until a start fills it and then belongs
// to that run's starting point.
ActionPtr JumpTo::clone() const { return create(getDuration(), end_, height_, jumps_); }

ActionPtr JumpTo::reverse() const { noReverse("JumpTo"); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

// --- BezierBy, BezierTo --------------------------------------------------------------------

std::shared_ptr<BezierBy> BezierBy::create(float duration, const BezierConfig& config) {
    return makeAction<BezierBy>(duration, config);
}

// The base gets config.end as its delta, but offsetAt() is overridden here and follows config_
// alone. A change of the curve therefore has to go into config_.
BezierBy::BezierBy(float duration, const BezierConfig& config)
    : MoveBy(duration, config.end), config_(config) {}

ActionPtr BezierBy::clone() const { return create(getDuration(), config_); }

// With control points (20, 50) and (80, 50) and end (100, 0), the reverse has (-20, 50), (-80, 50)
// and (-100, 0). The control points swap places because the old second one is now met first.
ActionPtr BezierBy::reverse() const {
    // The same curve walked from its end: control points mirrored, measured from the end.
    return create(getDuration(),
                  {config_.control2 - config_.end, config_.control1 - config_.end, -config_.end});
}

Vec2 BezierBy::offsetAt(float t) const { return cubicBezier(config_, t); }

std::shared_ptr<BezierTo> BezierTo::create(float duration, const BezierConfig& config) {
    return makeAction<BezierTo>(duration, config);
}

// absolute_ keeps the points as given, while the inherited config_ is overwritten at each start
// with offsets from the node. Cloning from config_ after a start would give points relative to the
// wrong origin.
BezierTo::BezierTo(float duration, const BezierConfig& config)
    : BezierBy(duration, config), absolute_(config) {
    setStacks(false);
}

ActionPtr BezierTo::clone() const { return create(getDuration(), absolute_); }

ActionPtr BezierTo::reverse() const { noReverse("BezierTo"); }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Needs start_ from the base call. A start at (10, 0) with an end at (110, 0) gives the offset
    // (100, 0), which update() adds to the start again.
    config_ = {absolute_.control1 - start_, absolute_.control2 - start_, absolute_.end - start_};
}

// --- ScaleTo, ScaleBy ----------------------------------------------------------------------

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAction<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

ActionPtr ScaleTo::clone() const { return create(getDuration(), endX_, endY_); }

ActionPtr ScaleTo::reverse() const { noReverse("ScaleTo"); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // kOwnFlag: a ScaleBy, whose ends are factors of the start.
    const bool by = hasFlag(kOwnFlag);
    // For a factor, start 2 and end 3 give a delta of 2 * 3 - 2 = 4 and a final scale of 6. For an
    // absolute end the same numbers give a delta of 1 and a final scale of 3.
    const float deltaX = by ? startX_ * endX_ - startX_ : endX_ - startX_;
    const float deltaY = by ? startY_ * endY_ - startY_ : endY_ - startY_;
    target_->setScale(startX_ + deltaX * t, startY_ + deltaY * t);
}

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float scaleX, float scaleY) {
    return makeAction<ScaleBy>(duration, scaleX, scaleY);
}

ScaleBy::ScaleBy(float duration, float scaleX, float scaleY) : ScaleTo(duration, scaleX, scaleY) {
    // The flag is what makes the inherited update() read the ends as factors; without it this
    // action would scale to endX_ and endY_ as absolute values.
    setFlag(kOwnFlag, true);
}

ActionPtr ScaleBy::clone() const { return create(getDuration(), endX_, endY_); }

// Dividing by the factor undoes it: 2 becomes 0.5. A factor of 0 on either axis has no inverse, so
// it throws before the division.
ActionPtr ScaleBy::reverse() const {
    if (endX_ == 0 || endY_ == 0) noReverse("ScaleBy by 0");
    return create(getDuration(), 1 / endX_, 1 / endY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);  // endX_ and endY_ are factors here
}

// --- RotateTo, RotateBy --------------------------------------------------------------------

std::shared_ptr<RotateTo> RotateTo::create(float duration, float angle) {
    return makeAction<RotateTo>(duration, angle);
}

ActionPtr RotateTo::clone() const { return create(getDuration(), angle_); }

ActionPtr RotateTo::reverse() const { noReverse("RotateTo"); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Drops whole turns and keeps the sign: 725 becomes 5 and -30 stays -30.
    start_ = std::fmod(target->getRotation(), 360.0f);
    // Takes the shorter way round. From 350 to 10 the plain difference is -340, and its remainder
    // is 20, so the node turns on to 370, the same heading as 10. The rotation left on the node
    // can thus differ from angle_ by a full turn.
    delta_ = std::remainder(angle_ - start_, 360.0f);  // within [-180, 180]
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

std::shared_ptr<RotateBy> RotateBy::create(float duration, float deltaAngle) {
    return makeAction<RotateBy>(duration, deltaAngle);
}

ActionPtr RotateBy::clone() const { return create(getDuration(), delta_); }

ActionPtr RotateBy::reverse() const { return create(getDuration(), -delta_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The rotation is taken as it is, without wrapping, and the delta isn't shortened either: a
    // delta of 720 makes two full turns.
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

// --- FadeTo, FadeIn, FadeOut ---------------------------------------------------------------

std::shared_ptr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
    return makeAction<FadeTo>(duration, opacity);
}

ActionPtr FadeTo::clone() const { return create(getDuration(), to_); }

ActionPtr FadeTo::reverse() const { noReverse("FadeTo"); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The opacity is read at start and not at creation, so a fade begins from what the node shows
    // when its turn comes.
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(channelAt(from_, to_, t));
}

std::shared_ptr<FadeIn> FadeIn::create(float duration) {
    return makeAction<FadeIn>(duration);
}

ActionPtr FadeIn::clone() const { return create(getDuration()); }

// Only the duration passes to the opposite fade. The opacity the node had before this one is not
// kept for the way back.
ActionPtr FadeIn::reverse() const { return FadeOut::create(getDuration()); }

std::shared_ptr<FadeOut> FadeOut::create(float duration) {
    return makeAction<FadeOut>(duration);
}

ActionPtr FadeOut::clone() const { return create(getDuration()); }

ActionPtr FadeOut::reverse() const { return FadeIn::create(getDuration()); }

// --- TintTo, TintBy ------------------------------------------------------------------------

std::shared_ptr<TintTo> TintTo::create(float duration, Color3B color) {
    return makeAction<TintTo>(duration, color);
}

ActionPtr TintTo::clone() const { return create(getDuration(), to_); }

ActionPtr TintTo::reverse() const { noReverse("TintTo"); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    // Each channel runs and is cut to an integer by itself, so they may step on different frames.
    target_->setColor(
        {channelAt(from_.r, to_.r, t), channelAt(from_.g, to_.g, t), channelAt(from_.b, to_.b, t)});
}

std::shared_ptr<TintBy> TintBy::create(float duration, int deltaRed, int deltaGreen,
                                       int deltaBlue) {
    return makeAction<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

// Deltas are plain ints because they may be negative or larger than a colour channel holds.
TintBy::TintBy(float duration, int deltaRed, int deltaGreen, int deltaBlue)
    : ActionInterval(duration), delta_{deltaRed, deltaGreen, deltaBlue} {}

ActionPtr TintBy::clone() const { return create(getDuration(), delta_[0], delta_[1], delta_[2]); }

// Negates the deltas, but the clamp is not undone: 200 plus 100 shows 255, and a reverse of -100
// started there ends at 155.
ActionPtr TintBy::reverse() const {
    return create(getDuration(), -delta_[0], -delta_[1], -delta_[2]);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B color = target->getColor();
    from_[0] = color.r;
    from_[1] = color.g;
    from_[2] = color.b;
}

// The unclamped sum goes to channelAt(), so the speed follows the full delta. From 200 with a
// delta of 100, t = 0.5 gives 250, and from t = 0.55 on the channel stays at 255.
void TintBy::update(float t) {
    if (!target_) return;
    target_->setColor({channelAt(from_[0], from_[0] + delta_[0], t),
                       channelAt(from_[1], from_[1] + delta_[1], t),
                       channelAt(from_[2], from_[2] + delta_[2], t)});
}

// --- OrbitCamera ---------------------------------------------------------------------------

std::shared_ptr<OrbitCamera> OrbitCamera::create(float duration, float radius, float deltaRadius,
                                                 float angleZ, float deltaAngleZ, float angleX,
                                                 float deltaAngleX) {
    return makeAction<OrbitCamera>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX,
                                         deltaAngleX);
}

OrbitCamera::OrbitCamera(float duration, float radius, float deltaRadius, float angleZ,
                         float deltaAngleZ, float angleX, float deltaAngleX)
    : ActionInterval(duration),
      radius_(radius),
      deltaRadius_(deltaRadius),
      angleZ_(angleZ),
      deltaAngleZ_(deltaAngleZ),
      angleX_(angleX),
      deltaAngleX_(deltaAngleX) {
    // Only the changes are checked. The start values may be NaN, which means that
    // startWithTarget() takes them from the node.
    if (!std::isfinite(deltaRadius) || !std::isfinite(deltaAngleZ) || !std::isfinite(deltaAngleX)) {
        throw std::invalid_argument("OrbitCamera: the changes must be finite numbers");
    }
}

ActionPtr OrbitCamera::clone() const {
    return create(getDuration(), radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_,
                  deltaAngleX_);
}

// Starts where this one ends: radius 100 with a change of 50 becomes radius 150 with a change of
// -50. NaN plus any change is still NaN.
ActionPtr OrbitCamera::reverse() const {
    // A start taken from the node (NaN) stays so: the reverse then turns back from wherever the
    // camera is.
    return create(getDuration(), radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_,
                  -deltaAngleZ_, angleX_ + deltaAngleX_, -deltaAngleX_);
}

// The chosen starts go into their own fields, so a NaN in radius_, angleZ_ or angleX_ survives and
// a second run reads the node's view again. Each of the three is chosen by itself.
void OrbitCamera::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const OrbitView& now = target->getOrbitView();
    startRadius_ = std::isnan(radius_) ? now.radius : radius_;
    startZ_ = std::isnan(angleZ_) ? now.zenith : angleZ_;
    startX_ = std::isnan(angleX_) ? now.azimuth : angleX_;
}

void OrbitCamera::update(float t) {
    if (!target_) return;
    target_->setOrbitView(
        {startRadius_ + deltaRadius_ * t, startZ_ + deltaAngleZ_ * t, startX_ + deltaAngleX_ * t});
}

// --- ProgressTo, ProgressFromTo ------------------------------------------------------------

std::shared_ptr<ProgressTo> ProgressTo::create(float duration, float to) {
    return makeAction<ProgressTo>(duration, to);
}

ActionPtr ProgressTo::clone() const { return create(getDuration(), to_); }

ActionPtr ProgressTo::reverse() const { noReverse("ProgressTo"); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A target that isn't a ProgressTarget gives null here, and update() then does nothing.
    progress_ = dynamic_cast<ProgressTarget*>(target);
    from_ = progress_ ? progress_->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    if (progress_) progress_->setPercentage(lerp(from_, to_, t));
}

std::shared_ptr<ProgressFromTo> ProgressFromTo::create(float duration, float from, float to) {
    return makeAction<ProgressFromTo>(duration, from, to);
}

ActionPtr ProgressFromTo::clone() const { return create(getDuration(), from_, to_); }

// Possible here because both ends are known from creation; they are simply swapped.
ActionPtr ProgressFromTo::reverse() const { return create(getDuration(), to_, from_); }

// from_ is left as given, so the first update jumps to it whatever percentage the target shows.
void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    progress_ = dynamic_cast<ProgressTarget*>(target);
}

void ProgressFromTo::update(float t) {
    if (progress_) progress_->setPercentage(lerp(from_, to_, t));
}

}  // namespace platform
