#include "platform/host/ClientPoster.h"

namespace platform {

ClientPoster::ClientPoster(MainThreadQueue& queue)
    : queue_(queue), state_(std::make_shared<State>()) {}

ClientPoster::~ClientPoster() = default;

void ClientPoster::post(std::function<void()> task) const {
    std::weak_ptr<State> weak = state_;
    const std::uint64_t generation = state_->generation.load();
    queue_.post([weak, generation, task = std::move(task)] {
        auto state = weak.lock();
        if (state && state->generation.load() == generation) task();
    });
}

void ClientPoster::invalidate() { state_->generation.fetch_add(1); }

}  // namespace platform
