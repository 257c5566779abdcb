#include "platform/MainThreadQueue.h"

#include <cstdio>
#include <exception>

namespace platform {

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    waiting_.store(tasks_.size(), std::memory_order_release);
}

namespace {

std::size_t runAll(std::deque<std::function<void()>>& batch) {
    for (auto& task : batch) {
        try {
            task();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "main-thread task failed: %s\n", e.what());
        }
    }
    return batch.size();
}

}  // namespace

std::size_t MainThreadQueue::drain() {
    if (draining_) {  // a task that drains again (a nested loop) runs a batch of its own
        std::deque<std::function<void()>> nested;
        if (waiting_.load(std::memory_order_acquire) == 0) return 0;
        {
            std::lock_guard lock(mutex_);
            nested.swap(tasks_);
            waiting_.store(0, std::memory_order_relaxed);
        }
        return runAll(nested);
    }
    // The batch's memory is kept from one drain to the next: a main thread that drains in a
    // tight loop while it waits for a reply allocates nothing.
    if (waiting_.load(std::memory_order_acquire) == 0) return 0;
    {
        std::lock_guard lock(mutex_);
        spare_.swap(tasks_);
        waiting_.store(0, std::memory_order_relaxed);
    }
    struct Done {
        MainThreadQueue& queue;
        ~Done() {
            queue.spare_.clear();
            queue.draining_ = false;
        }
    } done{*this};
    draining_ = true;
    return runAll(spare_);
}

std::size_t MainThreadQueue::pending() const {
    return waiting_.load(std::memory_order_acquire);
}

}  // namespace platform
