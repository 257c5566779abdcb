#pragma once

// JSON text to and from Value. Objects become tables with text keys; arrays become positional
// tables; null becomes nil (so a null field is absent). Nesting deeper than kMaxJsonDepth is
// refused rather than risking the stack.

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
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

// What a parse may take. The cost of the values read is an estimate of the memory they take,
// in bytes: a table or an object's member costs several times a number, a long text its bytes.
struct JsonLimits {
    std::size_t maxCost = std::numeric_limits<std::size_t>::max();
    // Looked at every few thousand values; once set, the parse stops.
    const std::atomic<bool>* cancel = nullptr;
};

// Throws JsonError with the position and reason for malformed input, and when a limit is met.
Value parseJson(std::string_view text, const JsonLimits& limits = {});
// Nothing (and the reason in `error` when given) instead of throwing; running out of memory
// is such a failure too.
std::optional<Value> tryParseJson(std::string_view text, std::string* error = nullptr,
                                  const JsonLimits& limits = {});

// Reads the members of a top-level object named in `names` into `values` (one per name; nil
// when absent) without keeping the object, with the checks, limits and reasons of
// tryParseJson. NotAnObject when the text is JSON of another kind; the values are unspecified
// unless Read.
enum class JsonFields { Read, NotAnObject, Failed };
JsonFields tryParseJsonFields(std::string_view text, std::initializer_list<std::string_view> names,
                              Value* values, std::string* error = nullptr,
                              const JsonLimits& limits = {});

// The general parser alone, to which the others leave whatever their fast reading is not sure
// of (malformed text, comments, a limit met): the reference they are held to. Slower.
Value parseJsonReference(std::string_view text, const JsonLimits& limits = {});

// A non-empty table whose entries are all positional becomes an array; any other table, the
// empty one included, an object with its keys as text. Integers print without a
// fraction. Throws JsonError for objects, functions, NaN, infinities, cycles, and a table
// whose number key and text key would both print as the same name.
std::string toJson(const Value& value, bool pretty = false);

}  // namespace platform
