#include "platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace platform {
namespace {

// The queue keeps its batch's memory between drains; none of that may show: what ran once
// never runs again, tasks posted while draining wait for the next drain, and a task that
// drains again runs what was posted before its call.
TEST(MainThreadQueue, DrainsRunEachTaskOnceInOrderNestedOrNot) {
    MainThreadQueue queue;
    std::string ran;
    queue.post([&] {
        ran += 'a';
        queue.post([&] { ran += 'x'; });
        EXPECT_EQ(queue.drain(), 1u) << "a nested drain runs what was posted before it";
        queue.post([&] { ran += 'y'; });
    });
    queue.post([&] { throw std::runtime_error("reported, and the rest still run"); });
    queue.post([&] { ran += 'b'; });
    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(ran, "axb");
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran, "axby");
    EXPECT_EQ(queue.drain(), 0u);

    // A task that throws something else leaves the drain; the tasks after it are dropped, and
    // the queue goes on as before.
    queue.post([] { throw 7; });
    queue.post([&] { ran += 'z'; });
    EXPECT_THROW(queue.drain(), int);
    queue.post([&] { ran += 'c'; });
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran, "axbyc");
    EXPECT_EQ(queue.pending(), 0u);
}

// A waiting main thread sleeps until another thread posts, however the two race, and comes
// back at its time-out when nothing is posted.
TEST(MainThreadQueue, AWaitEndsWithAPostOrItsTimeOut) {
    using namespace std::chrono;
    MainThreadQueue queue;
    const auto before = steady_clock::now();
    EXPECT_FALSE(queue.waitFor(milliseconds(30)));
    EXPECT_GE(steady_clock::now() - before, milliseconds(30));

    int ran = 0;
    for (int round = 0; round < 200; ++round) {
        std::thread poster([&queue, &ran, round] {
            if (round % 2) std::this_thread::sleep_for(microseconds(round * 10));
            queue.post([&ran] { ++ran; });
        });
        const auto start = steady_clock::now();
        // A wait may end early for nothing (a wake-up of a post it had already seen).
        while (queue.pending() == 0 && steady_clock::now() - start < seconds(10))
            queue.waitFor(seconds(10));
        EXPECT_LT(steady_clock::now() - start, seconds(5)) << "round " << round;
        poster.join();
        EXPECT_EQ(queue.drain(), 1u);
    }
    EXPECT_EQ(ran, 200);
    queue.post([] {});
    EXPECT_TRUE(queue.waitFor(seconds(10))) << "a task already waiting ends the wait at once";
}

}  // namespace
}  // namespace platform
