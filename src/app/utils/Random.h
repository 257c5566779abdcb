#pragma once

// The client's random generator, one per start of the client's logic. The application object
// seeds it with the current time in seconds; tests seed it with a fixed number.

#include <cstdint>
#include <random>

namespace qorble::random {

std::mt19937& engine();
void seed(std::uint32_t value);
// A whole number in [low, high]; low when high < low.
std::int64_t between(std::int64_t low, std::int64_t high);

}  // namespace qorble::random
