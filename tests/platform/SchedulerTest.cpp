/*
 * Drives a Scheduler by hand, one update(dt) per simulated frame, and checks which entries fire,
 * in what order and with what dt. The fixture counts frames and logs entries as frame:name, so one
 * expected list covers both timing and order. Several tests change the scheduler from inside a
 * running callback, where additions wait for the next frame and removals take effect at once.
 * Handles used in callbacks are captured by reference and assigned before the first step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Scheduler.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs frames and records, per frame, which named entries fired.
struct SchedulerTest : ::testing::Test {
    Scheduler scheduler;
    std::vector<std::string> log;
    int frame = 0;

    // The name is copied into the closure, while frame is read through this when the callback
    // fires, so the prefix tells the frame of the call and not that of the scheduling.
    Scheduler::Callback record(std::string name) {
        return [this, name](float) { log.push_back(std::to_string(frame) + ":" + name); };
    }
    void step(float dt = 1.0f / 60, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            scheduler.update(dt);
        }
    }
};

TEST_F(SchedulerTest, EntriesAddedDuringAFrameFirstRunOnTheNextFrame) {
    Scheduler::Handle added = 0;
    scheduler.scheduleUpdate([&](float) {
        log.push_back(std::to_string(frame) + ":a");
        // The handle doubles as a run-once flag: it stays 0 until the first call, and a real
        // handle is never 0.
        if (added == 0) {
            added = scheduler.scheduleUpdate(record("b"));
            scheduler.scheduleOnce(record("once"), 0.0f);
        }
    });
    scheduler.scheduleUpdate(record("c"));
    EXPECT_EQ(scheduler.size(), 2u);
    step();
    EXPECT_TRUE(scheduler.isScheduled(added));
    EXPECT_EQ(scheduler.size(), 4u);
    step();
    step();
    // From frame 2 the additions run after a and c, in the order they were scheduled, and the
    // one-shot is gone by frame 3.
    EXPECT_THAT(log, ElementsAre("1:a", "1:c", "2:a", "2:c", "2:b", "2:once", "3:a", "3:c", "3:b"));
}

TEST_F(SchedulerTest, EntriesRemovedDuringAFrameNeverRunAgain) {
    Scheduler::Handle later = 0, self = 0, earlier = 0, addedThenRemoved = 0;
    earlier = scheduler.scheduleUpdate(record("earlier"));
    scheduler.scheduleUpdate([&](float) {
        log.push_back(std::to_string(frame) + ":remover");
        if (frame == 1) {
            EXPECT_TRUE(scheduler.unschedule(later));
            EXPECT_TRUE(scheduler.unschedule(earlier));  // already ran this frame
            addedThenRemoved = scheduler.scheduleUpdate(record("never"));
            EXPECT_TRUE(scheduler.unschedule(addedThenRemoved));
        }
    });
    later = scheduler.scheduleUpdate(record("later"));
    self = scheduler.scheduleUpdate([&](float) {
        log.push_back(std::to_string(frame) + ":self");
        EXPECT_TRUE(scheduler.unschedule(self));
        EXPECT_FALSE(scheduler.isScheduled(self));
    });
    step(1.0f / 60, 3);
    EXPECT_THAT(log, ElementsAre("1:earlier", "1:remover", "1:self", "2:remover", "3:remover"));
    EXPECT_EQ(scheduler.size(), 1u);
    for (auto h : {later, self, earlier, addedThenRemoved}) EXPECT_FALSE(scheduler.unschedule(h));
}

TEST_F(SchedulerTest, UnscheduleAllDuringAFrameStopsTheRestOfTheFrame) {
    scheduler.scheduleUpdate(record("a"));
    scheduler.scheduleUpdate([&](float) {
        scheduler.scheduleUpdate(record("added"));
        // Has to cover the entry running now, b still waiting its turn in this frame, and the
        // addition made just before.
        scheduler.unscheduleAll();
    });
    scheduler.scheduleUpdate(record("b"));
    step(1.0f / 60, 2);
    EXPECT_THAT(log, ElementsAre("1:a"));
    EXPECT_EQ(scheduler.size(), 0u);
}

// Frames at which an entry fires, and the dt it is handed, for a given interval and dt sequence.
TEST(SchedulerIntervals, FireOnTheFirstFrameTheIntervalHasPassedAtMostOnce) {
    struct Fire {
        int frame;
        float dt;
    };
    struct Case {
        const char* name;
        float interval;
        bool repeat;
        std::vector<float> dts;
        std::vector<Fire> fires;
    };
    // Thirty of these make half a second only up to float rounding, yet the entry is expected on
    // frame 30 and not one frame late.
    const float f = 1.0f / 60;
    // In the long-frame case 0.05 + 0.35 = 0.4 passes the 0.1 interval several times over but
    // fires once, with dt 0.4. The surplus is dropped: frame 3 brings the new sum to 0.05 only,
    // and frame 4 to 0.1, which fires. In the bad-dt case the -1 adds nothing, so 0.1 + 0.1
    // reaches 0.2 on frame 3.
    const std::vector<Case> cases = {
        {"every frame", 0.0f, true, {0.01f, 0.02f, 0.5f}, {{1, 0.01f}, {2, 0.02f}, {3, 0.5f}}},
        {"half second at 60 fps", 0.5f, true, std::vector<float>(61, f), {{30, 0.5f}, {60, 0.5f}}},
        {"long frame fires once", 0.1f, true, {0.05f, 0.35f, 0.05f, 0.05f}, {{2, 0.4f}, {4, 0.1f}}},
        {"once after a delay", 1.0f, false, {0.4f, 0.4f, 0.4f, 0.4f, 5.0f}, {{3, 1.2f}}},
        {"once next frame", 0.0f, false, {0.0f, 0.1f, 0.1f}, {{1, 0.0f}}},
        {"negative interval is every frame", -1.0f, true, {0.1f, 0.1f}, {{1, 0.1f}, {2, 0.1f}}},
        {"bad dt counts as zero", 0.2f, true, {-1.0f, 0.1f, 0.1f}, {{3, 0.2f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler scheduler;
        std::vector<Fire> fired;
        int frame = 0;
        scheduler.schedule([&](float dt) { fired.push_back({frame, dt}); }, c.interval, c.repeat);
        for (float dt : c.dts) {
            ++frame;
            scheduler.update(dt);
        }
        ASSERT_EQ(fired.size(), c.fires.size());
        for (std::size_t i = 0; i < fired.size(); ++i) {
            EXPECT_EQ(fired[i].frame, c.fires[i].frame);
            EXPECT_NEAR(fired[i].dt, c.fires[i].dt, 1e-5);
        }
    }
}

TEST_F(SchedulerTest, OneShotIsGoneBeforeItsCallbackSoStoppingItIsHarmless) {
    Scheduler::Handle once = 0;
    once = scheduler.scheduleOnce(
        [&](float) {
            log.push_back("fired");
            // The callback captures once by reference and runs only in step, so it sees the real
            // handle. A copy taken when the lambda was built would be 0 and prove nothing.
            EXPECT_FALSE(scheduler.isScheduled(once));
            EXPECT_FALSE(scheduler.unschedule(once));
            EXPECT_EQ(scheduler.size(), 0u);
        },
        0.0f);
    step(1.0f / 60, 3);
    EXPECT_THAT(log, ElementsAre("fired"));

    // Stopped before it fires: never called.
    auto cancelled = scheduler.scheduleOnce(record("cancelled"), 0.5f);
    // Half of the 0.5 delay has passed, so the entry is still waiting; the two one-second frames
    // after the cancel would have fired it.
    step(0.25f);
    EXPECT_TRUE(scheduler.unschedule(cancelled));
    step(1.0f, 2);
    EXPECT_THAT(log, ElementsAre("fired"));
}

TEST_F(SchedulerTest, PausedTargetNeitherRunsNorAccumulatesTime) {
    int target = 0, other = 0;
    std::vector<float> dts;
    scheduler.schedule([&](float dt) { dts.push_back(dt); }, 1.0f, true, &target);
    scheduler.scheduleUpdate(record("untargeted"));
    scheduler.scheduleUpdate(record("other"), &other);
    step(0.5f);
    scheduler.pauseTarget(&target);
    EXPECT_TRUE(scheduler.isTargetPaused(&target));
    EXPECT_FALSE(scheduler.isTargetPaused(&other));
    // Ten paused frames of 0.5 would add five seconds, enough to fire a one-second entry, if time
    // were counted during the pause.
    step(0.5f, 10);
    EXPECT_THAT(dts, IsEmpty());
    EXPECT_EQ(log.size(), 22u);  // the others kept running
    scheduler.resumeTarget(&target);
    step(0.25f);
    EXPECT_THAT(dts, IsEmpty());
    step(0.25f);
    // The 0.5 from before the pause is kept: 0.5 + 0.25 + 0.25 = 1. These steps are exact in
    // binary, so plain equality works.
    EXPECT_THAT(dts, ElementsAre(1.0f));
}

TEST_F(SchedulerTest, PauseBelongsToTheTarget) {
    int node = 0;
    // Scheduled paused (an engine node that is not on stage yet): the target is paused.
    scheduler.scheduleUpdate(record("first"), &node);
    scheduler.schedule(record("paused"), 0.0f, true, &node, true);
    EXPECT_TRUE(scheduler.isTargetPaused(&node));
    step();
    // A new entry of a paused target waits with the others.
    scheduler.scheduleUpdate(record("joined"), &node);
    step();
    EXPECT_THAT(log, IsEmpty());
    scheduler.resumeTarget(&node);
    step();
    EXPECT_THAT(log, ElementsAre("3:first", "3:paused", "3:joined"));

    // The pause is remembered without entries and forgotten by unscheduleAllForTarget.
    int later = 0;
    scheduler.pauseTarget(&later);
    scheduler.scheduleUpdate(record("later"), &later);
    step();
    EXPECT_EQ(log.size(), 6u);
    scheduler.unscheduleAllForTarget(&later);
    EXPECT_FALSE(scheduler.isTargetPaused(&later));
    scheduler.scheduleUpdate(record("reused"), &later);
    step();
    EXPECT_EQ(log.back(), "5:reused");

    // Entries without a target cannot be paused.
    scheduler.pauseTarget(nullptr);
    EXPECT_FALSE(scheduler.isTargetPaused(nullptr));
}

TEST_F(SchedulerTest, UnscheduleAllForTargetRemovesOnlyThatTarget) {
    int a = 0, b = 0;
    std::vector<Scheduler::Handle> handles;
    handles.push_back(scheduler.scheduleUpdate(record("a1"), &a));
    for (int i = 0; i < 40; ++i) {
        // Churn, so that the target's handle list gets pruned along the way.
        scheduler.unschedule(scheduler.scheduleUpdate(record("churn"), &a));
    }
    handles.push_back(scheduler.schedule(record("a2"), 0.5f, true, &a));
    // Runs under target b, between a1 and a3: a1 has already fired, a3 loses its turn in the same
    // frame. The two entries of b are what size() finds at the end.
    scheduler.scheduleUpdate([&](float) { scheduler.unscheduleAllForTarget(&a); }, &b);
    handles.push_back(scheduler.scheduleUpdate(record("a3"), &a));
    scheduler.scheduleUpdate(record("b"), &b);
    step();
    EXPECT_THAT(log, ElementsAre("1:a1", "1:b"));
    for (auto h : handles) EXPECT_FALSE(scheduler.isScheduled(h));
    EXPECT_EQ(scheduler.size(), 2u);
}

TEST_F(SchedulerTest, HandlesAreNeverReusedAndNeverZero) {
    std::vector<Scheduler::Handle> seen;
    for (int round = 0; round < 50; ++round) {
        auto h = scheduler.scheduleUpdate(record("x"));
        EXPECT_NE(h, 0u);
        for (auto old : seen) ASSERT_NE(h, old);
        seen.push_back(h);
        scheduler.unschedule(h);
        // Clearing everything in rounds 0, 10, 20, 30 and 40 must not start the numbering over, or
        // the comparison with the earlier handles fails.
        if (round % 10 == 0) scheduler.unscheduleAll();
        step();
    }
    EXPECT_FALSE(scheduler.isScheduled(0));
    EXPECT_FALSE(scheduler.unschedule(0));
    EXPECT_EQ(scheduler.scheduleUpdate(nullptr), 0u);  // refused
    EXPECT_EQ(scheduler.size(), 0u);
    EXPECT_FALSE(scheduler.unschedule(seen.back() + 1000));
}

TEST_F(SchedulerTest, TimeScaleScalesEveryEntrysDt) {
    std::vector<float> dts;
    scheduler.scheduleUpdate([&](float dt) { dts.push_back(dt); });
    scheduler.setTimeScale(2.0f);
    step(0.25f);
    scheduler.setTimeScale(-1.0f);  // refused
    EXPECT_EQ(scheduler.timeScale(), 2.0f);
    scheduler.setTimeScale(0.0f);
    step(0.25f);
    EXPECT_THAT(dts, ElementsAre(0.5f, 0.0f));
}

TEST_F(SchedulerTest, ThrowingCallbackDoesNotStopTheFrame) {
    scheduler.scheduleUpdate([](float) { throw std::runtime_error("boom"); });
    scheduler.scheduleUpdate(record("after"));
    // An exception leaving update() would end the test here, so it has to be caught inside for the
    // second entry to run.
    step();
    EXPECT_THAT(log, ElementsAre("1:after"));
}

// A callback's captured state may call back into the scheduler when it is destroyed.
TEST_F(SchedulerTest, CapturedStateMayUseTheSchedulerWhenDestroyed) {
    // Calls back into the scheduler from its destructor. It is held through a shared_ptr so that
    // copying the closure does not create a second object whose end would cancel the entry early.
    struct Canceller {
        Canceller(Scheduler* s, Scheduler::Handle h) : scheduler(s), other(h) {}
        ~Canceller() { scheduler->unschedule(other); }
        Scheduler* scheduler;
        Scheduler::Handle other;
    };
    auto other = scheduler.scheduleUpdate(record("other"));
    auto canceller = std::make_shared<Canceller>(&scheduler, other);
    scheduler.scheduleOnce([c = std::move(canceller)](float) {}, 0.0f);
    step();
    // In frame 1 other runs, then the one-shot fires and is dropped with its state, which cancels
    // other, so this second frame logs nothing.
    step();
    EXPECT_THAT(log, ElementsAre("1:other"));

    // And when the scheduler itself goes away.
    auto owner = std::make_unique<Scheduler>();
    auto h = owner->scheduleUpdate([](float) {});
    auto last = std::make_shared<Canceller>(owner.get(), h);
    owner->scheduleUpdate([c = std::move(last)](float) {});
    // unschedule is called on the Scheduler while it is being destroyed. Nothing is compared
    // afterwards: getting through this line is the test.
    owner.reset();
}

}  // namespace
}  // namespace platform
