#pragma once

// A seedable random source (xoshiro256**, seeded through splitmix64): the same seed gives the
// same sequence on every machine, so battle presentation and tests can be replayed.

#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { this->seed(seed); }

    // The process's source; the application seeds it at start.
    static Random& shared();

    void seed(std::uint64_t seed);
    std::uint64_t nextBits();
    // Uniform in [low, high], both included; the bounds are swapped when low > high.
    std::int64_t nextInt(std::int64_t low, std::int64_t high);
    // Uniform in [0, 1).
    double nextReal();

private:
    std::uint64_t state_[4] = {};
};

}  // namespace platform
