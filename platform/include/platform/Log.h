#pragma once

// Where the engine's own diagnostic lines go (a damaged settings file, a failed callback, ...).
// Standard error by default; the client's logging or a test may install a sink. Any thread.

#include <functional>
#include <string_view>

namespace platform {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Writes one line (without its line break) to the current sink.
    static void error(std::string_view line);
    // An empty sink restores standard error. Returns the previous sink.
    static Sink setSink(Sink sink);
};

}  // namespace platform
