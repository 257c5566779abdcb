/*
 * Turns touches into press states, callbacks and clicks, and manages the widget's size. A touch
 * listener exists while touch is enabled and is registered with the dispatcher at once or on
 * entering. Each touch step is offered to the parent widgets before the widget's own callbacks,
 * which lets a scrolling ancestor clear the highlight and so turn a click into a cancel. The
 * content size comes either from the renderer or from customSize_, depending on ignoreSize_.
 */
#include "platform/ui/Widget.h"

#include <cmath>

#include "WidgetCallbacks.h"
#include "platform/Director.h"
#include "platform/EventDispatcher.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(Widget, (Node)) {}

std::shared_ptr<Widget> Widget::create() { return std::make_shared<Widget>(); }

Widget::Widget() { setAnchorPoint({0.5f, 0.5f}); }

Widget::~Widget() {
    unregisterListener();
    // The handlers hold a plain pointer to this widget, so they are emptied in case the listener
    // object outlives it.
    if (listener_) {
        listener_->onTouchBegan = nullptr;
        listener_->onTouchMoved = nullptr;
        listener_->onTouchEnded = nullptr;
        listener_->onTouchCancelled = nullptr;
    }
}

// --- touch ---------------------------------------------------------------------------------

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!enabled) {
        // Unregistering reads listener_, so it has to come before the reset.
        unregisterListener();
        listener_.reset();
        return;
    }
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(swallowTouches_);
    listener_->setClaimsOnlyOnNode(true);
    // A widget still being built is not shared yet; it registers when it enters.
    if (!weak_from_this().expired()) registerListener();
}

void Widget::registerListener() {
    // The dispatcher calls these only while this node lives (it is the listener's node), and
    // the destructor empties them. A plain pointer keeps each handler small enough to copy
    // without an allocation, and a touch that lands asks every widget without taking a
    // reference: onTouchBegan takes one once it claims. The claimed touch's later handlers hold
    // the widget while they run (their callbacks may drop its last owner).
    Widget* self = this;
    listener_->onTouchBegan = [self](Touch& touch) { return self->onTouchBegan(touch); };
    listener_->onTouchMoved = [self](Touch& touch) {
        const auto keepAlive = self->weak_from_this().lock();
        self->onTouchMoved(touch);
    };
    listener_->onTouchEnded = [self](Touch& touch) {
        const auto keepAlive = self->weak_from_this().lock();
        self->onTouchEnded(touch);
    };
    listener_->onTouchCancelled = [self](Touch& touch) {
        const auto keepAlive = self->weak_from_this().lock();
        self->onTouchCancelled(touch);
    };
    const auto& dispatcher = Director::getInstance().eventDispatcherHandle();
    dispatcher->addListenerWithSceneGraphPriority(listener_, *this);
    // Remembered so that removal goes to the dispatcher that took the listener. The reference is
    // weak, and unregisterListener() copes with a dispatcher that is already gone.
    dispatcher_ = dispatcher;
}

void Widget::unregisterListener() {
    if (!listener_) return;
    if (auto dispatcher = dispatcher_.lock()) dispatcher->removeListener(listener_.get());
    dispatcher_.reset();
}

void Widget::onEnter() {
    Node::onEnter();
    // Covers a widget whose touch was enabled while it was still being built. The isRegistered()
    // test avoids adding the listener a second time.
    if (touchEnabled_ && listener_ && !listener_->isRegistered()) registerListener();
}

void Widget::setSwallowTouches(bool swallow) {
    // Stored even without a listener, because setTouchEnabled() applies it to the one it creates.
    swallowTouches_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::addTouchEventListener(const Value& callable) {
    touchCallback_ = detail::senderKindCallback<Widget, TouchEventType>(callable);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Enabling or disabling also overrides an earlier setBright(), whereas setBright() alone
    // leaves the enabled state as it is.
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

bool Widget::hitTest(Vec2 worldPoint) const {
    // A widget scaled to nothing covers no point (its inverse maps every point to its origin).
    const float det = nodeToWorldTransform().determinant();
    // NaN or infinite transforms are refused too, since no meaningful local point could come from
    // them.
    if (det == 0 || !std::isfinite(det)) return false;
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(Vec2 worldPoint) const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(p);
        // Ancestors that are not widgets, or do not clip, cannot hide the point and are passed
        // over.
        if (widget && widget->isClippingEnabled() && !widget->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::isAncestorsVisible() const {
    // Starts at the widget itself, unlike the enabled check, which starts at the parent because
    // onTouchBegan() tests the widget's own state separately.
    for (const Node* p = this; p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    return true;
}

bool Widget::isAncestorsEnabled() const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(p);
        if (widget && !widget->isEnabled()) return false;
    }
    return true;
}

Widget* Widget::getWidgetParent() const { return dynamic_cast<Widget*>(getParent()); }

bool Widget::onTouchBegan(Touch& touch) {
    touchBegan_ = touch.getLocation();
    // Cheapest first: most widgets asked about a touch are not under it.
    if (!isEnabled() || !hitTest(touchBegan_) || !isAncestorsVisible()) return false;
    if (!isAncestorsEnabled() || !isClippingParentContainsPoint(touchBegan_)) return false;
    const auto keepAlive = weak_from_this().lock();  // the callbacks may drop the last owner
    // Parents hear of the press before the widget's callback runs, so a scroll view is already
    // following the touch by then.
    setHighlighted(true);
    propagate(TouchEventType::Began, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch& touch) {
    touchMoved_ = touch.getLocation();
    // Set before propagating, so that a parent may still clear it for this move.
    setHighlighted(hitTest(touchMoved_));
    propagate(TouchEventType::Moved, touch);
    moveEvent();
}

void Widget::onTouchEnded(Touch& touch) {
    touchEnded_ = touch.getLocation();
    propagate(TouchEventType::Ended, touch);
    // Read after the parents had their say and before the highlight is cleared: it decides between
    // a click and a cancel. A finger that last moved outside the widget has already lost the
    // highlight.
    const bool wasHighlighted = highlighted_;
    setHighlighted(false);
    if (wasHighlighted) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
}

void Widget::onTouchCancelled(Touch& touch) {
    touchEnded_ = touch.getLocation();
    propagate(TouchEventType::Canceled, touch);
    setHighlighted(false);
    cancelUpEvent();
}

void Widget::propagate(TouchEventType type, Touch& touch) {
    // The flag governs only what this widget reports about its own touches; events from its
    // descendants still pass through interceptTouchEvent().
    if (!propagateTouchEvents_) return;
    // Only a direct parent that is a widget is told, so a plain node in between ends the chain.
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, *this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget& sender, Touch& touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

void Widget::sendTouchEvent(TouchEventType type) {
    detail::invoke("widget touch callback", touchCallback_, *this, type);
}

void Widget::pushDownEvent() { sendTouchEvent(TouchEventType::Began); }

void Widget::moveEvent() { sendTouchEvent(TouchEventType::Moved); }

void Widget::releaseUpEvent() {
    // The touch callback gets Ended before the click callback runs.
    sendTouchEvent(TouchEventType::Ended);
    detail::invoke("widget click callback", clickCallback_, *this);
}

void Widget::cancelUpEvent() { sendTouchEvent(TouchEventType::Canceled); }

// --- size ----------------------------------------------------------------------------------

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    // The Node version is called because Widget's would overwrite customSize_. Keeping that value
    // lets a later switch to custom mode restore it.
    Node::setContentSize(ignore ? getVirtualRendererSize() : customSize_);
    onSizeChanged();
}

void Widget::setContentSize(Size size) {
    // Remembered even while the renderer decides the size; it then takes effect once
    // ignoreContentAdaptWithSize(false) is called.
    customSize_ = size;
    Node::setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
    onSizeChanged();
}

void Widget::updateSizeFromRenderer() {
    if (!ignoreSize_) return;
    Node::setContentSize(getVirtualRendererSize());
    onSizeChanged();
}

// --- clone ---------------------------------------------------------------------------------

Node::Ptr Widget::createCloneInstance() const { return std::make_shared<Widget>(); }

void Widget::copyProperties(const Node& source) {
    Node::copyProperties(source);
    const auto* widget = dynamic_cast<const Widget*>(&source);
    if (!widget) return;
    swallowTouches_ = widget->swallowTouches_;
    propagateTouchEvents_ = widget->propagateTouchEvents_;
    enabled_ = widget->enabled_;
    bright_ = widget->bright_;
    ignoreSize_ = widget->ignoreSize_;
    customSize_ = widget->customSize_;
    layoutRule_ = widget->layoutRule_;
    touchCallback_ = widget->touchCallback_;
    clickCallback_ = widget->clickCallback_;
    // Comes after the swallow flag is copied, because enabling touch creates the clone's own
    // listener with that flag. The listener itself is not shared with the source.
    setTouchEnabled(widget->touchEnabled_);
}

}  // namespace platform::ui
