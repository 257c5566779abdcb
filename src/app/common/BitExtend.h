#pragma once

// Bit operations of the script runtime, on unsigned 32-bit values.

#include <cstdint>

namespace qorble::bit {

// Exclusive or of two integers as unsigned 32-bit values (negative values in two's
// complement); the result lies in 0 .. 2^32 - 1. Named with a trailing underscore because
// `xor` is a C++ keyword.
std::uint32_t xor_(std::int64_t a, std::int64_t b);

}  // namespace qorble::bit
