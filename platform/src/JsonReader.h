#pragma once

// A hand-written reader of well-formed JSON straight into Values, for the common case of the
// parser in Json.cpp: it builds the same tables with the same table operations, spends the same
// cost and counts values for the cancel check the same way. Whatever it is not sure of
// (malformed text, comments, a byte order mark, a number out of range, a limit met) it leaves
// to the general parser, which then gives the answer and the error text.

#include <cstddef>
#include <string_view>

#include "platform/Json.h"
#include "platform/Value.h"

namespace platform::detail {

// The cost model of a parse (see JsonLimits): near what the values take on a 64-bit build, a
// value's slot, a table's object, an object member's key and node, and the bytes of a text
// that does not fit in place.
inline constexpr std::size_t kJsonValueCost = 24;
inline constexpr std::size_t kJsonTableCost = 104;
inline constexpr std::size_t kJsonMemberCost = 88;
inline constexpr std::size_t kJsonInPlaceText = 15;
inline constexpr std::size_t kJsonCancelCheckInterval = 4096;

inline std::size_t jsonTextCost(std::size_t length) {
    return length > kJsonInPlaceText ? length : 0;
}

enum class JsonRead { Done, Unsure, Cancelled, OutOfMemory };

// The whole text as one value.
JsonRead readJson(std::string_view text, const JsonLimits& limits, Value& out);

// The members of a top-level object named in `names` into `values` (nil when absent; the
// others are read and dropped, as the general parser would build and drop them). Unsure too
// when the top level is not an object.
JsonRead readJsonFields(std::string_view text, const JsonLimits& limits,
                        const std::string_view* names, Value* values, std::size_t count);

}  // namespace platform::detail
