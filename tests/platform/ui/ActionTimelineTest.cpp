/*
 * Plays a small hand-made timeline on a node tree and checks where the hero stands, which events
 * fired and which frame is current. make() builds the data and runs the timeline on root, but it
 * stays still until a test calls play or a goto method. stepFrames then moves it, one timeline
 * frame per step at normal speed, and the event callback collects names in seen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scheduler.h"
#include "platform/ui/ActionTimeline.h"
#include "support/FreshDirector.h"

namespace platform::ui {
namespace {

using ::testing::ElementsAre;

// A root with a child "hero"; the hero's x goes 0 -> 100 over frames 0-10 (ease chosen per
// test); events at 0, 5 and 10; one animation "walk" over 0-10.
class ActionTimelineTest : public testsupport::FreshDirector {
  protected:
    std::shared_ptr<ActionTimeline> make(TimelineEase ease = TimelineEase::Linear) {
        auto data = std::make_shared<TimelineData>();
        data->duration = 20;
        data->animations = {{"walk", 0, 10}, {"rest", 15, 15}};
        TimelineTrack move{"hero", TimelineProperty::Position, {}};
        TimelineKeyFrame from, to;
        from.frame = 0;
        // The ease on a key shapes the way from that key to the next, so only the first key needs
        // one.
        from.ease = ease;
        to.frame = 10;
        to.values[0] = 100;
        move.frames = {from, to};
        TimelineTrack events{"", TimelineProperty::Event, {}};
        for (int frame : {0, 5, 10}) {
            TimelineKeyFrame key;
            key.frame = frame;
            key.event = "e" + std::to_string(frame);
            events.frames.push_back(key);
        }
        data->tracks = {move, events};
        auto timeline = ActionTimeline::create(data);
        timeline->setFrameEventCallback(
            [this](const std::string& event, int) { seen.push_back(event); });
        root->runAction(timeline);
        return timeline;
    }
    void SetUp() override {
        FreshDirector::SetUp();
        root = addNode("root");
        hero = Node::create();
        hero->setName("hero");
        root->addChild(hero);
    }

    NodePtr root, hero;
    std::vector<std::string> seen;
};

TEST_F(ActionTimelineTest, EasesShapeTheWayBetweenKeyFrames) {
    struct Case {
        TimelineEase ease;
        float atHalf;
    };
    // Halfway in time, QuadIn gives 0.5 * 0.5 = 0.25 of the way and QuadOut 1 - 0.25 = 0.75. Step
    // holds the first key's value until frame 10.
    for (const Case& c : {Case{TimelineEase::Linear, 50}, Case{TimelineEase::Step, 0},
                          Case{TimelineEase::QuadIn, 25}, Case{TimelineEase::QuadOut, 75},
                          Case{TimelineEase::SineInOut, 50}}) {
        // Drops the timeline of the pass before, so that only the new one moves the hero.
        root->stopAllActions();
        auto timeline = make(c.ease);
        timeline->play("walk", false);
        director->stepFrames(5);
        EXPECT_NEAR(hero->getPositionX(), c.atHalf, 0.01) << static_cast<int>(c.ease);
    }
}

TEST_F(ActionTimelineTest, EventsFireOncePerPassIncludingLoops) {
    auto timeline = make();
    timeline->play("walk", true);
    // play itself fires the event of its start frame, before any step.
    EXPECT_THAT(seen, ElementsAre("e0"));
    director->stepFrames(10);  // reaches 10, wraps to 0
    EXPECT_THAT(seen, ElementsAre("e0", "e5", "e10", "e0"));
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    director->stepFrames(5);
    EXPECT_THAT(seen, ElementsAre("e0", "e5", "e10", "e0", "e5"));
}

TEST_F(ActionTimelineTest, TimeSpeedAndSchedulerTimeScaleBothCount) {
    auto timeline = make();
    timeline->setTimeSpeed(2);
    timeline->play("walk", false);
    director->getScheduler().setTimeScale(0.5f);
    // Speed 2 times scale 0.5 is one frame per step, so 5 steps reach frame 5. At scale 1 each
    // step is worth 2 frames: 3 more would reach 11, but the run stops at its end, 10.
    director->stepFrames(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
    director->getScheduler().setTimeScale(1);
    director->stepFrames(3);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(ActionTimelineTest, PauseResumeAndJumps) {
    auto timeline = make();
    timeline->resume();  // nothing was played yet
    EXPECT_FALSE(timeline->isPlaying());
    timeline->play("walk", false);
    director->stepFrames(3);
    timeline->pause();
    director->stepFrames(3);
    EXPECT_EQ(timeline->getCurrentFrame(), 3);
    timeline->resume();
    director->stepFrames(2);
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
    timeline->gotoFrameAndPause(8);
    // The jump moves the hero at once, without a step: frame 8 of 10 is x 80.
    EXPECT_FLOAT_EQ(hero->getPositionX(), 80);
    EXPECT_FALSE(timeline->isPlaying());

    int ends = 0;
    timeline->setLastFrameCallback([&] { ++ends; });
    EXPECT_TRUE(timeline->play("rest", true));  // no length: ends at once, does not spin
    // The callback has already run inside play, since no step was made in between.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
}

TEST_F(ActionTimelineTest, LastFrameCallbackMayPlayAgain) {
    auto timeline = make();
    int ends = 0;
    timeline->setLastFrameCallback([&] {
        // The count lets only the first end start again; without it every end would begin another
        // run.
        if (++ends == 1) timeline->gotoFrameAndPlay(5, 10, false);
    });
    timeline->play("walk", false);
    director->stepFrames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timeline->isPlaying());
    // A jump made inside the callback has to survive the rest of that step: the timeline stays at
    // 5 and playing, not reset to 10 and stopped.
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
    director->stepFrames(5);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
}

TEST_F(ActionTimelineTest, NodesThatLeaveAreLeftAlone) {
    auto timeline = make();
    timeline->play("walk", true);
    std::weak_ptr<Node> watch = hero;
    root->removeChild(hero);
    hero.reset();
    // Fails if the timeline keeps an owning pointer to the node it moves.
    EXPECT_TRUE(watch.expired());
    director->stepFrames(25);
    // The loop is 10 frames long, so 25 steps are two full passes and 5 frames, now with no hero
    // to move.
    EXPECT_EQ(timeline->getCurrentFrame(), 5);

    // Played before it runs on a node: the frame shows once it starts.
    auto fresh = Node::create();
    auto walker = Node::create();
    // Tracks find their node by name, so the clone moves this walker in place of the first hero.
    walker->setName("hero");
    fresh->addChild(walker);
    scene->addChild(fresh);
    auto later = std::dynamic_pointer_cast<ActionTimeline>(timeline->clone());
    later->gotoFrameAndPause(10);
    fresh->runAction(later);
    director->drawFrame();
    EXPECT_FLOAT_EQ(walker->getPositionX(), 100);
}

}  // namespace
}  // namespace platform::ui
