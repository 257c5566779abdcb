/*
 * Scrolls content by moving one inner Layout behind a clipping view. Each coordinate of its
 * position normally lies between the view size minus the inner size and 0, and y at its minimum
 * shows the top. Drags, jumps and animated scrolls all move it through scrollInnerContainerTo(),
 * which also reports newly reached edges. A drag collects recent movement samples, and its release
 * picks a bounce back, an inertia glide or a plain end. One automatic scroll at most is held in
 * autoScroll_, and a press, a jump or another scroll cancels it first.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "WidgetCallbacks.h"
#include "platform/Director.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(ScrollView, (Layout)) {}

namespace {

// Tolerance in position units, so that float rounding neither counts as leaving the range nor
// hides that an edge was reached.
constexpr float kEdgeSlack = 1e-3f;
constexpr std::size_t kVelocitySamples = 4;

// Lower bound for the time of one drag sample. Two moves with the same time stamp would otherwise
// add distance but no time and inflate the release velocity.
double minimumSampleTime() {
    Director* director = Director::current();
    return director ? director->getAnimationInterval() : 1.0 / 60.0;
}

// Fast start, slow end: t = 0.5 already gives 1 - 0.03125 = 0.96875. The slope at t = 0 is 5,
// which releaseDrag() relies on.
float easeOutQuint(float t) {
    const float u = 1 - t;
    return 1 - u * u * u * u * u;
}

}  // namespace

std::shared_ptr<ScrollView> ScrollView::create() { return std::make_shared<ScrollView>(); }

ScrollView::ScrollView() : inner_(Layout::create()) {
    // The qualified call matters: this class's own addChild() forwards to inner_ and would add the
    // container to itself.
    Node::addChild(inner_, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

// --- inner container -----------------------------------------------------------------------

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    // The container is never made smaller than the view, so content that fits simply has no room
    // to scroll.
    const Size wanted{std::max(size.width, view.width), std::max(size.height, view.height)};
    const Size old = inner_->getContentSize();
    if (wanted == old) return;
    Vec2 position = inner_->getPosition();
    // Keep the top of the content where it was.
    position.y += old.height - wanted.height;
    // The size must change before the bounds check, which reads it through minPosition(). For a
    // view 100 high and content growing from 200 to 300, a top position of -100 becomes -200,
    // which is the new minimum.
    inner_->setContentSize(wanted);
    setInnerContainerPosition(isOutOfBounds(position) ? clampToBounds(position) : position);
}

// Sends ContainerMoved for a real change only. Scrolling and the edge events are left to
// scrollInnerContainerTo(), so a resize does not look like a scroll.
void ScrollView::setInnerContainerPosition(Vec2 position) {
    if (position == inner_->getPosition()) return;
    inner_->setPosition(position);
    send(EventType::ContainerMoved);
}

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    if (!inner_) return;
    const Size inner = inner_->getContentSize();
    const Size view = getContentSize();
    // Grow the inner container to the view, then keep the content's top at the view's top
    // when it was there.
    const Size wanted{std::max(inner.width, view.width), std::max(inner.height, view.height)};
    inner_->setContentSize(wanted);
    const Vec2 position = inner_->getPosition();
    if (isOutOfBounds(position)) setInnerContainerPosition(clampToBounds(position));
}

// Lowest allowed position: a view of 100 over content of 300 gives -200. Content that fits gives
// 0, which shrinks the range to a single point.
Vec2 ScrollView::minPosition() const {
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampToBounds(Vec2 position) const {
    const Vec2 min = minPosition();
    // std::clamp needs its low bound not to exceed the high one; minPosition() ensures this by
    // never returning more than 0.
    return {std::clamp(position.x, min.x, 0.0f), std::clamp(position.y, min.y, 0.0f)};
}

bool ScrollView::isOutOfBounds(Vec2 position) const {
    const Vec2 clamped = clampToBounds(position);
    return std::abs(clamped.x - position.x) > kEdgeSlack ||
           std::abs(clamped.y - position.y) > kEdgeSlack;
}

bool ScrollView::scrollsHorizontally() const {
    return direction_ == Direction::Horizontal || direction_ == Direction::Both;
}

bool ScrollView::scrollsVertically() const {
    return direction_ == Direction::Vertical || direction_ == Direction::Both;
}

// Flags of an axis that does not scroll keep their defaults, so no edge event arises from it. On a
// scrolling axis whose content fits, both ends are reached at once.
ScrollView::Edges ScrollView::edgesAt(Vec2 position) const {
    const Vec2 min = minPosition();
    Edges edges;
    if (scrollsVertically()) {
        edges.top = position.y <= min.y + kEdgeSlack;
        edges.bottom = position.y >= -kEdgeSlack;
    }
    if (scrollsHorizontally()) {
        edges.left = position.x >= -kEdgeSlack;
        edges.right = position.x <= min.x + kEdgeSlack;
    }
    return edges;
}

void ScrollView::scrollInnerContainerTo(Vec2 position) {
    const Vec2 old = inner_->getPosition();
    if (position == old) return;
    // Edges are compared before and after the move, so an edge event marks the arrival and is not
    // repeated while the content stays there.
    const Edges before = edgesAt(old);
    setInnerContainerPosition(position);
    send(EventType::Scrolling);
    // The position is read again because a listener of the two events above may have moved the
    // container.
    const Edges after = edgesAt(inner_->getPosition());
    if (after.top && !before.top) send(EventType::ScrollToTop);
    if (after.bottom && !before.bottom) send(EventType::ScrollToBottom);
    if (after.left && !before.left) send(EventType::ScrollToLeft);
    if (after.right && !before.right) send(EventType::ScrollToRight);
}

float ScrollView::getScrolledPercentVertical() const {
    const float minY = minPosition().y;
    // Nothing to scroll reports 0, which also avoids dividing by zero.
    if (minY >= 0) return 0;
    // With a minimum of -200, position -200 is 0 percent and -50 is 150 / 200, or 75 percent.
    return (inner_->getPositionY() - minY) / -minY * 100;
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float minX = minPosition().x;
    if (minX >= 0) return 0;
    // Horizontally the start is at 0 and the end at the minimum, so the ratio needs no offset as
    // the vertical one does.
    return inner_->getPositionX() / minX * 100;
}

// Inverse of the percent getters; an axis without a value keeps its current coordinate. With a
// minimum of -200, vertical 75 gives -200 + 150 = -50. Percentages outside 0 to 100 end up at the
// nearest edge through the clamp.
Vec2 ScrollView::percentPosition(std::optional<float> horizontal,
                                 std::optional<float> vertical) const {
    const Vec2 min = minPosition();
    Vec2 position = inner_->getPosition();
    if (horizontal) position.x = min.x * *horizontal / 100;
    if (vertical) position.y = min.y - min.y * *vertical / 100;
    return clampToBounds(position);
}

// --- jumps and animated scrolls ------------------------------------------------------------

void ScrollView::jumpToTop() { jumpToPercentVertical(0); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100); }

void ScrollView::jumpToPercentVertical(float percent) {
    // A running scroll has to stop first, or its next step would pull the content back onto its
    // own path.
    stopAutoScroll();
    scrollInnerContainerTo(percentPosition(std::nullopt, percent));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    scrollInnerContainerTo(percentPosition(percent, std::nullopt));
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    stopAutoScroll();
    scrollInnerContainerTo(percentPosition(percent.x, percent.y));
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    scrollToPercentVertical(0, time, attenuated);
}
void ScrollView::scrollToBottom(float time, bool attenuated) {
    scrollToPercentVertical(100, time, attenuated);
}
void ScrollView::scrollToLeft(float time, bool attenuated) {
    scrollToPercentHorizontal(0, time, attenuated);
}
void ScrollView::scrollToRight(float time, bool attenuated) {
    scrollToPercentHorizontal(100, time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    startAutoScroll(percentPosition(std::nullopt, percent), time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    startAutoScroll(percentPosition(percent, std::nullopt), time, attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float time, bool attenuated) {
    startAutoScroll(percentPosition(percent.x, percent.y), time, attenuated);
}

void ScrollView::startAutoScroll(Vec2 destination, float time, bool attenuated,
                                 AutoScrollKind kind) {
    stopAutoScroll();
    // A bounce back arrives with a destination that releaseDrag() has already clamped. An inertia
    // target beyond an edge is cut to that edge but keeps its full duration, so the glide gets
    // slower.
    if (kind != AutoScrollKind::BounceBack) destination = clampToBounds(destination);
    AutoScroll scroll;
    scroll.start = inner_->getPosition();
    scroll.delta = destination - scroll.start;
    // Infinite, NaN and negative times all become 0, meaning an immediate move.
    scroll.duration = std::isfinite(time) ? std::max(time, 0.0f) : 0;
    scroll.attenuated = attenuated;
    scroll.kind = kind;
    autoScroll_ = scroll;
    if (scroll.duration <= 0) {
        // An immediate scroll runs its single step here, with no update scheduled, so its events
        // are sent before this call returns. The step reads autoScroll_, which is why it is stored
        // first.
        stepAutoScroll(0);
        return;
    }
    autoScrollHandle_ = scheduleUpdate([this](float dt) { stepAutoScroll(dt); });
}

void ScrollView::stepAutoScroll(float dt) {
    if (!autoScroll_) return;
    AutoScroll& scroll = *autoScroll_;
    scroll.elapsed += dt;
    // The small tolerance keeps rounding in the summed frame times from costing one more frame at
    // the end.
    const bool done = scroll.duration <= 0 || scroll.elapsed >= scroll.duration - 1e-6;
    float t = done ? 1 : static_cast<float>(scroll.elapsed / scroll.duration);
    if (scroll.attenuated) t = easeOutQuint(t);
    const Vec2 position = done ? scroll.start + scroll.delta : scroll.start + scroll.delta * t;
    const auto self = weak_from_this().lock();  // a listener may drop the last reference
    // Listeners run inside this call and may reset autoScroll_, so the scroll reference must not
    // be used after it. That is also why the next line tests autoScroll_ again.
    scrollInnerContainerTo(position);
    if (done && autoScroll_) finishAutoScroll();
}

void ScrollView::finishAutoScroll() {
    // The kind is saved and the state cleared before any event is sent, so a listener of
    // AutoscrollEnded finds no active scroll and may start another.
    const AutoScrollKind kind = autoScroll_->kind;
    autoScroll_.reset();
    if (autoScrollHandle_) unschedule(std::exchange(autoScrollHandle_, 0));
    send(EventType::AutoscrollEnded);
    // Inertia and bounce back continue a drag, whose ScrollingEnded was held back until now. A
    // requested scroll has no such event to send.
    if (kind != AutoScrollKind::Requested) endScrolling();
    onAutoScrollFinished(kind);
}

// Cancelling sends no AutoscrollEnded and does not call onAutoScrollFinished(), unlike a scroll
// that reaches its end. A cut-off glide or bounce still closes its drag with ScrollingEnded.
void ScrollView::stopAutoScroll() {
    if (!autoScroll_) return;
    const AutoScrollKind kind = autoScroll_->kind;
    autoScroll_.reset();
    if (autoScrollHandle_) unschedule(std::exchange(autoScrollHandle_, 0));
    if (kind != AutoScrollKind::Requested) endScrolling();
}

void ScrollView::endScrolling() {
    // The flag pairs this event with ScrollingBegan, so repeated calls cannot send it twice.
    if (!scrollingFromDrag_) return;
    scrollingFromDrag_ = false;
    send(EventType::ScrollingEnded);
}

// --- touch ---------------------------------------------------------------------------------

bool ScrollView::follows(const Touch& touch) const {
    // Locking the weak reference first means that a new touch created at the address of a
    // destroyed one is not taken for it.
    const auto followed = pressTouch_.lock();
    return followed && followed.get() == &touch;
}

// The latest press takes over: pressTouch_ then refers to the new touch, and moves or releases of
// an earlier one are ignored by follows().
void ScrollView::handlePressLogic(Touch& touch) {
    stopAutoScroll();
    pressTouch_ = touch.sharedAs<Touch>();
    lastHandled_ = touch.getLocation();
    dragging_ = false;
    samples_.clear();
    lastSampleTime_ = touch.getTime();
}

void ScrollView::handleMoveLogic(Touch& touch) {
    if (!follows(touch) || direction_ == Direction::None) return;
    const Vec2 location = touch.getLocation();
    Vec2 delta = location - lastHandled_;
    // Updated before the axis filter, so movement along a locked axis is used up instead of piling
    // up for a later move.
    lastHandled_ = location;
    if (!scrollsHorizontally()) delta.x = 0;
    if (!scrollsVertically()) delta.y = 0;
    if (delta == Vec2()) return;

    const Vec2 position = inner_->getPosition();
    Vec2 target = position + delta;
    if (bounce_) {
        // Beyond an end the content follows at half speed.
        const Vec2 clamped = clampToBounds(target);
        // Each axis is tested on its own. At x = 0 a drag of +10 would land at 10, outside the
        // range, so the content moves only to 5.
        if (clamped.x != target.x) target.x = position.x + delta.x / 2;
        if (clamped.y != target.y) target.y = position.y + delta.y / 2;
    } else {
        target = clampToBounds(target);
    }
    if (target == position) return;

    const double now = touch.getTime();
    // Samples hold the movement of the content, not of the finger, so halved movement beyond an
    // edge also halves the measured speed.
    samples_.push_back({std::max(now - lastSampleTime_, minimumSampleTime()), target - position});
    lastSampleTime_ = now;
    // Only the latest samples count, so a drag that slows down before the release does not glide
    // at its earlier speed.
    if (samples_.size() > kVelocitySamples) samples_.pop_front();

    if (!dragging_) {
        dragging_ = true;
        // When another press takes over in mid-drag, scrolling goes on under the ScrollingBegan
        // already sent.
        if (!scrollingFromDrag_) {
            scrollingFromDrag_ = true;
            send(EventType::ScrollingBegan);
        }
    }
    scrollInnerContainerTo(target);
}

// Total distance over total time rather than a mean of speeds: steps of 4 and 8 units, each over
// 1/60 s, give 12 / (2/60) = 360 units per second.
Vec2 ScrollView::dragVelocity() const {
    double time = 0;
    Vec2 distance;
    for (const Sample& sample : samples_) {
        time += sample.dt;
        distance += sample.delta;
    }
    return time > 0 ? distance / static_cast<float>(time) : Vec2();
}

void ScrollView::handleReleaseLogic(Touch& touch) {
    if (!follows(touch)) return;
    pressTouch_.reset();
    const bool dragged = dragging_;
    dragging_ = false;
    // A press that never moved the content skips this and sends no scroll events.
    if (dragged) releaseDrag(dragVelocity());
}

void ScrollView::releaseDrag(Vec2 velocity) {
    const Vec2 position = inner_->getPosition();
    // Being out of range takes precedence over inertia: the content returns to the edge whatever
    // its speed.
    if (isOutOfBounds(position)) {
        const Vec2 min = minPosition();
        if (position.y < min.y) send(EventType::BounceTop);
        if (position.y > 0) send(EventType::BounceBottom);
        if (position.x > 0) send(EventType::BounceLeft);
        if (position.x < min.x) send(EventType::BounceRight);
        startAutoScroll(clampToBounds(position), kBounceBackDuration, true,
                        AutoScrollKind::BounceBack);
        return;
    }
    if (inertia_ && velocity.length() > kInertiaMinSpeed) {
        // The easing starts at five times the average speed, so dividing by 5 makes the glide
        // begin at the drag's speed. At 500 units per second, a duration of D seconds covers 100 *
        // D units and starts at 5 * 100 = 500.
        startAutoScroll(position + velocity * (kInertiaDuration / 5), kInertiaDuration, true,
                        AutoScrollKind::Inertia);
        return;
    }
    endScrolling();
}

bool ScrollView::onTouchBegan(Touch& touch) {
    const auto keepAlive = weak_from_this().lock();  // the base's callbacks may drop it
    const bool claimed = Layout::onTouchBegan(touch);
    if (claimed) handlePressLogic(touch);
    return claimed;
}

void ScrollView::onTouchMoved(Touch& touch) {
    Layout::onTouchMoved(touch);
    handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(Touch& touch) {
    Layout::onTouchEnded(touch);
    handleReleaseLogic(touch);
}

void ScrollView::onTouchCancelled(Touch& touch) {
    Layout::onTouchCancelled(touch);
    handleReleaseLogic(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget& sender, Touch& touch) {
    // With touch on, the gesture is handled here and goes no further up; with touch off, outer
    // widgets get their chance at it.
    if (!isTouchEnabled()) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
        case TouchEventType::Began:
            handlePressLogic(touch);
            break;
        case TouchEventType::Moved:
            // Small movements over a child leave its press alone. lastHandled_ stays at the press
            // point meanwhile, so the first move past the threshold covers the whole distance at
            // once.
            if (touch.getLocation().distance(sender.getTouchBeganPosition()) >
                kChildFocusCancelOffset) {
                // Widget::onTouchMoved() sets the highlight before it propagates, so clearing it
                // here lasts, and a release then ends in a cancel instead of a click.
                sender.setHighlighted(false);
                handleMoveLogic(touch);
            }
            break;
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            handleReleaseLogic(touch);
            break;
    }
}

// --- events --------------------------------------------------------------------------------

void ScrollView::addEventListener(const Value& callable) {
    eventCallback_ = detail::senderKindCallback<ScrollView, EventType>(callable);
}

void ScrollView::send(EventType type) {
    detail::invoke("scroll view callback", eventCallback_, *this, type);
}

// --- children ------------------------------------------------------------------------------

void ScrollView::addChild(const NodePtr& child, int localZOrder) {
    // Callers see the container's children as the view's own. Reaching the real child list, which
    // holds the container itself, takes an explicit Node:: call.
    inner_->addChild(child, localZOrder);
}

void ScrollView::removeChild(const Node* child, bool cleanup) {
    inner_->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) { inner_->removeAllChildren(cleanup); }

const std::vector<NodePtr>& ScrollView::getChildren() const { return inner_->getChildren(); }

NodePtr ScrollView::findChildByName(std::string_view name) const {
    return inner_->getChildByName(name);
}

NodePtr ScrollView::findChildByTag(int tag) const { return inner_->getChildByTag(tag); }

// --- clone ---------------------------------------------------------------------------------

Node::Ptr ScrollView::createCloneInstance() const { return std::make_shared<ScrollView>(); }

void ScrollView::copyProperties(const Node& source) {
    Layout::copyProperties(source);
    const auto* view = dynamic_cast<const ScrollView*>(&source);
    if (!view) return;
    direction_ = view->direction_;
    bounce_ = view->bounce_;
    inertia_ = view->inertia_;
    eventCallback_ = view->eventCallback_;
}

void ScrollView::cloneChildrenFrom(const Node& source) {
    const auto* view = dynamic_cast<const ScrollView*>(&source);
    if (!view) {
        Layout::cloneChildrenFrom(source);
        return;
    }
    // The constructor has already given this clone an empty container, which must go before the
    // copied one takes its place.
    Node::removeChild(inner_.get());
    for (const NodePtr& child : source.getTreeChildren()) {
        NodePtr copy = child->clone();
        // Without this, inner_ would still refer to the removed container, and later child and
        // scroll calls would act on a node outside the tree.
        if (child == view->inner_) inner_ = std::dynamic_pointer_cast<Layout>(copy);
        Node::addChild(copy, child->getLocalZOrder());
    }
}

}  // namespace platform::ui
