/*
 * Produces pseudo-random numbers from four 64-bit words of state. seed fills the words, nextBits
 * advances them, and the integer and real draws are both made from its output, so the same seed
 * and the same calls give the same sequence.
 */
#include "platform/Random.h"

#include <limits>
#include <utility>

namespace platform {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random& Random::shared() {
    static Random instance;
    return instance;
}

void Random::seed(std::uint64_t seed) {
    // splitmix64 advances its argument, so the words differ from one another even for seed 0. They
    // must not all be zero, or nextBits would return 0 for ever.
    for (auto& word : state_) word = splitmix64(seed);
}

std::uint64_t Random::nextBits() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::int64_t Random::nextInt(std::int64_t low, std::int64_t high) {
    if (low > high) std::swap(low, high);
    // Unsigned subtraction cannot overflow, even from the lowest to the highest value; -5 to 5
    // gives 10.
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    // For the full range span + 1 would wrap to 0 and the modulo below would divide by zero.
    if (span == std::numeric_limits<std::uint64_t>::max()) {
        return static_cast<std::int64_t>(nextBits());
    }
    // For 1 to 6, bound is 6 and threshold is 2^64 mod 6 = 4: draws 0 to 3 are repeated, and the
    // rest split evenly over six results.
    const std::uint64_t bound = span + 1;
    // Rejects the few values that would make the lower results more likely.
    const std::uint64_t threshold = (0 - bound) % bound;
    std::uint64_t r = nextBits();
    while (r < threshold) r = nextBits();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + r % bound);
}

// The top 53 bits are what a double holds exactly, so the result is at least 0 and below 1.
double Random::nextReal() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

}  // namespace platform
