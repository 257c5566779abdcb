/*
 * Draws whole numbers from one engine kept in the current runtime's slot.
 */
#include "app/utils/Random.h"

#include "app/Runtime.h"

namespace qorble::random {

namespace {
struct RandomState {
    std::mt19937 engine;
};
}  // namespace

std::mt19937& engine() { return Runtime::current().slot<RandomState>().engine; }

void seed(std::uint32_t value) { engine().seed(value); }

std::int64_t between(std::int64_t low, std::int64_t high) {
    // Equal or reversed bounds draw nothing, so the engine's sequence does not advance.
    if (high <= low) return low;
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine());
}

}  // namespace qorble::random
