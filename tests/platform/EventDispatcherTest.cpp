/*
 * Checks which listeners a touch reaches, in what order, and what happens when listeners or nodes
 * come and go, even in the middle of a dispatch. Recording listeners append "name:phase" lines to
 * the fixture's log, the injector plays the finger, and take() hands the lines over and empties
 * the log for the next step. A touch is offered from the topmost listener down; one that claims it
 * at began hears the later phases, and one that also swallows it ends the search. Handlers may
 * change the tree or the listener list while they run, so several tests do so from inside a
 * callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/EventDispatcher.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/Layout.h"
#include "support/FreshDirector.h"
#include "support/LogCapture.h"
#include "support/TouchInjector.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Listeners that write "name:phase" lines; each claims when told to.
class EventDispatcherTest : public testsupport::FreshDirector {
  public:
    EventDispatcher& dispatcher() { return director->getEventDispatcher(); }

    TouchListenerPtr recorder(const std::string& name, bool claims = true, bool swallows = true) {
        auto listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        // The name is captured by value because callers pass temporaries, while the log is reached
        // through the fixture, which has to outlive the listener's last call.
        listener->onTouchBegan = [this, name, claims](Touch&) {
            log.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch&) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch&) { log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch&) { log.push_back(name + ":cancelled"); };
        return listener;
    }

    // A node in the scene with a recording listener.
    NodePtr listenOn(Node& parent, const std::string& name, int z = 0, bool claims = true,
                     bool swallows = true) {
        // The parent holds the node, so callers may drop the returned pointer. Later siblings with
        // the same z lie on top of earlier ones, which makes the order of calls to this helper
        // part of a test's setup.
        auto node = Node::create();
        node->setName(name);
        parent.addChild(node, z);
        dispatcher().addListenerWithSceneGraphPriority(recorder(name, claims, swallows), *node);
        return node;
    }

    std::vector<std::string> take() { return std::exchange(log, {}); }

    testsupport::TouchInjector touch;
    std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, SceneGraphOrderIsTopmostFirst) {
    struct Case {
        const char* what;
        // Gets the fixture as a plain EventDispatcherTest&. Its members are public for this:
        // protected ones could not be reached through a base reference, even from a test derived
        // from it.
        std::function<void(EventDispatcherTest&, Node& scene)> build;
        std::vector<std::string> expected;  // who is asked, in order (nobody claims)
    };
    const std::vector<Case> cases = {
        {"later sibling above earlier",
         [](EventDispatcherTest& t, Node& s) {
             t.listenOn(s, "A", 0, false);
             t.listenOn(s, "B", 0, false);
         },
         {"B:began", "A:began"}},
        {"higher z above later arrival",
         [](EventDispatcherTest& t, Node& s) {
             t.listenOn(s, "A", 5, false);
             t.listenOn(s, "B", 0, false);
         },
         {"A:began", "B:began"}},
        {"child above parent, negative-z child below it",
         [](EventDispatcherTest& t, Node& s) {
             auto parent = t.listenOn(s, "P", 0, false);
             t.listenOn(*parent, "Below", -1, false);
             t.listenOn(*parent, "Above", 0, false);
         },
         {"Above:began", "P:began", "Below:began"}},
        {"a later subtree above an earlier one's deepest child",
         [](EventDispatcherTest& t, Node& s) {
             auto a = t.listenOn(s, "A", 0, false);
             t.listenOn(*t.listenOn(*a, "A1", 0, false), "A11", 0, false);
             t.listenOn(s, "B", 0, false);
         },
         {"B:began", "A11:began", "A1:began", "A:began"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the nodes and the listeners must go, or the entries of the case before would show
        // up in this one.
        scene->removeAllChildren();
        dispatcher().removeAllListeners();
        c.build(*this, *scene);
        // Since nobody claims, the touch travels down the whole order and the tap leaves no ended
        // lines.
        touch.tap({1, 1});
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(EventDispatcherTest, OrderFollowsChangesOfTheTreeBetweenTouches) {
    auto a = listenOn(*scene, "A", 0, false);
    auto b = listenOn(*scene, "B", 0, false);
    touch.tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("B:began", "A:began"));
    // The order is worked out from the tree as it stands at the touch: raising the z of A after
    // the first tap is enough to put it above B.
    a->setLocalZOrder(1);
    touch.tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("A:began", "B:began"));
    // Removed with false, the node keeps its listener, which answers again once A hangs below
    // another parent. As a child of B with z 1 it is still asked before B.
    scene->removeChild(a, false);
    b->addChild(a);
    touch.tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("A:began", "B:began"));
    b->removeChild(a, false);
    scene->addChild(a, -1);
    touch.tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("B:began", "A:began"));
}

TEST_F(EventDispatcherTest, SwallowingClaimHidesTheTouchFromListenersBelow) {
    listenOn(*scene, "below");
    // The mask has the higher z, so it is asked first; its claim ends the search, and "below",
    // having had no began, gets no moved or ended either.
    auto mask = listenOn(*scene, "mask", 1, true, true);
    touch.press({5, 5});
    touch.move({6, 6});
    touch.release({6, 6});
    EXPECT_THAT(take(), ElementsAre("mask:began", "mask:moved", "mask:ended"));
}

TEST_F(EventDispatcherTest, PassThroughClaimLetsListenersBelowClaimToo) {
    listenOn(*scene, "below");
    // Claiming without swallowing lets the search go on, so both listeners hold the touch and hear
    // each later phase from the top down.
    listenOn(*scene, "mask", 1, true, false);
    touch.press({5, 5});
    touch.move({6, 6});
    touch.release({6, 6});
    EXPECT_THAT(take(), ElementsAre("mask:began", "below:began", "mask:moved", "below:moved",
                                    "mask:ended", "below:ended"));
}

TEST_F(EventDispatcherTest, DecliningListenerGetsNothingButBegan) {
    listenOn(*scene, "below");
    // The swallow flag counts only together with a claim: this listener has it set but declines,
    // so the touch goes on to "below", which alone gets the cancel.
    listenOn(*scene, "decliner", 1, false, true);
    touch.press({5, 5});
    touch.move({6, 6});
    touch.cancel();
    EXPECT_THAT(take(),
                ElementsAre("decliner:began", "below:began", "below:moved", "below:cancelled"));
}

TEST_F(EventDispatcherTest, FixedPrioritiesSurroundTheSceneGraph) {
    listenOn(*scene, "graph", 0, false);
    // Lower numbers are asked first: negative ones come before the scene graph, positive ones
    // after it. Added as 10, -10, -20, they answer as -20, -10, graph, 10. Zero is refused because
    // that place belongs to the scene graph.
    dispatcher().addListenerWithFixedPriority(recorder("late", false), 10);
    dispatcher().addListenerWithFixedPriority(recorder("early", false), -10);
    dispatcher().addListenerWithFixedPriority(recorder("earlier", false), -20);
    touch.tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("earlier:began", "early:began", "graph:began", "late:began"));
    EXPECT_THROW(dispatcher().addListenerWithFixedPriority(TouchListener::create(), 0),
                 std::invalid_argument);
}

TEST_F(EventDispatcherTest, ListenersOfNodesOutsideTheRunningSceneTakeNoPart) {
    auto detached = Node::create();
    dispatcher().addListenerWithSceneGraphPriority(recorder("detached"), *detached);
    auto stopped = listenOn(*scene, "stopped");
    stopped->onExit();  // still attached, no longer running
    {
        // The inner block ends the test's own reference, so together with removeChild the node
        // really dies.
        auto gone = listenOn(*scene, "gone");
        scene->removeChild(gone);
    }
    touch.tap({1, 1});
    EXPECT_THAT(take(), IsEmpty());
    // "detached" and "stopped" are silent but stay registered, which makes two.
    EXPECT_EQ(dispatcher().listenerCount(), 2u);  // the dead node's listener was dropped
}

// Hundreds of views opened and closed without a touch between them: the dispatcher drops the
// dead entries on its own, and only those. A listener removed and added again is asked once.
TEST_F(EventDispatcherTest, ListenersComingAndGoingWithoutTouchesKeepTheLiveOnesInOrder) {
    auto kept = listenOn(*scene, "kept", 0, false);
    auto again = recorder("again", false);
    dispatcher().addListenerWithFixedPriority(again, -5);
    std::vector<NodePtr> later;
    for (int i = 0; i < 300; ++i) {
        auto gone = listenOn(*scene, "gone", 1, false);
        auto fixed = recorder("fixed", false);
        dispatcher().addListenerWithFixedPriority(fixed, 3);
        // Even rounds remove the node with its listener still registered, odd rounds remove the
        // listener by its target while the node lives on, so both ways of leaving dead entries are
        // mixed.
        if (i % 2 == 0) {
            dispatcher().removeListener(fixed);
            scene->removeChild(gone);  // its node dies
        } else {
            dispatcher().removeListenersForTarget(*gone);
            dispatcher().removeListener(fixed);
        }
        if (i % 100 == 50) {
            later.push_back(listenOn(*scene, "later" + std::to_string(i), 2, false));
            // Removed and added again at once, when the old entry may not have been swept out yet;
            // reviving that entry beside the new one would make the listener answer twice.
            dispatcher().removeListener(again);
            dispatcher().addListenerWithFixedPriority(again, -5);
        }
        // On even rounds the node is already out of the scene, so this second removal must do
        // nothing.
        scene->removeChild(gone);
    }
    // The five are kept, again, and the three later nodes from rounds 50, 150 and 250. Those share
    // z 2, so the newest is asked first.
    EXPECT_EQ(dispatcher().listenerCount(), 5u);
    touch.tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("again:began", "later250:began", "later150:began",
                                    "later50:began", "kept:began"));
}

TEST_F(EventDispatcherTest, RemovalsDuringBeganAreSeenAtOnce) {
    auto bottom = listenOn(*scene, "bottom");
    auto top = Node::create();
    scene->addChild(top, 1);
    auto remover = TouchListener::create();
    remover->onTouchBegan = [&](Touch&) {
        log.push_back("top:began");
        scene->removeChild(bottom);  // the last reference: the node dies here
        bottom.reset();
        // Declining sends the touch on to the next listener, which is the one whose node has just
        // died. The dispatcher must notice this during the walk and not call it.
        return false;
    };
    dispatcher().addListenerWithSceneGraphPriority(remover, *top);
    touch.tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("top:began"));
}

TEST_F(EventDispatcherTest, ListenerRemovedWhileHoldingATouchGetsNoMore) {
    auto node = listenOn(*scene, "holder", 0, true, false);
    auto other = recorder("other");
    // Replaces the recorder's own moved handler. It runs before the holder's because "other" lies
    // on top, so the holder loses its listener before this same move gets to it and hears neither
    // moved nor ended.
    other->onTouchMoved = [&](Touch&) {
        log.push_back("other:moved");
        dispatcher().removeListenersForTarget(*node);
    };
    auto top = Node::create();
    scene->addChild(top, 1);
    // "other" sits above and does not swallow, so both hold the touch.
    other->setSwallowTouches(false);
    dispatcher().addListenerWithSceneGraphPriority(other, *top);
    touch.press({1, 1});
    touch.move({2, 2});
    touch.release({2, 2});
    EXPECT_THAT(take(), ElementsAre("other:began", "holder:began", "other:moved", "other:ended"));
}

TEST_F(EventDispatcherTest, ListenerAddedDuringADispatchWaitsForTheNextTouch) {
    auto node = addNode("late");
    auto adder = TouchListener::create();
    adder->onTouchBegan = [&](Touch&) {
        // The count is 1 while the adder is alone, so the second tap does not add another
        // listener.
        if (dispatcher().listenerCount() == 1)
            dispatcher().addListenerWithSceneGraphPriority(recorder("late"), *node);
        return false;
    };
    dispatcher().addListenerWithFixedPriority(adder, -1);
    touch.tap({1, 1});
    // The new listener sorts behind the adder, so it would still have had its turn in this touch
    // if the dispatcher walked the live list.
    EXPECT_THAT(take(), IsEmpty());
    touch.tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("late:began", "late:ended"));
}

TEST_F(EventDispatcherTest, ThrowingHandlerIsReportedAndDoesNotClaim) {
    testsupport::LogCapture captured;
    listenOn(*scene, "below");
    auto thrower = TouchListener::create();
    thrower->setSwallowTouches(true);
    // The return type is spelled out because a body that just throws would deduce void, which does
    // not fit a handler that returns bool.
    thrower->onTouchBegan = [](Touch&) -> bool { throw std::runtime_error("boom"); };
    dispatcher().addListenerWithFixedPriority(thrower, -1);
    touch.tap({1, 1});
    // The exception counts as declining even though the listener is set to swallow, so "below" is
    // asked, claims, and gets the end of the touch too.
    EXPECT_THAT(take(), ElementsAre("below:began", "below:ended"));
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_THAT(captured.lines[0], ::testing::HasSubstr("boom"));
}

TEST_F(EventDispatcherTest, TouchesKeepTheirPathAndAFingerLandingAgainCancelsFirst) {
    Vec2 start, previous, now;
    auto listener = recorder("node");
    listener->onTouchMoved = [&](Touch& t) {
        start = t.getStartLocation();
        previous = t.getPreviousLocation();
        now = t.getLocation();
    };
    dispatcher().addListenerWithFixedPriority(listener, 1);
    touch.press({1, 1});
    touch.move({4, 5});
    touch.move({7, 9});
    EXPECT_EQ(start, Vec2(1, 1));
    EXPECT_EQ(previous, Vec2(4, 5));
    EXPECT_EQ(now, Vec2(7, 9));
    // Throws away the began line of the first press; the moved handler was replaced above and
    // writes none.
    take();
    // The same finger is pressed again without a release. The listener still holds the old touch,
    // so it has to be cancelled before the new one begins.
    touch.press({3, 3});
    EXPECT_THAT(take(), ElementsAre("node:cancelled", "node:began"));
    touch.release({3, 3}, 7);  // a finger that is not down
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(EventDispatcherTest, ValueCallablesClaimByTruth) {
    int began = 0, ended = 0;
    auto listener = TouchListener::create();
    listener->onTouchBegan = TouchListener::beganFromValue(Value(Function([&](const Args& args) {
        ++began;
        // The touch arrives as an object in the first argument, and the returned Value claims when
        // it is true. That ended is counted below shows the claim was taken.
        return Value(args.at(0).asObjectOf<Touch>() != nullptr);
    })));
    listener->onTouchEnded = TouchListener::handlerFromValue(Value(Function([&](const Args&) {
        ++ended;
        return Value();
    })));
    dispatcher().addListenerWithFixedPriority(listener, 1);
    touch.tap({1, 1});
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace platform
