#pragma once

// Where the engine's own diagnostic lines go (a damaged settings file, a failed callback, ...).
// Standard error by default; the client's logging or a test may install a sink. Any thread.

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Writes one line (without its line break) to the newest installed sink.
    static void error(std::string_view line);
    // From inside a sink: hands the line on to the sink installed before it (standard error
    // when there is none).
    static void passOn(std::string_view line);

    // Installs a sink for its own lifetime. Sinks stack; each one leaves exactly when its owner
    // ends, in any order, so no line ever reaches a sink whose owner is gone.
    class ScopedSink {
    public:
        explicit ScopedSink(Sink sink);
        ~ScopedSink();
        ScopedSink(const ScopedSink&) = delete;
        ScopedSink& operator=(const ScopedSink&) = delete;

    private:
        std::uint64_t id_;
    };
};

}  // namespace platform
