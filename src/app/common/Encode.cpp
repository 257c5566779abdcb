/*
 * Builds the cipher state from the key and runs it over the text in a single call. The state is
 * local, so each call starts at the beginning of the key stream.
 */
#include "app/common/Encode.h"

#include <array>
#include <cstdint>
#include <utility>

#include "app/common/BitExtend.h"

namespace qorble::Encode {

std::string encode(std::string_view text, std::string_view key) {
    // An empty key must leave here, because the schedule below takes a remainder by the key's
    // length.
    if (key.empty()) return std::string(text);
    std::array<std::uint8_t, 256> state;
    for (int i = 0; i < 256; ++i) state[i] = static_cast<std::uint8_t>(i);
    for (std::size_t i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + static_cast<std::uint8_t>(key[i % key.size()])) & 0xff;
        std::swap(state[i], state[j]);
    }
    std::string out(text.size(), '\0');
    for (std::size_t n = 0, i = 0, j = 0; n < text.size(); ++n) {
        i = (i + 1) & 0xff;
        j = (j + state[i]) & 0xff;
        std::swap(state[i], state[j]);
        const std::uint8_t stream = state[(state[i] + state[j]) & 0xff];
        out[n] = static_cast<char>(bit::xor_(static_cast<std::uint8_t>(text[n]), stream));
    }
    return out;
}

}  // namespace qorble::Encode
