#include "platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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

}  // namespace
}  // namespace platform
