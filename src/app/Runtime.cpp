#include "app/Runtime.h"

#include <atomic>

namespace qorble {

namespace {
std::unique_ptr<Runtime>& live() {
    static std::unique_ptr<Runtime> runtime;
    return runtime;
}
}  // namespace

Runtime::~Runtime() {
    // Later slots may refer to earlier ones: release them newest first.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        fast_[it->second] = nullptr;
        slots_.erase(it->first);
    }
}

std::size_t Runtime::nextSlotIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Runtime::notStarted() { throw std::logic_error("the client's runtime has not been started"); }

Runtime& Runtime::restart() {
    shutdown();
    live() = std::make_unique<Runtime>();
    current_ = live().get();
    return *current_;
}

void Runtime::shutdown() {
    current_ = nullptr;
    live().reset();
}

void Runtime::leaveToTheSystem() {
#if QORBLE_CHECKED_BUILD
    shutdown();
#else
    // Still reachable, so that a leak report does not name it.
    static auto* const kept = new std::vector<std::unique_ptr<Runtime>>();
    current_ = nullptr;
    kept->push_back(std::move(live()));
#endif
}

}  // namespace qorble
