#pragma once

// Tasks that other threads (network, HTTP) hand to the main thread; each frame drains them.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

struct pollfd;

namespace platform {

// A task for the main thread: any callable, moved in and run once or more. Move-only, so that
// what it carries (a message and the hold on it) need not be copyable; a callable of up to
// kInlineSize bytes that moves without throwing sits inside the task itself, a larger one in a
// block of its own.
class MainThreadTask {
  public:
    static constexpr std::size_t kInlineSize = 160;

    MainThreadTask() noexcept = default;
    template <class F, class D = std::decay_t<F>,
              std::enable_if_t<!std::is_same_v<D, MainThreadTask> && std::is_invocable_v<D&>,
                               int> = 0>
    MainThreadTask(F&& f) {  // NOLINT: converts from any callable, as std::function does
        if constexpr (std::is_pointer_v<D>) {
            if (!f) return;  // a null function makes an empty task
        }
        if constexpr (fitsInline<D>()) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
            ops_ = &kInlineOps<D>;
        } else {
            *reinterpret_cast<D**>(storage_) = new D(std::forward<F>(f));
            ops_ = &kHeapOps<D>;
        }
    }
    MainThreadTask(MainThreadTask&& other) noexcept : ops_(other.ops_) {
        if (ops_) ops_->move(other.storage_, storage_);
        other.ops_ = nullptr;
    }
    MainThreadTask& operator=(MainThreadTask&& other) noexcept {
        if (this != &other) {
            reset();
            ops_ = other.ops_;
            if (ops_) ops_->move(other.storage_, storage_);
            other.ops_ = nullptr;
        }
        return *this;
    }
    MainThreadTask(const MainThreadTask&) = delete;
    MainThreadTask& operator=(const MainThreadTask&) = delete;
    ~MainThreadTask() { reset(); }

    // Throws std::bad_function_call when empty, as an empty std::function does.
    void operator()() {
        if (!ops_) throw std::bad_function_call();
        ops_->call(storage_);
    }
    explicit operator bool() const noexcept { return ops_ != nullptr; }

  private:
    struct Ops {
        void (*call)(void* self);
        // Moves the callable at `from` to the raw storage `to` and ends the one at `from`.
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* self) noexcept;
    };

    template <class D>
    static constexpr bool fitsInline() {
        return sizeof(D) <= kInlineSize && alignof(D) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<D>;
    }
    template <class D>
    static constexpr Ops kInlineOps = {
        [](void* self) { (*static_cast<D*>(self))(); },
        [](void* from, void* to) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* self) noexcept { static_cast<D*>(self)->~D(); },
    };
    template <class D>
    static constexpr Ops kHeapOps = {
        [](void* self) { (**static_cast<D**>(self))(); },
        [](void* from, void* to) noexcept { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* self) noexcept { delete *static_cast<D**>(self); },
    };

    void reset() noexcept {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage_[kInlineSize];
    const Ops* ops_ = nullptr;
};

class MainThreadQueue {
  public:
    using Task = MainThreadTask;

    // Work the main thread can do itself while it waits, such as reading a connection whose
    // replies it would otherwise be handed by another thread: each wait asks it for what to
    // sleep on beside the queue, and hands back what woke up. Whatever it posts ends the wait.
    class WaitHelper {
      public:
        virtual ~WaitHelper() = default;
        // Up to kHelperFds descriptors to sleep on (events set); 0 to take no part in this
        // wait, which then sleeps on the queue alone.
        virtual std::size_t beginWait(pollfd* fds) = 0;
        // After the sleep, with the same descriptors and what happened to them.
        virtual void endWait(const pollfd* fds, std::size_t count) = 0;
        // After beginWait: how long the wait may look at the descriptors again and again
        // before it sleeps, when what it waits for comes sooner than a sleep and its wake-up
        // (a reply from a server on the same machine); zero to sleep at once. The queue
        // holds every look to kMaxBusyLook.
        virtual std::chrono::microseconds busyLook() const { return {}; }

      protected:
        // Any thread: ends a sleep of the wait the helper takes part in, as a post would, but
        // with no task (the wait then goes on and asks the helper again). Through the queue's
        // own wake-up, so that a wait sleeps on one descriptor less. Nothing while the helper
        // is set on no queue.
        void interruptWait();
        // Any thread, before it closes a descriptor it handed to a wait: the queue keeps the
        // descriptors it sleeps on from one wait to the next, and must not take a new one of the
        // same number for the old.
        void descriptorsClosing() { generation_.fetch_add(1); }

      private:
        friend class MainThreadQueue;
        std::atomic<MainThreadQueue*> queue_{nullptr};
        std::atomic<std::uint64_t> generation_{0};
    };
    static constexpr std::size_t kHelperFds = 2;
    // The longest a wait looks without sleeping: the clock is read after every look, and a
    // look is one call that does not block.
    static constexpr std::chrono::microseconds kMaxBusyLook{28};

    // Any thread.
    void post(Task task);
    // Main thread: runs, in order, the tasks posted before the call; tasks posted while draining
    // wait for the next drain. A task that throws is reported and the rest still run.
    std::size_t drain();
    std::size_t pending() const;
    // Main thread, with nothing else to do until a task comes (a benchmark or a tool waiting for
    // a reply; a frame loop drains on its own clock): sleeps until a task is posted or the time
    // is up, looking first for at most kMaxBusyLook when the helper asks. True when tasks wait.
    bool waitFor(std::chrono::milliseconds timeout);
    // Main thread; nullptr for none. The helper outlives its setting.
    void setWaitHelper(WaitHelper* helper);
    WaitHelper* waitHelper() const { return helper_; }

    MainThreadQueue() = default;
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  private:
    // Any thread: ends the main thread's sleep in waitFor, if it sleeps.
    void wake();
    // Main thread: sleeps on the pipe and the helper's descriptors (fds, of which `helped` are
    // the helper's) for at most `timeoutMs`, after looking at them for `look` without sleeping,
    // and sets what happened to them.
    void sleepOn(struct pollfd* fds, std::size_t helped, int timeoutMs,
                 std::chrono::microseconds look);
    // Main thread: makes the kept set watch exactly the helper's descriptors; false when it
    // cannot (the wait then polls).
    bool watch(const struct pollfd* fds, std::size_t helped);
    void dropWatchSet();

    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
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
    // An epoll set of the pipe and the helper's descriptors, kept from one wait to the next so
    // that a wait costs one call; rebuilt when the helper closes what it handed out.
    int watchSet_ = -1;
    struct Watched {
        int fd = -1;
        short events = 0;
    };
    Watched watched_[kHelperFds];
    std::uint64_t watchedGeneration_ = 0;
    std::vector<Task> spare_;  // main thread only: the batch being run
    bool draining_ = false;
    WaitHelper* helper_ = nullptr;
};

}  // namespace platform
