/*
 * Checks how running actions are kept per node and stepped once a frame: the order they run in,
 * what pausing and stopping do, and who owns what meanwhile. A test attaches actions with
 * runAction, lets the director step whole frames and then reads positions, counts and call logs
 * back. A frame is 1/60 s here, so a 1 s move of 60 advances by 1 a frame. Weak pointers show when
 * nodes and actions are freed; that works only once the test's own strong handles are gone, hence
 * the inner blocks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ActionManager.h"
#include "support/FreshDirector.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class ActionManagerTest : public testsupport::FreshDirector {
  protected:
    ActionManager& manager() { return director->getActionManager(); }

    static ActionPtr tagged(ActionPtr action, int tag) {
        action->setTag(tag);
        return action;
    }
};

TEST_F(ActionManagerTest, PauseAndResumeHoldOneTargetOnly) {
    auto a = addNode("a");
    auto b = addNode("b");
    a->runAction(MoveBy::create(1, {60, 0}));
    b->runAction(MoveBy::create(1, {60, 0}));
    director->stepFrames(10);
    a->pause();
    EXPECT_TRUE(manager().isTargetPaused(a.get()));
    director->stepFrames(20);
    EXPECT_NEAR(a->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(b->getPositionX(), 30, 1e-3);
    a->runAction(RotateBy::create(0.1f, 90));  // joins the paused target and waits
    director->stepFrames(10);
    EXPECT_EQ(a->getRotation(), 0);
    a->resume();
    // The move has 60 - 10 = 50 frames to go. The 0.1 s turn ends within 6 of them, so the move
    // decides when a is idle.
    EXPECT_EQ(framesUntilIdle(*a), 50);
    EXPECT_NEAR(a->getPositionX(), 60, 1e-3);
    EXPECT_EQ(a->getRotation(), 90);
    EXPECT_FALSE(manager().isTargetPaused(b.get()));
}

TEST_F(ActionManagerTest, StopByTagTakesTheFirstInArrivalOrder) {
    auto node = addNode();
    // Tags 1, 2, 1 in this order: a tag need not be unique on a node, and a lookup gives the
    // action that arrived first.
    auto first = node->runAction(tagged(MoveBy::create(1, {1, 0}), 1));
    auto second = node->runAction(tagged(MoveBy::create(1, {0, 1}), 2));
    auto third = node->runAction(tagged(DelayTime::create(1), 1));
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(1), first);
    node->stopActionByTag(1);
    EXPECT_EQ(node->getActionByTag(1), third);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopActionByTag(99);  // no such tag
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->runAction(tagged(DelayTime::create(1), 2));
    node->stopAllActionsByTag(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(third);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Once its last action goes, the node is no longer a target of the manager either.
    EXPECT_EQ(manager().getNumberOfTargets(), 0u);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    EXPECT_FALSE(second->isRunning());
}

TEST_F(ActionManagerTest, TargetsAndActionsRunInArrivalOrder) {
    std::vector<std::string> order;
    auto log = [&](const char* what) {
        return CallFunc::create([&order, what] { order.push_back(what); });
    };
    auto a = addNode("a");
    auto b = addNode("b");
    // b gets its first action before a does, though a was created first. Targets run in the order
    // of their first action and a target's actions run together, so b2 comes before a1.
    b->runAction(log("b1"));
    a->runAction(log("a1"));
    b->runAction(log("b2"));
    director->drawFrame();
    EXPECT_THAT(order, ElementsAre("b1", "b2", "a1"));
}

// Changes made from inside a running action, each against a fresh scene.
TEST_F(ActionManagerTest, ChangesDuringUpdateAreSafe) {
    // The action comes from a factory, since it may capture nodes and a log that exist only once
    // the loop below has made them.
    struct Case {
        const char* what;
        // Runs on node a, with node b also in the scene; b runs a 1 s MoveBy of 60.
        std::function<ActionPtr(const NodePtr& a, const NodePtr& b, std::vector<std::string>& log)>
            make;
        int frames;  // stepped after starting
        std::vector<std::string> expectedLog;
        float aX, bX;          // positions after those frames
        std::size_t aActions;  // left on a
    };
    const Case cases[] = {
        {"a sequence stops itself from its own call",
         [](const NodePtr& a, const NodePtr&, std::vector<std::string>& log) {
             // The call runs in the first frame. The move after it must not get the rest of that
             // frame, so a stays at 0.
             return Sequence::create({CallFunc::create([a, &log] {
                                          log.push_back("call");
                                          a->stopAllActions();
                                      }),
                                      MoveBy::create(0.1f, {10, 0})});
         },
         10,
         {"call"},
         0,
         10,
         0},
        {"a call removes its own node from the scene",
         [](const NodePtr&, const NodePtr&, std::vector<std::string>& log) {
             // 0.05 s is 3 frames, so the call comes in the third with a at 5; the last move never
             // adds its 5.
             return Sequence::create({MoveBy::create(0.05f, {5, 0}),
                                      CallFunc::createWithNode([&log](const NodePtr& n) {
                                          log.push_back("remove " + n->getName());
                                          n->removeFromParent();
                                      }),
                                      MoveBy::create(0.05f, {5, 0})});
         },
         10,
         {"remove a"},
         5,
         10,
         0},
        {"RemoveSelf without cleanup pauses the rest where it is",
         [](const NodePtr&, const NodePtr&, std::vector<std::string>&) {
             // The removal takes no time, so the move gets the whole first frame: 10 / 6, as 0.1 s
             // is 6 frames. From then on a is paused with its action still attached, which is why
             // one is left.
             return Sequence::create({RemoveSelf::create(false), MoveBy::create(0.1f, {10, 0})});
         },
         10,
         {},
         10.0f / 6,
         10,
         1},
        {"a call stops another target's actions",
         [](const NodePtr&, const NodePtr& b, std::vector<std::string>&) {
             return CallFunc::create([b] { b->stopAllActions(); });
         },
         10,
         {},
         0,
         1,
         0},  // b came first and had moved already
        {"a call starts a new action, which first steps in the next frame",
         [](const NodePtr& a, const NodePtr&, std::vector<std::string>& log) {
             // After one frame the outer call is finished and gone; the action left on a is the
             // new one, still waiting.
             return CallFunc::create([a, &log] {
                 a->runAction(CallFunc::create([&log] { log.push_back("second"); }));
                 log.push_back("first");
             });
         },
         1,
         {"first"},
         0,
         1,
         1},
        {"a call restarts its own sequence",
         [](const NodePtr& a, const NodePtr&, std::vector<std::string>& log) {
             // The call needs the sequence it is part of, which does not exist yet when the lambda
             // is made, so a shared holder is filled in afterwards. That closes a ring from
             // sequence to call to holder and back, which the reset inside the call opens.
             auto holder = std::make_shared<ActionPtr>();
             auto sequence = Sequence::create({MoveBy::create(0.05f, {5, 0}),
                                               CallFunc::create([a, holder, &log] {
                                                   if (!*holder) return;  // only once
                                                   log.push_back("restart");
                                                   // This local handle keeps the sequence alive after
                                                   // the holder is emptied and the action stopped,
                                                   // until runAction takes it again.
                                                   const ActionPtr self = *holder;
                                                   holder->reset();  // and no cycle
                                                   a->stopAction(self);
                                                   a->runAction(self);
                                               }),
                                               MoveBy::create(0.05f, {100, 0})});
             *holder = sequence;
             // Frames 1 to 3 bring a to 5, then comes the restart. Frames 4 to 6 add 5 more, and
             // the call finds the holder empty and returns. So a is at 10, with the move of 100
             // only about to begin and one action left.
             return sequence;
         },
         6,
         {"restart"},
         10,
         6,
         1},
        {"a call clears every action of every node",
         [](const NodePtr&, const NodePtr&, std::vector<std::string>& log) {
             // The first child clears the manager in the first frame, so the second child must get
             // no step and a stays at 0. b runs earlier in the frame and has already moved by 1.
             return Spawn::create(
                 {CallFunc::create([&log] {
                      log.push_back("clear");
                      Director::getInstance().getActionManager().removeAllActions();
                  }),
                  MoveBy::create(0.1f, {10, 0})});
         },
         5,
         {"clear"},
         0,
         1,
         0},
        {"a call that throws is reported and the sequence goes on",
         [](const NodePtr&, const NodePtr&, std::vector<std::string>&) {
             // The exception ends up as a line in the log and does not leave the frame; the
             // 3-frame move then runs in full and a ends at 5.
             return Sequence::create({CallFunc::create([] { throw std::runtime_error("oops"); }),
                                      MoveBy::create(0.05f, {5, 0})});
         },
         3,
         {"CallFunc failed: oops"},
         5,
         3,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        std::weak_ptr<Node> watchA;
        testsupport::LogCapture failures;
        {
            auto a = addNode("a");
            auto b = addNode("b");
            watchA = a;
            b->runAction(MoveBy::create(1, {60, 0}));
            a->runAction(c.make(a, b, log));  // a's action comes after b's
            director->stepFrames(static_cast<std::uint64_t>(c.frames));
            log.insert(log.end(), failures.lines.begin(), failures.lines.end());
            EXPECT_EQ(log, c.expectedLog);
            EXPECT_NEAR(a->getPositionX(), c.aX, 1e-3);
            EXPECT_NEAR(b->getPositionX(), c.bX, 1e-3);
            EXPECT_EQ(a->getNumberOfRunningActions(), c.aActions);
            // Removing the scene's children does not reach a node that has already left it, such
            // as the one RemoveSelf paused, so its actions are stopped by hand.
            a->stopAllActions();
            scene->removeAllChildren();
        }
        EXPECT_TRUE(watchA.expired());  // nothing holds on to a once its actions are gone
    }
}

TEST_F(ActionManagerTest, ANodeOutsideTheSceneIsKeptUntilItsActionsEnd) {
    std::weak_ptr<Node> watch;
    bool called = false;
    {
        auto node = addNode();
        watch = node;
        node->runAction(Sequence::create(
            {DelayTime::create(0.1f), CallFunc::create([&called] { called = true; })}));
        node->removeFromParent(false);  // paused, not cleaned up
        node->resume();                 // and running on its own
    }
    // Neither the test nor the scene holds the node now; its running action alone keeps it. 0.1 s
    // is 6 frames, and once the call has run in the sixth the last hold goes.
    EXPECT_FALSE(watch.expired());
    director->stepFrames(6);
    EXPECT_TRUE(called);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ActionManagerTest, ANodeRemovedByItsOwnActionDiesOnlyAfterTheFrame) {
    std::weak_ptr<Node> watch;
    int laterSteps = 0;
    {
        auto node = addNode();
        watch = node;
        node->runAction(CallFunc::createWithNode([&](const NodePtr& self) {
            self->removeFromParent();  // the scene held the last reference
            EXPECT_FALSE(watch.expired());
        }));
        // Queued behind the removing call on the same node, so its turn would come in the same
        // frame but after the cleanup.
        node->runAction(CallFunc::create([&] { ++laterSteps; }));
    }
    director->drawFrame();
    EXPECT_EQ(laterSteps, 0);  // stopped by the cleanup before its turn
    EXPECT_TRUE(watch.expired());
}

TEST_F(ActionManagerTest, AnActionRemovedDuringTheFrameIsFreedOnlyAfterIt) {
    // The frame walks plain pointers: a sequence that a callback inside it removes must outlive
    // its own step, and everything removed goes once the frame is over.
    std::weak_ptr<Action> watchOwn, watchLater;
    int laterSteps = 0;
    bool aliveInCall = false;
    {
        auto node = addNode();
        auto own = Sequence::create({CallFunc::createWithNode([&](const NodePtr& self) {
                                         self->stopAllActions();  // the manager held the last
                                         // Read after stopAllActions has returned: the sequence
                                         // this call belongs to must still exist at this point.
                                         aliveInCall = !watchOwn.expired();
                                     }),
                                     MoveBy::create(0.1f, {10, 0})});
        auto later = CallFunc::create([&] { ++laterSteps; });
        watchOwn = own;
        watchLater = later;
        node->runAction(own);
        node->runAction(later);
    }
    director->drawFrame();
    EXPECT_TRUE(aliveInCall);
    EXPECT_EQ(laterSteps, 0);
    EXPECT_TRUE(watchOwn.expired());
    EXPECT_TRUE(watchLater.expired());
}

TEST_F(ActionManagerTest, ResetDropsRunningActionsWithoutCycles) {
    std::weak_ptr<Node> watch;
    {
        auto node = addNode();
        watch = node;
        // The call holds its own node: a cycle through the manager that the reset must break.
        node->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(0.1f), CallFunc::create([node] {})})));
    }
    director->stepFrames(3);
    // The fixture's handle to the scene goes first, since it would keep the node alive as a child
    // past the reset.
    scene.reset();
    Director::resetForTests();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace platform
