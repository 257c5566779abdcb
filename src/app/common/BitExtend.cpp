/*
 * Keeps the low 32 bits of each operand, so -1 and 1 give 4294967294.
 */
#include "app/common/BitExtend.h"

namespace qorble::bit {

std::uint32_t xor_(std::int64_t a, std::int64_t b) {
    return static_cast<std::uint32_t>(a) ^ static_cast<std::uint32_t>(b);
}

}  // namespace qorble::bit
