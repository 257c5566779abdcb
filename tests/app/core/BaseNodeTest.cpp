/*
 * Checks the life cycle, touch listeners and pausing of BaseNode through HookNode, which writes
 * its hooks and touch handlers to the list seen. Nodes are added to the scene of a fresh director,
 * and the tests then remove them, send touches or step time by hand. Because enter hooks, exit
 * hooks and touches share one list, an expected sequence must include the enter hooks that
 * addChild caused.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/core/BaseNode.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "support/FreshDirector.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;

// A node that records its hooks and answers touches through its own methods.
class HookNode : public BaseNode {
    PLATFORM_METHODS(HookNode)
  public:
    std::vector<std::string> seen;
    bool keepOnExit = false;

    void OnEnter() override { seen.push_back(getName() + ".OnEnter"); }
    void OnEnterTransitionFinish() override {
        seen.push_back(getName() + ".OnEnterTransitionFinish");
    }
    void OnExitTransitionStart() override { seen.push_back(getName() + ".OnExitTransitionStart"); }
    void OnExit() override {
        seen.push_back(getName() + ".OnExit");
        // The base OnExit is what releases the object. Skipping it lets a test remove a node and
        // still find isRelease() false.
        if (!keepOnExit) BaseNode::OnExit();
    }
    void OnCleanup() override { seen.push_back(getName() + ".OnCleanup"); }

    Value onTouchBegan(const Args&) {
        seen.push_back("began");
        // Returning true takes the touch, so that its end reaches onTouchEnded too.
        return true;
    }
    void onTouchEnded(const Args&) { seen.push_back("ended"); }
};

// Registers the two handlers by name, which lets createNodeTouchEvent find them on the object. No
// onTouchMoved is added, so the listener gets none.
PLATFORM_DEFINE_METHODS(HookNode, (BaseNode)) {
    t.add("onTouchBegan", &HookNode::onTouchBegan);
    t.add("onTouchEnded", &HookNode::onTouchEnded);
}

class BaseNodeTest : public testsupport::FreshDirector {
  protected:
    std::shared_ptr<HookNode> make(const std::string& name) {
        auto node = std::make_shared<HookNode>();
        node->setName(name);
        return node;
    }
    ScopedRuntime runtime;
};

TEST_F(BaseNodeTest, HooksInTheOrderANodeMeetsThem) {
    auto node = make("n");
    EXPECT_FALSE(node->isTouchEnabled()) << "a plain widget with touch off";
    // A new node already has one child, the action holder at index 0, so code that counts or
    // indexes children must allow for it.
    ASSERT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(node->getChildren()[0], node->getActionHolder()) << "the holder comes first";
    scene->addChild(node);
    director->drawFrame();
    node->removeFromParent();
    EXPECT_EQ(node->seen,
              (std::vector<std::string>{"n.OnEnter", "n.OnEnterTransitionFinish",
                                        "n.OnExitTransitionStart", "n.OnExit", "n.OnCleanup"}));
    EXPECT_TRUE(node->isRelease()) << "the default OnExit releases";

    auto kept = make("k");
    kept->keepOnExit = true;
    scene->addChild(kept);
    kept->removeFromParent();
    EXPECT_FALSE(kept->isRelease()) << "an OnExit without the base keeps the object";
}

TEST_F(BaseNodeTest, DestroyReleasesAndLeaves) {
    auto node = make("n");
    scene->addChild(node);
    node->destroy();
    EXPECT_TRUE(node->isRelease());
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(BaseNodeTest, TouchListenersUseTheGivenHandlersOrTheObjectsOwn) {
    auto node = make("n");
    node->setContentSize({100, 100});
    scene->addChild(node);
    // This second listener shows whether a touch gets past the node's own listener.
    auto below = platform::TouchListener::create();
    int belowBegan = 0;
    below->onTouchBegan = [&](platform::Touch&) {
        ++belowBegan;
        return true;
    };
    director->getEventDispatcher().addListenerWithFixedPriority(below, 1);

    auto own = node->createNodeTouchEvent(*node);
    ASSERT_TRUE(own.listener && own.dispatcher);
    EXPECT_FALSE(own.listener->isSwallowTouches());
    EXPECT_FALSE(own.listener->onTouchMoved) << "absent on both sides: not registered";
    auto& touches = director->getEventDispatcher();
    touches.touchBegan(1, {10, 10});
    touches.touchEnded(1, {10, 10});
    EXPECT_EQ(node->seen, (std::vector<std::string>{"n.OnEnter", "n.OnEnterTransitionFinish",
                                                    "began", "ended"}));
    EXPECT_EQ(belowBegan, 1) << "the listener does not swallow";
    // Without this removal the first listener would answer touch 2 as well and add another began
    // and ended to seen.
    own.dispatcher->removeListener(own.listener);

    int given = 0;
    // Counts the call and returns true in one expression, so the touch is taken and its end
    // follows.
    auto other = node->createNodeTouchEvent(*node, [&](platform::Touch&) { return ++given > 0; });
    touches.touchBegan(2, {10, 10});
    touches.touchEnded(2, {10, 10});
    EXPECT_EQ(given, 1);
    EXPECT_EQ(node->seen.back(), "ended") << "the object's own end handler";
    // Two enter hooks, began and ended from touch 1, and ended from touch 2 make 5; a began from
    // the object's own handler would make 6.
    EXPECT_EQ(node->seen.size(), 5u) << "the given began handler, not the object's";
}

TEST_F(BaseNodeTest, PauseHoldsTheSlotsButNotTheWidget) {
    auto node = make("n");
    scene->addChild(node);
    int slot = 0, widget = 0;
    // Both sequences wait 0.1 seconds and then count. They differ in how they start: this one by
    // name, the other directly on the widget.
    node->runActionByName(
        "a", platform::Sequence::create(
                 {platform::DelayTime::create(0.1f), platform::CallFunc::create([&] { ++slot; })}));
    node->runAction(platform::Sequence::create(
        {platform::DelayTime::create(0.1f), platform::CallFunc::create([&] { ++widget; })}));
    node->pause();
    EXPECT_TRUE(node->isPause());
    // 0.3 seconds is well past the 0.1 second delay, so a slot count of 0 comes from the pause and
    // not from too little time.
    director->stepSeconds(0.3);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(widget, 1);
    node->resume();
    // The held action was kept, not dropped: after resume() it runs to its end and counts once.
    director->stepSeconds(0.3);
    EXPECT_EQ(slot, 1);
    node->stopAll();
}

}  // namespace
}  // namespace qorble
