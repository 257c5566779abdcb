#pragma once

// JSON text to and from Value. Objects become tables with text keys; arrays become positional
// tables; null becomes nil (so a null field is absent). Nesting deeper than kMaxJsonDepth is
// refused rather than risking the stack.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace platform {

inline constexpr int kMaxJsonDepth = 512;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws JsonError with the position and reason for malformed input.
Value parseJson(std::string_view text);
// Nothing (and the reason in `error` when given) instead of throwing.
std::optional<Value> tryParseJson(std::string_view text, std::string* error = nullptr);

// A non-empty table whose entries are all positional becomes an array; any other table, the
// empty one included, an object with its keys as text. Integers print without a
// fraction. Throws JsonError for objects, functions, NaN, infinities, cycles, and a table
// whose number key and text key would both print as the same name.
std::string toJson(const Value& value, bool pretty = false);

}  // namespace platform
