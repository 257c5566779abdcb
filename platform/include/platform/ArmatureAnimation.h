#pragma once

// The playback of an armature's movements (see ArmatureData.h), one movement at a time.
//
// Timing. A movement advances frameRate x its own speed x the speed scale frames a second of
// the dt it is given (the director's scheduler drives it once a frame, with the scheduler's
// time scale applied). Time is counted from play(): with a transition of t frames the movement
// first blends for t frames, and the movement itself begins when they are over (without one,
// at play()). Frame f begins f frames after the movement begins. Each update delivers what
// the time it covers has reached: START in the first update at or after the beginning, then
// the events of every frame reached. So at speed 1 on a 60-frame director without a
// transition, START and the events of frames 0 and 1 come in the first update after play(),
// those of frame f in the f-th. A movement of d frames ends d frames after it began: played
// once it delivers COMPLETE, stays on its last frame and stops; looping, it delivers
// LOOP_COMPLETE and begins frame 0 again (START is not repeated). Everything an update passes
// is delivered in time order: START, the frame events by frame (file order within one frame),
// LOOP_COMPLETE, the next cycle's events, ... An update that would pass more than
// kMaxLoopsPerUpdate cycles skips the surplus silently. A frame event carries its own frame
// and the frame the playhead has reached (later than its own when an update passes several).
//
// Callbacks may do anything, including play another movement, pause, or remove and release
// the armature: the update stops at once when a callback plays, stops or pauses, and what a
// pause cut short is delivered first after the resume.
//
// Arguments as the client passes them: transition (durationTo) -1 takes the movement's own,
// otherwise frames from 0; loop -1 takes the movement's own, 0 plays once, any positive value
// loops.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ArmatureData.h"

namespace platform {

class Armature;

enum class MovementEventType { Start = 0, Complete = 1, LoopComplete = 2 };

class ArmatureAnimation {
  public:
    static constexpr int kMaxLoopsPerUpdate = 64;

    using MovementEventCallback = std::function<void(Armature& armature, MovementEventType type,
                                                     const std::string& movementId)>;
    using FrameEventCallback =
        std::function<void(Armature& armature, const std::string& bone, const std::string& event,
                           int originFrameIndex, int currentFrameIndex)>;

    // Made by its armature, which it must not outlive.
    explicit ArmatureAnimation(Armature& armature);
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // Starts the movement afresh (also the one that plays), unpaused. False, and nothing
    // changes, when the armature has no such movement.
    bool play(std::string_view movement, int durationTo = -1, int loop = -1);
    bool playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Ends the playback without an event; the movement stays the current one.
    void stop();
    // The playback holds where it is; play() also ends a pause.
    void pause();
    void resume();
    bool isPause() const { return paused_; }
    // A movement plays and is not paused.
    bool isPlaying() const { return active_ && !paused_; }
    // The last movement played once and reached its end.
    bool isComplete() const { return complete_; }
    // Whether the current movement loops (as played, not as in the file).
    bool isLooping() const { return loop_; }

    // Negative values count as 0 (the movement holds still); non-finite ones are ignored.
    void setSpeedScale(float scale);
    float getSpeedScale() const { return speedScale_; }

    // Empty before the first play.
    const std::string& getCurrentMovementID() const;
    // The frame shown: 0 while blending in, the last frame once complete.
    int getCurrentFrameIndex() const;
    // Frames of the current movement (0 before the first play).
    int getRawDuration() const;

    int getMovementCount() const;
    std::vector<std::string> getMovementNames() const;
    bool hasMovement(std::string_view movement) const;

    void setMovementEventCallFunc(MovementEventCallback callback) {
        movementCallback_ = std::move(callback);
    }
    void setFrameEventCallFunc(FrameEventCallback callback) {
        frameCallback_ = std::move(callback);
    }

    // One step of playback; the armature calls it every frame while it is in a running scene.
    void update(float dt);
    // The same step when it reaches no event, loop end or start: then it calls nothing, and the
    // armature need not be held for it. False, and nothing done, when it would call something.
    bool updateQuietly(float dt);

  private:
    double stepFor(float dt) const;
    void start(const MovementData& movement, int durationTo, int loop);
    void advance(std::uint64_t generation);
    bool interrupted(std::uint64_t generation) const;
    void emitMovement(MovementEventType type);

    Armature& armature_;
    const MovementData* movement_ = nullptr;  // in the armature's data, which it keeps
    MovementEventCallback movementCallback_;
    FrameEventCallback frameCallback_;
    float speedScale_ = 1;
    bool active_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool loop_ = false;
    bool started_ = false;          // START delivered
    double transitionLeft_ = 0;     // frames of blending still to go
    double position_ = 0;           // frames since START, within the cycle
    std::size_t nextEvent_ = 0;     // the first event of the cycle not delivered yet
    std::uint64_t generation_ = 0;  // changes with every play and stop
};

}  // namespace platform
