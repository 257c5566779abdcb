#pragma once

#include <array>
#include <cstddef>

namespace platform::detail {

// Bytes a JSON string holds as they are, read or written: printable ASCII but the quote and the
// backslash.
inline constexpr std::array<bool, 256> kJsonPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

}  // namespace platform::detail
