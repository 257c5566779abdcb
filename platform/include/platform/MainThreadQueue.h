#pragma once

// Tasks that other threads (network, HTTP) hand to the main thread; each frame drains them.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

class MainThreadQueue {
  public:
    // Any thread.
    void post(std::function<void()> task);
    // Main thread: runs, in order, the tasks posted before the call; tasks posted while draining
    // wait for the next drain. A task that throws is reported and the rest still run.
    std::size_t drain();
    std::size_t pending() const;
    // Main thread, with nothing else to do until a task comes (a benchmark or a tool waiting for
    // a reply; a frame loop drains on its own clock): sleeps until a task is posted or the time
    // is up, without spinning. True when tasks wait.
    bool waitFor(std::chrono::milliseconds timeout);

    MainThreadQueue() = default;
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
    // Tasks waiting, written under the lock: a drain that finds none leaves the lock alone,
    // so a main thread that drains in a tight loop never makes a posting thread wait for it.
    std::atomic<std::size_t> waiting_{0};
    // The main thread sleeps in a read of this pipe, made by its first wait; a post writes to
    // it only while `sleeping_` is set. A pipe rather than a futex: a write to it wakes the
    // reader as a hand-off, so the reader tends to run on the poster's processor as the poster
    // goes to sleep, instead of an idle one woken for it.
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::atomic<bool> sleeping_{false};
    std::deque<std::function<void()>> spare_;  // main thread only: the batch being run
    bool draining_ = false;
};

}  // namespace platform
