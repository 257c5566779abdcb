/*
 * Plays one movement at a time, turning seconds into frame positions and calling back for movement
 * starts, loops, ends and frame events. start() resets the state for play() and playWithIndex(). A
 * tick first tries updateQuietly(), which moves on only if nothing has to be called; when it
 * returns false, update() does that same step with the callbacks. A callback may play, stop or
 * pause, so start() and stop() raise generation_, and the code compares it before it goes on.
 */
#include "platform/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/Armature.h"

namespace platform {

namespace {

// Positions are sums of float steps: 60 steps of 1/60 s must reach frame 60 despite rounding.
constexpr double kFrameTolerance = 1e-4;

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature& armature) : armature_(armature) {}

bool ArmatureAnimation::play(std::string_view movement, int durationTo, int loop) {
    const MovementData* found = armature_.getArmatureData().findMovement(movement);
    if (found == nullptr) return false;
    start(*found, durationTo, loop);
    return true;
}

bool ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    const auto& movements = armature_.getArmatureData().movements;
    if (index < 0 || static_cast<std::size_t>(index) >= movements.size()) return false;
    start(movements[static_cast<std::size_t>(index)], durationTo, loop);
    return true;
}

void ArmatureAnimation::start(const MovementData& movement, int durationTo, int loop) {
    // Points into the armature's data, which has to stay alive and unchanged while the movement is
    // current.
    movement_ = &movement;
    ++generation_;
    active_ = true;
    paused_ = false;
    complete_ = false;
    started_ = false;
    // A positive loop forces looping, 0 forces a single run and a negative value takes the
    // movement's own setting.
    loop_ = loop > 0 || (loop != 0 && movement.loop);
    transitionLeft_ = durationTo >= 0 ? durationTo : movement.transition;
    position_ = 0;
    nextEvent_ = 0;
}

void ArmatureAnimation::stop() {
    ++generation_;
    active_ = false;
    paused_ = false;
}

void ArmatureAnimation::pause() {
    if (active_) paused_ = true;
}

void ArmatureAnimation::resume() { paused_ = false; }

void ArmatureAnimation::setSpeedScale(float scale) {
    if (!std::isfinite(scale)) return;
    // Negative scales become 0, which holds the position still; playback never runs backwards.
    speedScale_ = std::max(scale, 0.0f);
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    return movement_ != nullptr ? movement_->name : emptyText();
}

int ArmatureAnimation::getCurrentFrameIndex() const {
    if (movement_ == nullptr || !started_) return 0;
    const double frame = std::floor(position_ + kFrameTolerance);
    // A finished movement stands at position_ = duration, so 30 frames would give index 30; the
    // clamp reports the last frame, 29.
    return static_cast<int>(std::clamp(frame, 0.0, static_cast<double>(movement_->duration - 1)));
}

int ArmatureAnimation::getRawDuration() const {
    return movement_ != nullptr ? movement_->duration : 0;
}

int ArmatureAnimation::getMovementCount() const {
    return static_cast<int>(armature_.getArmatureData().movements.size());
}

std::vector<std::string> ArmatureAnimation::getMovementNames() const {
    std::vector<std::string> names;
    for (const MovementData& movement : armature_.getArmatureData().movements) {
        names.push_back(movement.name);
    }
    return names;
}

bool ArmatureAnimation::hasMovement(std::string_view movement) const {
    return armature_.getArmatureData().findMovement(movement) != nullptr;
}

// Starting the same movement again leaves movement_ equal, and only the raised generation shows
// that the state was reset.
bool ArmatureAnimation::interrupted(std::uint64_t generation) const {
    return generation != generation_ || !active_ || paused_;
}

void ArmatureAnimation::emitMovement(MovementEventType type) {
    // Copies: the callback may replace itself or play another movement.
    const MovementEventCallback callback = movementCallback_;
    const std::string movementId = movement_->name;
    if (callback) callback(armature_, type, movementId);
}

double ArmatureAnimation::stepFor(float dt) const {
    // Frames for this tick: 1/60 s at frame rate 60 with speed 1 and scale 2 gives 2. A negative
    // dt counts as 0.
    return std::max(0.0, static_cast<double>(dt)) * armature_.getArmatureData().frameRate *
           movement_->speed * speedScale_;
}

bool ArmatureAnimation::updateQuietly(float dt) {
    if (!active_ || paused_ || movement_ == nullptr) return true;
    if (!started_) return false;
    // What advance() would find at the new position: no event due and the cycle not over.
    const double position = position_ + stepFor(dt);
    const std::vector<FrameEventData>& events = movement_->events;
    if (nextEvent_ < events.size() && events[nextEvent_].frame <= position + kFrameTolerance)
        return false;
    if (!(position + kFrameTolerance < movement_->duration)) return false;
    // Written only on the way to returning true. Had a false return moved it, update() would add
    // the step twice.
    position_ = position;
    return true;
}

void ArmatureAnimation::update(float dt) {
    if (!active_ || paused_ || movement_ == nullptr) return;
    const double step = stepFor(dt);
    const std::uint64_t generation = generation_;
    if (!started_) {
        transitionLeft_ -= step;
        if (transitionLeft_ > kFrameTolerance) return;
        started_ = true;
        // What the step has left after the transition goes into the movement: 5 frames left and a
        // step of 7 start it at position 2.
        position_ = std::max(0.0, -transitionLeft_);
        transitionLeft_ = 0;
        emitMovement(MovementEventType::Start);
        if (interrupted(generation)) return;
    } else {
        position_ += step;
    }
    advance(generation);
}

void ArmatureAnimation::advance(std::uint64_t generation) {
    const double duration = movement_->duration;
    int loops = 0;
    while (true) {
        const std::vector<FrameEventData>& events = movement_->events;
        while (nextEvent_ < events.size() &&
               events[nextEvent_].frame <= position_ + kFrameTolerance) {
            // The event is copied and the index raised before the call, because the callback may
            // start another movement, which resets nextEvent_.
            const FrameEventData event = events[nextEvent_++];
            const FrameEventCallback callback = frameCallback_;
            if (callback)
                callback(armature_, event.bone, event.name, event.frame, getCurrentFrameIndex());
            if (interrupted(generation)) return;
        }
        if (position_ + kFrameTolerance < duration) return;
        if (!loop_) {
            // The end state is complete before the callback, so a play() made inside it isn't
            // overwritten afterwards.
            position_ = duration;
            active_ = false;
            complete_ = true;
            emitMovement(MovementEventType::Complete);
            return;
        }
        // Takes off one lap at a time so that each lap fires its events and LoopComplete. Position
        // 65 with duration 30 goes to 35 and then to 5.
        position_ = std::max(0.0, position_ - duration);
        // Bounds the work of one huge step: from this lap on the remaining whole laps are dropped
        // without callbacks.
        if (++loops >= kMaxLoopsPerUpdate) position_ = std::fmod(position_, duration);
        nextEvent_ = 0;
        emitMovement(MovementEventType::LoopComplete);
        if (interrupted(generation)) return;
    }
}

}  // namespace platform
