#pragma once

// Hands work from any thread to the client on the main thread, through the frame's queue.
// Work posted before invalidate() (a restart of the client's logic) or before the poster is
// destroyed is dropped when the queue reaches it, so an old client never hears of it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/MainThreadQueue.h"

namespace platform {

class ClientPoster {
  public:
    explicit ClientPoster(MainThreadQueue& queue);
    ~ClientPoster();
    ClientPoster(const ClientPoster&) = delete;
    ClientPoster& operator=(const ClientPoster&) = delete;

    // Any thread, while the poster lives. The task travels inside the queue's own entry (one
    // allocation for both), and is dropped unread once the poster was invalidated or is gone.
    template <class Task>
    void post(Task&& task) const {
        std::weak_ptr<State> weak = state_;
        const std::uint64_t generation = state_->generation.load();
        queue_.post([weak = std::move(weak), generation,
                     task = std::forward<Task>(task)]() mutable {
            auto state = weak.lock();
            if (state && state->generation.load() == generation) task();
        });
    }
    // Main thread.
    void invalidate();
    MainThreadQueue& queue() const { return queue_; }

  private:
    struct State {
        std::atomic<std::uint64_t> generation{0};
    };
    MainThreadQueue& queue_;
    std::shared_ptr<State> state_;
};

}  // namespace platform
