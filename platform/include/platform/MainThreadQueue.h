#pragma once

// Tasks that other threads (network, HTTP) hand to the main thread; each frame drains them.

#include <atomic>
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

  private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
    // Tasks waiting, written under the lock: a drain that finds none leaves the lock alone,
    // so a main thread that drains in a tight loop never makes a posting thread wait for it.
    std::atomic<std::size_t> waiting_{0};
    std::deque<std::function<void()>> spare_;  // main thread only: the batch being run
    bool draining_ = false;
};

}  // namespace platform
