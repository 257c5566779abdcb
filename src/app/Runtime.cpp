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

Runtime& Runtime::current() {
    if (!live()) throw std::logic_error("the client's runtime has not been started");
    return *live();
}

bool Runtime::hasCurrent() { return live() != nullptr; }

Runtime& Runtime::restart() {
    live().reset();
    live() = std::make_unique<Runtime>();
    return *live();
}

void Runtime::shutdown() { live().reset(); }

}  // namespace qorble
