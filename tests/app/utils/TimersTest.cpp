#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/utils/Print.h"
#include "app/utils/Timers.h"
#include "platform/Director.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;

class TimersTest : public testing::Test {
  protected:
    void SetUp() override {
        setTimerScheduler(schedulerPtr);
        setPrintSink([this](std::string_view line) { printed.emplace_back(line); });
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) scheduler.update(dt);
    }

    std::shared_ptr<platform::Scheduler> schedulerPtr = std::make_shared<platform::Scheduler>();
    platform::Scheduler& scheduler = *schedulerPtr;  // outlives the runtime below
    std::vector<std::string> printed;
    ScopedRuntime runtime;
};

TEST_F(TimersTest, DelayCallOnceWithZeroCallsOnTheNextFrameOnly) {
    int calls = 0;
    auto timer = delayCallOnce(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->isActive());
    timer->Stop();  // after it fired: nothing happens
    EXPECT_EQ(scheduler.size(), 0u);
}

TEST_F(TimersTest, DelayCallOnceStopBeforeFiringCancelsAndStopInsideIsHarmless) {
    int calls = 0;
    auto cancelled = delayCallOnce(0.5f, [&] { calls += 100; });
    cancelled->Stop();
    cancelled->Stop();
    TimerPtr self;
    self = delayCallOnce(0, [&] {
        ++calls;
        self->Stop();
    });
    frames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimersTest, DelayCallOnceWaitsForTheFirstFrameAfterTheInterval) {
    int calls = 0;
    delayCallOnce(0.5f,
                  [&](const Args& args) {
                      calls += static_cast<int>(args.at(0).asNumber());
                      return Value();
                  },
                  {7});
    frames(1, 0.25f);
    EXPECT_EQ(calls, 0);
    frames(1, 0.25f);
    EXPECT_EQ(calls, 7);
    frames(4, 0.25f);
    EXPECT_EQ(calls, 7);
}

TEST_F(TimersTest, DelayCallLoopRepeatsWithTheBoundValuesUntilStopped) {
    std::vector<std::string> seen;
    auto timer = delayCallLoop(0.5f,
                               [&](const Args& args) {
                                   seen.push_back(args.at(0).asText() + args.at(1).toText());
                                   return Value();
                               },
                               {"a", Value()});
    frames(4, 0.25f);
    EXPECT_EQ(seen, (std::vector<std::string>{"anil", "anil"}));
    EXPECT_TRUE(timer->isActive());
    timer->Stop();
    timer->Stop();
    frames(4, 0.25f);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(TimersTest, ScheduleUpdateGlobalPassesTheFrameTimeUntilUnscheduled) {
    std::vector<float> dts;
    auto id = scheduleUpdateGlobal([&](float dt) { dts.push_back(dt); });
    EXPECT_NE(id, 0u);
    frames(2, 0.1f);
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_FLOAT_EQ(dts[0], 0.1f);
    unscheduleGlobal(id);
    unscheduleGlobal(id);
    frames(2, 0.1f);
    EXPECT_EQ(dts.size(), 2u);
}

TEST_F(TimersTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    int later = 0;
    delayCallOnce(0, [] { throw std::runtime_error("boom"); });
    auto loop = delayCallLoop(0, [&] { ++later; });
    frames(1);
    EXPECT_EQ(later, 1);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(printed[0].find("boom"), std::string::npos);
}

TEST_F(TimersTest, ARestartRemovesTheOldRuntimesEntries) {
    int calls = 0;
    delayCallLoop(0, [&] { ++calls; });
    scheduleUpdateGlobal([&](float) { ++calls; });
    Runtime::restart();
    frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scheduler.size(), 0u);
}

TEST_F(TimersTest, AGoneSchedulerLeavesInactiveHandles) {
    auto timer = delayCallLoop(0, [] {});
    auto id = scheduleUpdateGlobal([](float) {});
    EXPECT_TRUE(timer->isActive());
    schedulerPtr.reset();  // the engine's scheduler goes before the runtime
    EXPECT_FALSE(timer->isActive());
    timer->Stop();
    unscheduleGlobal(id);
    EXPECT_FALSE(delayCallOnce(0, [] {})->isActive());
}

TEST(TimersOnTheDirector, RunWithTheEnginesFrames) {
    platform::Director::resetForTests();
    ScopedRuntime runtime;
    int calls = 0;
    delayCallOnce(0.5f, [&] { ++calls; });
    auto id = scheduleUpdateGlobal([&](float) { calls += 10; });
    platform::Director::getInstance().stepSeconds(0.5);
    EXPECT_EQ(calls, 1 + 30 * 10);
    unscheduleGlobal(id);
    platform::Director::getInstance().stepFrames(3);
    EXPECT_EQ(calls, 301);
    // A reset director brings a new scheduler; the timers follow it.
    platform::Director::resetForTests();
    delayCallOnce(0, [&] { ++calls; });
    platform::Director::getInstance().stepFrames(1);
    EXPECT_EQ(calls, 302);
}

}  // namespace
}  // namespace qorble
