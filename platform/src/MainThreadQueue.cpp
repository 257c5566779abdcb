#include "platform/MainThreadQueue.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace platform {

MainThreadQueue::~MainThreadQueue() {
    if (helper_) helper_->queue_.store(nullptr);
    dropWatchSet();
    if (wakeRead_ >= 0) ::close(wakeRead_);
    if (wakeWrite_ >= 0) ::close(wakeWrite_);
}

void MainThreadQueue::post(Task task) {
    // All under the lock: once a post has returned, the queue may go.
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // Paired with the waiter's mark and look: either it sees the task or this sees the mark.
    waiting_.store(tasks_.size(), std::memory_order_seq_cst);
    wake();
}

void MainThreadQueue::wake() {
    if (sleeping_.load(std::memory_order_seq_cst) && sleeping_.exchange(false)) {
        const char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(wakeWrite_, &byte, 1);
    }
}

void MainThreadQueue::setWaitHelper(WaitHelper* helper) {
    if (helper_) helper_->queue_.store(nullptr);
    helper_ = helper;
    if (helper_) helper_->queue_.store(this);
    dropWatchSet();
}

void MainThreadQueue::dropWatchSet() {
    if (watchSet_ >= 0) ::close(watchSet_);
    watchSet_ = -1;
    for (auto& watched : watched_) watched = {};
}

bool MainThreadQueue::watch(const pollfd* fds, std::size_t helped) {
    // A descriptor closed since it was added may still be in the set (another process can
    // hold the same file): only a new set is sure to hold none of those.
    const std::uint64_t generation = helper_ ? helper_->generation_.load() : 0;
    if (watchSet_ >= 0 && generation != watchedGeneration_) dropWatchSet();
    if (watchSet_ < 0) {
        watchSet_ = ::epoll_create1(EPOLL_CLOEXEC);
        if (watchSet_ < 0) return false;
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = 0;
        if (::epoll_ctl(watchSet_, EPOLL_CTL_ADD, wakeRead_, &event) != 0) {
            dropWatchSet();
            return false;
        }
        watchedGeneration_ = generation;
    }
    for (std::size_t slot = 0; slot < kHelperFds; ++slot) {
        const Watched want = slot < helped ? Watched{fds[slot].fd, fds[slot].events} : Watched{};
        Watched& have = watched_[slot];
        if (want.fd == have.fd && want.events == have.events) continue;
        epoll_event event{};
        event.events = static_cast<std::uint32_t>(want.events);
        event.data.u64 = slot + 1;
        int done;
        if (want.fd >= 0 && want.fd == have.fd) {
            done = ::epoll_ctl(watchSet_, EPOLL_CTL_MOD, want.fd, &event);
        } else {
            if (have.fd >= 0) ::epoll_ctl(watchSet_, EPOLL_CTL_DEL, have.fd, nullptr);
            done = want.fd >= 0 ? ::epoll_ctl(watchSet_, EPOLL_CTL_ADD, want.fd, &event) : 0;
        }
        if (done != 0) {
            dropWatchSet();
            return false;
        }
        have = want;
    }
    return true;
}

void MainThreadQueue::sleepOn(pollfd* fds, std::size_t helped, int timeoutMs,
                              std::chrono::microseconds look) {
    using Clock = std::chrono::steady_clock;
    for (std::size_t i = 0; i <= helped; ++i) fds[i].revents = 0;
    const bool looks = timeoutMs > 0 && look.count() > 0;
    const auto lookUntil = looks ? Clock::now() + std::min(look, kMaxBusyLook) : Clock::now();
    // `wait(0)` until something is ready or the look is over, then `wait(timeoutMs)` when
    // nothing was. The pipe is waited on too: a post ends the look as it ends the sleep.
    const auto lookThenSleep = [&](auto wait) {
        int ready = 0;
        if (looks) {
            do ready = wait(0);
            while (ready == 0 && Clock::now() < lookUntil);
        }
        return ready == 0 ? wait(timeoutMs) : ready;
    };
    if (!watch(fds + 1, helped)) {
        lookThenSleep([&](int ms) { return ::poll(fds, 1 + helped, ms); });
        return;
    }
    epoll_event events[1 + kHelperFds];
    const int ready = lookThenSleep(
        [&](int ms) { return ::epoll_wait(watchSet_, events, 1 + kHelperFds, ms); });
    for (int i = 0; i < ready; ++i) {
        const std::uint64_t slot = events[i].data.u64;
        if (slot <= helped) fds[slot].revents = static_cast<short>(events[i].events);
    }
}

void MainThreadQueue::WaitHelper::interruptWait() {
    // The queue outlives the helper's setting; the mark and its look pair with the waiter's
    // mark and its look at what the helper would be interrupted for.
    if (MainThreadQueue* queue = queue_.load()) queue->wake();
}

bool MainThreadQueue::waitFor(std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    if (waiting_.load(std::memory_order_acquire) > 0) return true;
    if (wakeRead_ < 0) {
        int fds[2];
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
        wakeRead_ = fds[0];
        wakeWrite_ = fds[1];
    }
    const auto deadline = Clock::now() + timeout;
    // The first sleep takes the whole time-out, without another look at the clock.
    auto left = timeout;
    for (;;) {
        pollfd fds[1 + kHelperFds];
        fds[0] = {wakeRead_, POLLIN, 0};
        std::size_t helped = 0;
        sleeping_.store(true, std::memory_order_seq_cst);
        if (waiting_.load(std::memory_order_seq_cst) == 0) {
            if (helper_) helped = helper_->beginWait(fds + 1);
            sleepOn(fds, helped, static_cast<int>(std::max<long long>(0, left.count())),
                    helped > 0 ? helper_->busyLook() : std::chrono::microseconds{});
        }
        // Cleared before the helper's work, so that what it posts writes no wake-up byte.
        sleeping_.store(false, std::memory_order_relaxed);
        if (helped > 0) helper_->endWait(fds + 1, helped);
        // A byte of a post that raced the time-out would wake the next wait for nothing.
        if (helped == 0 || (fds[0].revents & POLLIN)) {
            char bytes[64];
            while (::read(wakeRead_, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes)) {
            }
        }
        const bool tasks = waiting_.load(std::memory_order_acquire) > 0;
        // What the helper read may not have made a whole message yet, and an interruption or a
        // stale wake-up byte brings none: sleep on while time is left.
        if (tasks) return true;
        const auto now = Clock::now();
        if (now >= deadline) return false;
        left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
    }
}

namespace {

std::size_t runAll(std::vector<MainThreadTask>& batch) {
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
        std::vector<Task> nested;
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
