#include "platform/MainThreadQueue.h"

#include <cstdio>
#include <exception>

namespace platform {

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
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
        {
            std::lock_guard lock(mutex_);
            nested.swap(tasks_);
        }
        return runAll(nested);
    }
    // The batch's memory is kept from one drain to the next: a main thread that drains in a
    // tight loop while it waits for a reply allocates nothing.
    {
        std::lock_guard lock(mutex_);
        if (tasks_.empty()) return 0;
        spare_.swap(tasks_);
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
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace platform
