/*
 * Checks how a frame size becomes a scale, a window size and a viewport, and what the director
 * does within a frame and in which order. The first two tests call functions that need no
 * director. The others use the fixture's director, whose clock moves when a test steps or draws
 * frames, so results can be stated as exact frame counts. Scene changes are requests that wait for
 * the next drawn frame, which is why tests ask, draw one frame and then read the event log. Tests
 * that reset the director go on with the one the reset returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Director.h"
#include "platform/MainThreadQueue.h"
#include "platform/Resolution.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "support/FreshDirector.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using testsupport::EventLog;

TEST(DirectorFitRule, PortraitFramesAndFramesUpTo1_34WideFixTheWidth) {
    struct Case {
        Size frame;
        ResolutionPolicy expected;
    };
    // The rule looks at width divided by height, and 1.34 itself belongs to FixedWidth: 1340 /
    // 1000 still fixes the width, while 1341 / 1000 = 1.341 fixes the height.
    const Case cases[] = {
        {{768, 1024}, ResolutionPolicy::FixedWidth},   // 0.75
        {{1080, 1920}, ResolutionPolicy::FixedWidth},  // 0.5625
        {{640, 960}, ResolutionPolicy::FixedWidth},
        {{1000, 1000}, ResolutionPolicy::FixedWidth},
        {{1340, 1000}, ResolutionPolicy::FixedWidth},  // exactly 1.34
        {{1341, 1000}, ResolutionPolicy::FixedHeight},
        {{1500, 1000}, ResolutionPolicy::FixedHeight},  // 1.5
        {{1920, 1080}, ResolutionPolicy::FixedHeight},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Director::fitPolicyForFrame(c.frame), c.expected)
            << c.frame.width << " x " << c.frame.height;
    }
}

TEST(Resolution, EachPolicyScalesAndSizesAsTheEngineDoes) {
    struct Case {
        Size frame;
        ResolutionPolicy policy;
        float scaleX, scaleY;
        Size win, visible;
        Vec2 origin;
        Rect viewport;
    };
    const Size design{640, 960};
    // FixedWidth scales by frame width over design width and rounds the window height up: 768 /
    // 640 = 1.2 and 1024 / 1.2 = 853.33, so 854. The viewport is the rounded window scaled back,
    // 854 * 1.2 = 1024.8, and centred, (1024 - 1024.8) / 2 = -0.4. FixedHeight works the other way
    // round: 1500 / (1000 / 960) = 1440. ShowAll takes the smaller of the two scales, NoBorder the
    // larger, and ExactFit keeps both, which stretches the picture.
    const Case cases[] = {
        {{768, 1024},
         ResolutionPolicy::FixedWidth,
         1.2f,
         1.2f,
         {640, 854},
         {640, 854},
         {0, 0},
         {0, -0.4f, 768, 1024.8f}},
        {{1080, 1920},
         ResolutionPolicy::FixedWidth,
         1.6875f,
         1.6875f,
         {640, 1138},
         {640, 1138},
         {0, 0},
         {0, -0.1875f, 1080, 1920.375f}},
        {{1500, 1000},
         ResolutionPolicy::FixedHeight,
         1000.0f / 960,
         1000.0f / 960,
         {1440, 960},
         {1440, 960},
         {0, 0},
         {0, 0, 1500, 1000}},
        {{1500, 1000},
         ResolutionPolicy::ShowAll,
         1000.0f / 960,
         1000.0f / 960,
         {640, 960},
         {640, 960},
         {0, 0},
         {1250.0f / 3, 0, 2000.0f / 3, 1000}},
        {{1500, 1000},
         ResolutionPolicy::NoBorder,
         2.34375f,
         2.34375f,
         {640, 960},
         {640, 1280.0f / 3},
         {0, 800.0f / 3},
         {0, -625, 1500, 2250}},
        {{1500, 1000},
         ResolutionPolicy::ExactFit,
         2.34375f,
         1000.0f / 960,
         {640, 960},
         {640, 960},
         {0, 0},
         {0, 0, 1500, 1000}},
    };
    for (const auto& c : cases) {
        // Four cases share the 1500 x 1000 frame, so the trace needs the policy name to tell them
        // apart.
        SCOPED_TRACE(std::string(resolutionPolicyName(c.policy)) + " " +
                     std::to_string(c.frame.width));
        const ResolutionFit fit = fitResolution(c.frame, design, c.policy);
        EXPECT_FLOAT_EQ(fit.scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(fit.scaleY, c.scaleY);
        EXPECT_EQ(fit.winSize, c.win);
        // NoBorder gives fractions here. At scale 1500 / 640 = 2.34375 the frame shows 1000 /
        // 2.34375 = 426.67 of the 960 design units in height, so the visible part starts at (960 -
        // 426.67) / 2 = 266.67 and the viewport begins at (1000 - 2250) / 2 = -625.
        EXPECT_NEAR(fit.visibleSize.width, c.visible.width, 1e-3);
        EXPECT_NEAR(fit.visibleSize.height, c.visible.height, 1e-3);
        EXPECT_NEAR(fit.visibleOrigin.x, c.origin.x, 1e-3);
        EXPECT_NEAR(fit.visibleOrigin.y, c.origin.y, 1e-3);
        EXPECT_NEAR(fit.viewport.origin.x, c.viewport.origin.x, 1e-2);
        EXPECT_NEAR(fit.viewport.origin.y, c.viewport.origin.y, 1e-2);
        EXPECT_NEAR(fit.viewport.size.width, c.viewport.size.width, 1e-2);
        EXPECT_NEAR(fit.viewport.size.height, c.viewport.size.height, 1e-2);
    }
    EXPECT_THROW(fitResolution({0, 100}, design, ResolutionPolicy::ShowAll), std::invalid_argument);
    // NaN compares false with everything, so a check written as side <= 0 would let it through; it
    // has to be refused like a zero side.
    EXPECT_THROW(fitResolution({100, 100}, {NAN, 1}, ResolutionPolicy::ShowAll),
                 std::invalid_argument);
    EXPECT_EQ(resolutionPolicyFromName("FIXED_HEIGHT"), ResolutionPolicy::FixedHeight);
    EXPECT_EQ(resolutionPolicyFromName("fixed_height"), std::nullopt);
}

class DirectorTest : public testsupport::FreshDirector {};

TEST_F(DirectorTest, AppliesTheDesignResolutionWithTheFitRule) {
    EXPECT_EQ(director->getDesignResolutionSize(), (Size{640, 960}));
    // The policy is chosen from the frame size, so the frame must be set before the design
    // resolution is applied.
    director->setFrameSize({768, 1024});
    director->applyDefaultDesignResolution();
    EXPECT_EQ(director->getResolutionPolicy(), ResolutionPolicy::FixedWidth);
    EXPECT_EQ(director->getVisibleSize(), (Size{640, 854}));
    EXPECT_FLOAT_EQ(director->getScaleX(), 1.2f);

    director->setFrameSize({1500, 1000});
    director->applyDefaultDesignResolution();
    EXPECT_EQ(director->getResolutionPolicy(), ResolutionPolicy::FixedHeight);
    EXPECT_EQ(director->getWinSize(), (Size{1440, 960}));
    // A scene created after the fit has the window size, not the 640 x 960 design size.
    EXPECT_EQ(Scene::create()->getContentSize(), (Size{1440, 960}));
    EXPECT_THROW(director->setFrameSize({-1, 5}), std::invalid_argument);
    EXPECT_EQ(director->getFrameSize(), (Size{1500, 1000}));
}

TEST_F(DirectorTest, TheVirtualClockStepsFramesAndSeconds) {
    const auto start = director->getFrameCount();
    director->stepFrames(3);
    EXPECT_EQ(director->getFrameCount() - start, 3u);
    EXPECT_FLOAT_EQ(director->getDeltaTime(), 1.0f / 60);
    // One second at 1/60 is 60 frames, so 3 + 60 = 63. The total time runs from the director's
    // start, which is why the frames drawn before this test are added back through start.
    director->stepSeconds(1);
    EXPECT_EQ(director->getFrameCount() - start, 63u);
    EXPECT_NEAR(director->getTotalTime(), (start + 63) / 60.0, 1e-9);
    director->stepSeconds(0.001);  // part of a frame is a whole frame
    EXPECT_EQ(director->getFrameCount() - start, 64u);
    director->stepSeconds(0);
    EXPECT_EQ(director->getFrameCount() - start, 64u);

    director->setAnimationInterval(1.0 / 30);
    // The new interval applies to the steps that follow: one second is now 30 frames, and 64 + 30
    // = 94.
    director->stepSeconds(1);
    EXPECT_EQ(director->getFrameCount() - start, 94u);
    EXPECT_THROW(director->setAnimationInterval(0), std::invalid_argument);
    EXPECT_THROW(director->stepSeconds(-1), std::invalid_argument);
}

TEST_F(DirectorTest, TheSchedulerTimeScaleAlsoScalesActions) {
    auto node = addNode();
    node->runAction(MoveBy::create(1, {60, 0}));
    // At scale 2 a frame counts as 2/60 s, so the one-second move is over after 30 frames and
    // still covers its full 60 units.
    director->getScheduler().setTimeScale(2);
    EXPECT_EQ(framesUntilIdle(*node), 30);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
}

TEST_F(DirectorTest, AFrameRunsSchedulerThenActionsThenSceneSwitchThenPostedTasks) {
    std::vector<std::string> order;
    auto next = Scene::create();
    next->setName("next");
    next->registerScriptHandler([&](Node&, std::string_view event) {
        if (event == "enter") order.push_back("scene enter");
    });
    // The task is posted from the first stage of the frame and the scene is replaced from the
    // second, yet both take effect later within the same drawFrame.
    director->getScheduler().scheduleOnce(
        [&](float) {
            order.push_back("scheduler");
            director->getMainThreadQueue().post([&] { order.push_back("task"); });
        },
        0);
    addNode()->runAction(CallFunc::create([&] {
        order.push_back("action");
        director->replaceScene(next);
    }));
    director->drawFrame();
    EXPECT_THAT(order, ElementsAre("scheduler", "action", "scene enter", "task"));
    EXPECT_EQ(director->getRunningScene(), next);
}

TEST_F(DirectorTest, ReplacingTheSceneSendsEventsInTheEngineOrder) {
    auto old = scene;
    old->setName("old");
    auto child = Node::create();
    child->setName("o");
    old->addChild(child);
    auto next = Scene::create();
    next->setName("new");
    auto n = Node::create();
    n->setName("n");
    next->addChild(n);
    EventLog log;
    log.watchTree(*old);
    log.watchTree(*next);

    director->replaceScene(next);
    EXPECT_EQ(director->getRunningScene(), old);  // not before the next frame
    EXPECT_TRUE(log.lines.empty());
    director->drawFrame();
    // The old scene is through with exit and cleanup before the new one hears enter, and for each
    // event the parent comes before its child.
    EXPECT_THAT(log.take(),
                ElementsAre("old:exitTransitionStart", "o:exitTransitionStart", "old:exit",
                            "o:exit", "old:cleanup", "o:cleanup", "new:enter", "n:enter",
                            "new:enterTransitionFinish", "n:enterTransitionFinish"));
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_FALSE(old->isRunning());
}

TEST_F(DirectorTest, OnlyTheLastSceneAskedForEnters) {
    auto first = Scene::create();
    auto second = Scene::create();
    EventLog log;
    first->setName("first");
    second->setName("second");
    log.watch(*first);
    log.watch(*second);
    // The second request overwrites the pending scene, so first gets no event at all.
    director->replaceScene(first);
    director->replaceScene(second);
    director->drawFrame();
    EXPECT_THAT(log.take(), ElementsAre("second:enter", "second:enterTransitionFinish"));
    EXPECT_FALSE(first->isRunning());
    EXPECT_THROW(director->runWithScene(Scene::create()), std::logic_error);
    EXPECT_THROW(director->replaceScene(nullptr), std::invalid_argument);
}

TEST_F(DirectorTest, TheFirstSceneEntersOnTheFirstFrame) {
    // The fixture's director already runs a scene, so the very first entry has to be tested on a
    // new one.
    auto& fresh = Director::resetForTests();
    auto first = Scene::create();
    first->setName("first");
    EventLog log;
    log.watch(*first);
    fresh.runWithScene(first);
    EXPECT_EQ(fresh.getRunningScene(), nullptr);
    EXPECT_TRUE(fresh.hasPendingScene());
    fresh.drawFrame();
    EXPECT_THAT(log.take(), ElementsAre("first:enter", "first:enterTransitionFinish"));
    EXPECT_EQ(fresh.getRunningScene(), first);
}

TEST_F(DirectorTest, EndStopsEverythingOnTheNextFrame) {
    int ticks = 0;
    director->getScheduler().scheduleUpdate([&](float) { ++ticks; });
    EventLog log;
    scene->setName("scene");
    log.watch(*scene);
    // The request is carried out by the next frame in place of its normal work: the scheduled
    // update does not run, so ticks stays 0.
    director->end();
    director->drawFrame();
    EXPECT_THAT(log.take(),
                ElementsAre("scene:exitTransitionStart", "scene:exit", "scene:cleanup"));
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // Read after the frame that ended the director, since from here on stepping must not add to
    // the count.
    const auto frames = director->getFrameCount();
    director->stepFrames(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(director->getFrameCount(), frames);
}

TEST_F(DirectorTest, ResetGivesAFreshDirectorAndOldNodesLiveOn) {
    auto node = addNode();
    node->runAction(CallFunc::create([] {}));
    Director& fresh = Director::resetForTests();
    EXPECT_EQ(&fresh, Director::current());
    EXPECT_EQ(fresh.getRunningScene(), nullptr);
    EXPECT_EQ(fresh.getFrameCount(), 0u);
    // The old node's director is gone: its actions and callbacks quietly do nothing.
    EXPECT_EQ(node->getActionManager(), nullptr);
    node->runAction(CallFunc::create([] {}));
    // With no director behind the node there is nothing to schedule on, and the returned id is 0.
    EXPECT_EQ(node->schedule([](float) {}), 0u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace platform
