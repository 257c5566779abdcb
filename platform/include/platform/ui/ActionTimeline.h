#pragma once

// The timeline animations of a layout, run as one action on the layout's root node.
//
// A layout's timeline has tracks of key frames (position, scale, rotation, opacity,
// visibility, colour, and event names) for nodes of the tree, found by name from the node the
// action runs on (the node itself for an empty name, a child path for "a/b"). Named animations
// are frame ranges of that one timeline. Frames advance at the timeline's frame rate (60 a
// second unless the file says otherwise) times the time speed, with the frame time the action
// manager gives (so the scheduler's time scale applies).
//
// Playing: play(name, loop) jumps to the animation's start frame, applies it, and plays to its
// end frame. Once it gets there: a looping play carries on from the start frame (the end
// frame's values are shown for no time), one that does not loop stays on the end frame and
// stops playing. Each arrival at the end frame calls the last-frame callback. Event key frames
// call the frame-event callback when play passes or reaches them. The action itself never
// ends; stop it (stopAction) to drop it.
//
// Values between key frames follow the ease of the key frame before them (linear by default);
// before a track's first key frame the node keeps its own value; after its last, the last
// value holds. Visibility and events always change at their key frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Action.h"
#include "platform/Geometry.h"

namespace platform::ui {

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Color, Event };

enum class TimelineEase {
    Linear,
    Step,
    QuadIn,
    QuadOut,
    QuadInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackOut
};

struct TimelineKeyFrame {
    int frame = 0;
    float values[3] = {0, 0, 0};  // x y | sx sy | degrees | opacity | r g b
    bool visible = true;
    std::string event;
    TimelineEase ease = TimelineEase::Linear;
};

struct TimelineTrack {
    std::string node;  // name, "a/b" path, or empty for the root
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKeyFrame> frames;  // frame numbers strictly increasing
};

struct TimelineAnimation {
    std::string name;
    int start = 0;
    int end = 0;
};

struct TimelineData {
    float fps = 60;
    int duration = 0;  // the last frame
    std::vector<TimelineAnimation> animations;
    std::vector<TimelineTrack> tracks;
};

class ActionTimeline : public Action {
  public:
    using FrameEventCallback = std::function<void(const std::string& event, int frame)>;

    static std::shared_ptr<ActionTimeline> create(std::shared_ptr<const TimelineData> data);
    explicit ActionTimeline(std::shared_ptr<const TimelineData> data);

    // A new timeline on the same data, not playing, without callbacks.
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    // False (and nothing changes) for a name the timeline does not have.
    bool play(std::string_view animation, bool loop);
    // Frames outside 0..duration are clamped; an end before the start is the start.
    void gotoFrameAndPlay(int start, int end, bool loop);
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    // Plays on from where it paused (nothing before the first play, or once play ended).
    void resume();
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return looping_; }

    int getCurrentFrame() const;
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    int getDuration() const { return data_->duration; }
    void setTimeSpeed(float speed) { speed_ = speed; }
    float getTimeSpeed() const { return speed_; }

    bool hasAnimation(std::string_view name) const;
    std::optional<TimelineAnimation> getAnimation(std::string_view name) const;
    const TimelineData& getData() const { return *data_; }

    void setLastFrameCallback(std::function<void()> callback) { lastFrame_ = std::move(callback); }
    void setFrameEventCallback(FrameEventCallback callback) { frameEvent_ = std::move(callback); }

  private:
    void applyFrame(double frame);
    void callLastFrame();
    // Events with frame in (from, to], in order.
    void fireEvents(double from, double to);
    void resolveNodes();

    std::shared_ptr<const TimelineData> data_;
    std::vector<std::weak_ptr<Node>> nodes_;  // per track
    double position_ = 0;
    int start_ = 0, end_ = 0;
    bool playing_ = false;
    bool looping_ = false;
    float speed_ = 1;
    // Changes on every play and jump, so that a callback that plays again is noticed.
    std::uint64_t generation_ = 0;
    std::function<void()> lastFrame_;
    FrameEventCallback frameEvent_;
};

using ActionTimelinePtr = std::shared_ptr<ActionTimeline>;

}  // namespace platform::ui
