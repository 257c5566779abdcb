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

    // Any thread, while the poster lives.
    void post(std::function<void()> task) const;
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
