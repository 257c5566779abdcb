/*
 * Plays key-framed tracks on a node tree, where a track drives one property of one node or fires
 * events. The goto methods set the range and position, step advances the position by elapsed time,
 * and applyFrame writes interpolated values to the nodes that resolveNodes found. Those nodes are
 * held weakly, so a track whose node has gone is skipped. Callbacks may jump the timeline
 * themselves; each jump raises generation_, and code that has just run a callback compares it and
 * abandons its work if it changed.
 */
#include "platform/ui/ActionTimeline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../CallbackReport.h"
#include "platform/Node.h"

namespace platform::ui {

namespace {

// Absorbs rounding from adding up many small steps: position 11.99995 already counts as frame 12.
constexpr double kFrameSlack = 1e-4;

float ease(TimelineEase kind, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (kind) {
        case TimelineEase::Linear:
            return t;
        case TimelineEase::Step:
            return 0;
        case TimelineEase::QuadIn:
            return t * t;
        case TimelineEase::QuadOut:
            return t * (2 - t);
        case TimelineEase::QuadInOut:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case TimelineEase::SineIn:
            return 1 - std::cos(t * pi / 2);
        case TimelineEase::SineOut:
            return std::sin(t * pi / 2);
        case TimelineEase::SineInOut:
            return -(std::cos(pi * t) - 1) / 2;
        // Overshoots before settling: t = 0.5 gives about 1.088, while 0 and 1 still map to 0 and
        // 1.
        case TimelineEase::BackOut: {
            constexpr float s = 1.70158f;
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

// Easing can overshoot the key values, so clamping matters: 260 becomes 255 instead of wrapping
// round to 4.
std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

void applyValue(Node& node, TimelineProperty property, const float* v, bool visible) {
    switch (property) {
        case TimelineProperty::Position:
            node.setPosition(v[0], v[1]);
            break;
        case TimelineProperty::Scale:
            node.setScale(v[0], v[1]);
            break;
        case TimelineProperty::Rotation:
            node.setRotation(v[0]);
            break;
        case TimelineProperty::Opacity:
            node.setOpacity(channel(v[0]));
            break;
        case TimelineProperty::Visible:
            node.setVisible(visible);
            break;
        case TimelineProperty::Color:
            node.setColor({channel(v[0]), channel(v[1]), channel(v[2])});
            break;
        case TimelineProperty::Event:
            break;
    }
}

}  // namespace

std::shared_ptr<ActionTimeline> ActionTimeline::create(std::shared_ptr<const TimelineData> data) {
    return makeAction<ActionTimeline>(std::move(data));
}

// Null data is replaced by an empty timeline, so the other methods use data_ without a check.
ActionTimeline::ActionTimeline(std::shared_ptr<const TimelineData> data)
    : data_(data ? std::move(data) : std::make_shared<const TimelineData>()) {}

// Shares the immutable data only; position, range and callbacks are not carried over.
ActionPtr ActionTimeline::clone() const { return create(data_); }

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    resolveNodes();
    // A jump made before the start could not reach any node, so its frame is shown now.
    if (generation_ > 0) applyFrame(position_);
}

// An empty name means the target itself, a plain name goes through seekByName, and a name with
// slashes is walked child by child from the target.
void ActionTimeline::resolveNodes() {
    nodes_.assign(data_->tracks.size(), {});
    if (!target_) return;
    for (std::size_t i = 0; i < data_->tracks.size(); ++i) {
        const std::string& name = data_->tracks[i].node;
        NodePtr node;
        if (name.empty()) {
            node = target_->sharedNode();
        } else if (name.find('/') == std::string::npos) {
            node = target_->seekByName(name);
        } else {
            node = target_->sharedNode();
            std::size_t at = 0;
            // For "panel/icon" the passes take "panel" (at 0, slash 5) and "icon" (at 6, slash
            // 10); at then becomes 11 and the loop ends. A missing child ends it early with a null
            // node.
            while (node && at <= name.size()) {
                const std::size_t slash = std::min(name.find('/', at), name.size());
                node = node->getChildByName(std::string_view(name).substr(at, slash - at));
                at = slash + 1;
            }
        }
        nodes_[i] = node;
    }
}

bool ActionTimeline::hasAnimation(std::string_view name) const {
    return getAnimation(name).has_value();
}

std::optional<TimelineAnimation> ActionTimeline::getAnimation(std::string_view name) const {
    for (const TimelineAnimation& animation : data_->animations) {
        if (animation.name == name) return animation;
    }
    return std::nullopt;
}

bool ActionTimeline::play(std::string_view animation, bool loop) {
    const auto found = getAnimation(animation);
    if (!found) return false;
    gotoFrameAndPlay(found->start, found->end, loop);
    return true;
}

// The range is forced into the timeline: with duration 60, a request for 50 to 90 plays 50 to 60.
// An end before the start collapses to a single frame, which cannot loop.
void ActionTimeline::gotoFrameAndPlay(int start, int end, bool loop) {
    const int duration = data_->duration;
    start_ = std::clamp(start, 0, duration);
    end_ = std::clamp(std::max(end, start_), start_, duration);
    looping_ = loop && end_ > start_;
    position_ = start_;
    playing_ = true;
    const std::uint64_t generation = ++generation_;
    // fireEvents leaves out its lower bound, so the window starts half a frame early to include
    // events on the start frame.
    fireEvents(start_ - 0.5, start_);
    if (generation != generation_) return;
    applyFrame(start_);
    if (end_ == start_) {
        // Cleared before the callback, so that a replay started from inside it is not switched off
        // afterwards.
        playing_ = false;
        callLastFrame();
    }
}

// Fires no events. The range and looping flag stay as they were, so resume() goes on towards the
// earlier end.
void ActionTimeline::gotoFrameAndPause(int frame) {
    ++generation_;
    position_ = std::clamp(frame, 0, data_->duration);
    playing_ = false;
    applyFrame(position_);
}

void ActionTimeline::resume() {
    // Does nothing before the first jump, or when a run without looping already stands at its end.
    if (generation_ > 0 && (looping_ || position_ < end_)) playing_ = true;
}

int ActionTimeline::getCurrentFrame() const {
    return static_cast<int>(std::floor(position_ + kFrameSlack));
}

void ActionTimeline::callLastFrame() {
    if (!lastFrame_) return;
    // Calls a copy, because the callback may replace lastFrame_ while it is running.
    const auto callback = lastFrame_;
    platform::detail::runGuarded("timeline last-frame callback", [&] { callback(); });
}

void ActionTimeline::step(float dt) {
    if (!playing_) return;
    const double advance = static_cast<double>(dt) * data_->fps * speed_;
    // Written as a negation so that NaN is turned away along with zero and negative advances.
    if (!(advance > 0)) return;
    const std::uint64_t generation = generation_;
    const double from = position_;
    const double to = position_ + advance;
    if (to < end_ - kFrameSlack) {
        position_ = to;
        fireEvents(from, to);
        if (generation == generation_) applyFrame(position_);
        return;
    }
    // The end frame is reached in this step.
    position_ = end_;
    fireEvents(from, end_);
    if (generation != generation_) return;
    applyFrame(end_);
    if (!looping_) playing_ = false;
    callLastFrame();
    if (generation != generation_ || !looping_) return;
    const double length = end_ - start_;
    // Carries the overshoot into the next lap: in a range of 10 to 20, reaching 23 continues at
    // 13. Reaching 45 continues at 15, and the laps jumped over fire no events or last-frame calls
    // of their own. The max covers a `to` just short of the end but within the slack.
    position_ = start_ + std::fmod(std::max(0.0, to - end_), length);
    fireEvents(start_ - 0.5, position_);
    if (generation == generation_) applyFrame(position_);
}

// Fires keys after `from` up to and including `to`, so consecutive steps sharing an edge fire a
// key once. The order is track by track, not by frame across tracks.
void ActionTimeline::fireEvents(double from, double to) {
    if (!frameEvent_) return;
    const std::uint64_t generation = generation_;
    for (const TimelineTrack& track : data_->tracks) {
        if (track.property != TimelineProperty::Event) continue;
        for (const TimelineKeyFrame& key : track.frames) {
            if (key.frame <= from + kFrameSlack || key.frame > to + kFrameSlack) continue;
            const auto callback = frameEvent_;
            platform::detail::runGuarded("timeline frame-event callback",
                                         [&] { callback(key.event, key.frame); });
            if (generation != generation_ || !frameEvent_) return;
        }
    }
}

void ActionTimeline::applyFrame(double frame) {
    if (nodes_.size() != data_->tracks.size()) return;  // not started on a node yet
    for (std::size_t i = 0; i < data_->tracks.size(); ++i) {
        const TimelineTrack& track = data_->tracks[i];
        if (track.property == TimelineProperty::Event) continue;
        const NodePtr node = nodes_[i].lock();
        if (!node) continue;
        const auto& frames = track.frames;
        // Needs key frames sorted by frame. It finds the first key after the position, so the one
        // before it is in force.
        auto next =
            std::upper_bound(frames.begin(), frames.end(), frame + kFrameSlack,
                             [](double f, const TimelineKeyFrame& k) { return f < k.frame; });
        if (next == frames.begin()) continue;  // before the first key frame
        const TimelineKeyFrame& key = *std::prev(next);
        // The value is held after the last key, for stepped keys, and for visibility, which has no
        // values in between.
        if (next == frames.end() || key.ease == TimelineEase::Step ||
            track.property == TimelineProperty::Visible) {
            applyValue(*node, track.property, key.values, key.visible);
            continue;
        }
        // The next key lies strictly after this one, so the divisor is never zero. Halfway between
        // keys at 10 and 20 with linear easing, t is 0.5 and values 0 and 100 give 50.
        const float t =
            ease(key.ease, static_cast<float>((frame - key.frame) / (next->frame - key.frame)));
        float values[3];
        for (int c = 0; c < 3; ++c)
            values[c] = key.values[c] + (next->values[c] - key.values[c]) * t;
        applyValue(*node, track.property, values, key.visible);
    }
}

}  // namespace platform::ui
