#include "platform/MainThreadQueue.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <memory>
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

// Tasks are moved, never copied: what one carries (here a move-only pointer, beside padding
// that keeps it inside the entry or puts it in a block of its own) is run by the drain and let
// go once, when the batch ends, or when the queue goes with the task unrun.
TEST(MainThreadQueue, TasksCarryMoveOnlyStateAndLetItGoOnce) {
    struct Counted {
        int* gone;
        ~Counted() { ++*gone; }
    };
    int gone = 0;
    std::string ran;
    const auto carrying = [&](auto padding, char mark) {
        return [&ran, mark, padding, held = std::unique_ptr<Counted>(new Counted{&gone})] {
            ran += mark;
            ran += held ? "" : "!";
            (void)padding;
        };
    };
    {
        MainThreadQueue queue;
        for (int round = 0; round < 3; ++round) {
            queue.post(carrying(std::array<char, 8>{}, 's'));
            queue.post(carrying(std::array<char, 4 * MainThreadTask::kInlineSize>{}, 'L'));
            EXPECT_EQ(queue.drain(), 2u);
        }
        EXPECT_EQ(ran, "sLsLsL");
        EXPECT_EQ(gone, 6);
        queue.post(carrying(std::array<char, 8>{}, 's'));
        queue.post(carrying(std::array<char, 4 * MainThreadTask::kInlineSize>{}, 'L'));
        queue.post(std::function<void()>());  // empty: reported when run, as before
        queue.post(static_cast<void (*)()>(nullptr));
    }
    EXPECT_EQ(ran, "sLsLsL");
    EXPECT_EQ(gone, 8);

    MainThreadQueue queue;
    queue.post(std::function<void()>());
    queue.post(static_cast<void (*)()>(nullptr));
    queue.post([&] { ran += 'e'; });
    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(ran, "sLsLsLe");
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

// Hands one pipe's reading end to each wait it takes part in, and posts a task for whatever
// it reads there.
class PipeHelper : public MainThreadQueue::WaitHelper {
  public:
    explicit PipeHelper(MainThreadQueue& queue) : queue_(queue) { open(); }
    ~PipeHelper() override { shut(); }

    // A new pipe in place of the old one, under the old one's numbers.
    void reopen() {
        descriptorsClosing();
        int fresh[2];
        ASSERT_EQ(::pipe2(fresh, O_NONBLOCK | O_CLOEXEC), 0);
        for (int end : {0, 1}) {
            ASSERT_EQ(::dup2(fresh[end], fds_[end]), fds_[end]);
            ::close(fresh[end]);
        }
    }
    void write(char byte) const { ASSERT_EQ(::write(fds_[1], &byte, 1), 1); }

    std::size_t beginWait(pollfd* fds) override {
        ++waits;
        if (!takePart) return 0;
        fds[0] = {fds_[0], POLLIN, 0};
        return 1;
    }
    void endWait(const pollfd* fds, std::size_t) override {
        char byte;
        if ((fds[0].revents & POLLIN) && ::read(fds_[0], &byte, 1) == 1)
            queue_.post([this, byte] { got += byte; });
    }
    std::chrono::microseconds busyLook() const override { return look; }

    std::chrono::microseconds look{};
    bool takePart = true;
    int waits = 0;
    std::string got;

  private:
    void open() { ASSERT_EQ(::pipe2(fds_, O_NONBLOCK | O_CLOEXEC), 0); }
    void shut() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    MainThreadQueue& queue_;
    int fds_[2] = {-1, -1};
};

// The wait keeps the helper's descriptors from one wait to the next: a descriptor closed and
// reopened under the same number must still wake it, and one the helper no longer hands out
// must not, however ready it is.
TEST(MainThreadQueue, AWaitSleepsOnWhatTheHelperHandsItThisTime) {
    using namespace std::chrono;
    MainThreadQueue queue;
    PipeHelper helper(queue);
    queue.setWaitHelper(&helper);
    auto waitFor = [&](char byte) {
        std::thread writer([&] {
            std::this_thread::sleep_for(milliseconds(5));
            helper.write(byte);
        });
        const auto start = steady_clock::now();
        const bool woke = queue.waitFor(seconds(10));
        writer.join();
        queue.drain();
        return woke && steady_clock::now() - start < seconds(5);
    };
    ASSERT_TRUE(waitFor('a'));
    helper.reopen();
    EXPECT_TRUE(waitFor('b')) << "a wait slept on the closed descriptor";
    EXPECT_EQ(helper.got, "ab");

    helper.takePart = false;
    helper.write('c');
    helper.waits = 0;
    EXPECT_FALSE(queue.waitFor(milliseconds(30)));
    EXPECT_LE(helper.waits, 2) << "a wait woke again and again for a descriptor it was not given";
    helper.takePart = true;
    EXPECT_TRUE(queue.waitFor(seconds(10)));
    queue.drain();
    EXPECT_EQ(helper.got, "abc");
    queue.setWaitHelper(nullptr);
}

double threadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A helper may have the wait look before it sleeps, for no longer than the queue allows: what
// is there during the look reaches the helper as what comes during the sleep does, and a long
// wait for what does not come is spent asleep, whatever look the helper asked for.
TEST(MainThreadQueue, AWaitLooksNoLongerThanItsBoundBeforeItSleeps) {
    using namespace std::chrono;
    MainThreadQueue queue;
    PipeHelper helper(queue);
    helper.look = seconds(5);
    queue.setWaitHelper(&helper);
    helper.write('a');
    EXPECT_TRUE(queue.waitFor(seconds(10)));
    queue.drain();
    EXPECT_EQ(helper.got, "a");

    const auto began = steady_clock::now();
    const double cpuBegan = threadCpuSeconds();
    EXPECT_FALSE(queue.waitFor(milliseconds(200)));
    EXPECT_LT(threadCpuSeconds() - cpuBegan, 0.05) << "the wait looked instead of sleeping";
    EXPECT_LT(steady_clock::now() - began, seconds(3)) << "the look outlasted the wait";
    queue.setWaitHelper(nullptr);
}

}  // namespace
}  // namespace platform
