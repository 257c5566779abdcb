#pragma once

// A scroll view: a clipping panel that shows part of a larger inner container and moves it by
// drags, jumps and animated scrolls. Children added to the scroll view go into the inner
// container (getChildren and the lookups by name and tag look there too); the inner container
// is anchored at its bottom left corner and is never smaller than the view.
//
// Positions of the inner container run from (view - inner) to 0 on each axis: y = view height
// - inner height shows the top of the content ("at the top"), y = 0 its bottom; x = 0 shows its
// left end, x = view width - inner width its right end. Percentages run from 0 at the top (left)
// to 100 at the bottom (right). Resizing the inner container keeps the top of the content
// where it was (then brings the position back within bounds).
//
// Events, to one listener (a new registration replaces the old one):
//   container moved (9)   every change of the inner container's position, whatever its cause;
//   scrolling (4)         every change made by a drag, a jump or an animated scroll, after (9);
//   to top (0), to bottom (1), to left (2), to right (3)   such a change reached that end;
//   scrolling began (10), scrolling ended (11)   a drag started moving the content, and the
//                         content came to rest after it (at release, or after the inertia or
//                         bounce that followed);
//   bounce top (5), bottom (6), left (7), right (8)   a release beyond that end starts the
//                         content back;
//   autoscroll ended (12) an animated scroll reached its destination (not when interrupted).
//
// Drags: a touch that lands on the view (or on a child widget, through interceptTouchEvent:
// once it has moved more than kChildFocusCancelOffset the child is un-highlighted, so it will
// not report a click) moves the content along the view's direction. Without bounce the content
// stops at its ends; with bounce it follows at half speed beyond them and goes back when
// released. With inertia a release at speed keeps the content going: it decelerates over
// kInertiaDuration and covers speed x kInertiaDuration / 5 (clamped to the ends). The speed is
// that of the last moves, each counted as lasting at least one frame of the director.
//
// Animated scrolls take `time` seconds of frames; attenuated ones decelerate (quintic ease
// out), others go at a constant speed. A new scroll, a jump or a touch that lands stops one
// that runs.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Scheduler.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

class ScrollView : public Layout {
    PLATFORM_METHODS(ScrollView)
  public:
    enum class Direction { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };
    enum class EventType {
        ScrollToTop = 0,
        ScrollToBottom = 1,
        ScrollToLeft = 2,
        ScrollToRight = 3,
        Scrolling = 4,
        BounceTop = 5,
        BounceBottom = 6,
        BounceLeft = 7,
        BounceRight = 8,
        ContainerMoved = 9,
        ScrollingBegan = 10,
        ScrollingEnded = 11,
        AutoscrollEnded = 12
    };
    using EventCallback = std::function<void(ScrollView& sender, EventType type)>;

    static constexpr float kChildFocusCancelOffset = 10;
    static constexpr float kBounceBackDuration = 0.3f;
    static constexpr float kInertiaDuration = 1.0f;
    static constexpr float kInertiaMinSpeed = 50;  // points per second

    static std::shared_ptr<ScrollView> create();
    ScrollView();

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    const LayoutPtr& getInnerContainer() const { return inner_; }
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    // Moves the inner container as given (no bounds); container moved when it changed.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percent, float time, bool attenuated);
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScroll_.has_value(); }
    // A touch is moving the content.
    bool isDragging() const { return dragging_; }

    // 0 when the content does not reach past the view on that axis.
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }
    // The callable gets the sender (an object) and the event type (a number).
    void addEventListener(const Value& callable);

    // --- children live in the inner container -----------------------------------------------
    using Node::addChild;
    using Node::removeChild;
    void addChild(const NodePtr& child, int localZOrder) override;
    void removeChild(const Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    const std::vector<NodePtr>& getChildren() const override;

    void setContentSize(Size size) override;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void interceptTouchEvent(TouchEventType type, Widget& sender, Touch& touch) override;

  protected:
    enum class AutoScrollKind { Requested, Inertia, BounceBack, Snap };

    virtual void handlePressLogic(Touch& touch);
    virtual void handleMoveLogic(Touch& touch);
    virtual void handleReleaseLogic(Touch& touch);
    // An animated scroll to a position (clamped to the bounds) in `time` seconds; a time of 0
    // or less jumps there and ends at once.
    void startAutoScroll(Vec2 destination, float time, bool attenuated,
                         AutoScrollKind kind = AutoScrollKind::Requested);
    // After an animated scroll reached its destination (its events are sent).
    virtual void onAutoScrollFinished(AutoScrollKind) {}
    // The touch released a drag; the base bounces back, glides on or ends the scrolling.
    virtual void releaseDrag(Vec2 velocity);
    void endScrolling();

    // Moves the inner container and sends the events of a scroll.
    void scrollInnerContainerTo(Vec2 position);
    Vec2 minPosition() const;
    Vec2 clampToBounds(Vec2 position) const;
    bool isOutOfBounds(Vec2 position) const;
    Vec2 percentPosition(std::optional<float> horizontal, std::optional<float> vertical) const;
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    void send(EventType type);

    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;
    void cloneChildrenFrom(const Node& source) override;
    NodePtr findChildByName(std::string_view name) const override;
    NodePtr findChildByTag(int tag) const override;

  private:
    struct AutoScroll {
        Vec2 start, delta;
        float duration = 0;
        double elapsed = 0;
        bool attenuated = false;
        AutoScrollKind kind = AutoScrollKind::Requested;
    };
    struct Edges {
        bool top = false, bottom = false, left = false, right = false;
    };
    Edges edgesAt(Vec2 position) const;
    void stepAutoScroll(float dt);
    void finishAutoScroll();
    Vec2 dragVelocity() const;
    bool follows(const Touch& touch) const;

    LayoutPtr inner_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool inertia_ = true;
    EventCallback eventCallback_;

    std::optional<AutoScroll> autoScroll_;
    Scheduler::Handle autoScrollHandle_ = 0;

    std::weak_ptr<Touch> pressTouch_;  // the touch being followed
    Vec2 lastHandled_;
    bool dragging_ = false;
    bool scrollingFromDrag_ = false;  // began sent, ended not yet
    struct Sample {
        double dt;
        Vec2 delta;
    };
    std::deque<Sample> samples_;
    double lastSampleTime_ = 0;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace platform::ui
