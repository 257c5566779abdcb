#include "platform/host/ClientPoster.h"

namespace platform {

ClientPoster::ClientPoster(MainThreadQueue& queue)
    : queue_(queue), state_(std::make_shared<State>()) {}

ClientPoster::~ClientPoster() = default;

void ClientPoster::invalidate() { state_->generation.fetch_add(1); }

}  // namespace platform
