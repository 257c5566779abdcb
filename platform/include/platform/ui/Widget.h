#pragma once

// The base of every UI widget: a node that can take touches and report them.
//
// Touch: a widget with touch enabled has its own single-touch listener with scene-graph
// priority (swallowing by default). It claims a touch that lands on it (hitTest) while it and
// every ancestor is visible, it and every widget ancestor is enabled, and every clipping
// ancestor contains the point. It then reports, through the touch callback, the kinds began
// (0), moved (1), and at the end ended (2) when the touch is still on it, otherwise cancelled
// (3); the click callback runs after ended. While the touch is down the widget is highlighted
// when the touch is over it. Each event is also offered to the widget ancestors
// (interceptTouchEvent) unless propagation is switched off: a scroll view uses this to scroll
// when a drag starts on one of its buttons, and un-highlights the button.
//
// Enabled and bright: setEnabled also sets bright; a widget that is not bright shows its
// disabled look (a button's disabled picture). Callbacks may remove or destroy the widget.
//
// Size: a widget that adapts to its content (ignoreContentAdaptWithSize true: images, buttons
// and texts by default) takes the natural size of what it shows, and setContentSize only
// records the wanted size for when it stops adapting; other widgets take the size given.
//
// Clone copies the widget's settings and callbacks with its children.

#include <functional>
#include <memory>

#include "platform/Node.h"
#include "platform/Touch.h"
#include "platform/TouchListener.h"
#include "platform/ui/LayoutRule.h"

namespace platform {
class EventDispatcher;
}

namespace platform::ui {

enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };

class Widget : public Node {
    PLATFORM_METHODS(Widget)
  public:
    using TouchCallback = std::function<void(Widget& sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget& sender)>;

    static std::shared_ptr<Widget> create();
    Widget();
    ~Widget() override;

    // --- touch ------------------------------------------------------------------------------
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }

    // One callback of each kind; setting replaces. The Value form calls the callable with the
    // sender (an object) and the kind (a number).
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addTouchEventListener(const Value& callable);
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
    bool hasTouchEventListener() const { return static_cast<bool>(touchCallback_); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    // Whether a point in world (scene) coordinates is on the widget's content rectangle. The
    // widget is asked only about touches within that rectangle's bounds: an override may
    // narrow the area, not widen it.
    virtual bool hitTest(Vec2 worldPoint) const;
    // True unless a clipping ancestor leaves the point outside.
    bool isClippingParentContainsPoint(Vec2 worldPoint) const;
    bool isAncestorsVisible() const;  // this node and every ancestor
    bool isAncestorsEnabled() const;  // every widget ancestor
    Widget* getWidgetParent() const;
    // Whether this widget clips its children (layouts can); used by hit tests of descendants.
    virtual bool isClippingEnabled() const { return false; }

    // Where the last touch it was asked about (onTouchBegan) landed.
    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchMovePosition() const { return touchMoved_; }
    Vec2 getTouchEndPosition() const { return touchEnded_; }

    // Handlers the widget's listener calls; subclasses extend them. The listener holds the
    // widget while moved, ended and cancelled run, but not while began does (every widget is
    // asked about every touch): an override of onTouchBegan that goes on after the base's
    // callbacks first takes a reference (weak_from_this().lock()), as the base does once it
    // claims.
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);
    // A descendant's touch event, offered on the way up; the base passes it to its parent.
    virtual void interceptTouchEvent(TouchEventType type, Widget& sender, Touch& touch);

    // --- size and layout --------------------------------------------------------------------
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(Size size) override;
    Size getCustomSize() const { return customSize_; }
    // The natural size of what the widget shows (0 x 0 for a plain widget).
    virtual Size getVirtualRendererSize() const { return {}; }

    const LayoutRule& getLayoutRule() const { return layoutRule_; }
    void setLayoutRule(const LayoutRule& rule) { layoutRule_ = rule; }

    void onEnter() override;

  protected:
    // The shown look changed (bright, highlighted or enabled).
    virtual void onPressStateChanged() {}
    // The natural size of the content changed; adapting widgets follow it.
    void updateSizeFromRenderer();
    virtual void onSizeChanged() {}

    // The events behind the callbacks.
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    void sendTouchEvent(TouchEventType type);

    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    void registerListener();
    void unregisterListener();
    void propagate(TouchEventType type, Touch& touch);

    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool ignoreSize_ = false;
    Size customSize_;
    LayoutRule layoutRule_;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    TouchListenerPtr listener_;
    std::weak_ptr<EventDispatcher> dispatcher_;
};

using WidgetPtr = std::shared_ptr<Widget>;

}  // namespace platform::ui
