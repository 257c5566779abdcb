#pragma once

// Stands in for the client's entry points in host tests: records every call the host makes,
// in order, and can run a reaction inside a call (as the client would).

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/host/HostEntryPoints.h"

namespace platform::testing {

class RecordingClient {
  public:
    struct Call {
        enum class Kind { UIMsg, Data, ReLogin, Restart, JavaCall, ObjectCCall };
        Kind kind;
        int code = 0;                    // UIMsg code, ObjectCCall id
        std::string text;                // UIMsg text, JavaCall text, ObjectCCall payload
        platform::NetEnvelope envelope;  // Data: g_netdata as OnData saw it
    };

    // Entry points that record into this client; `react` runs after each record.
    platform::HostEntryPoints entryPoints();

    std::vector<Call> calls;
    std::function<void(const Call& call)> react;

    std::vector<int> codes() const;
    std::vector<Call> messages() const;
    std::size_t count(Call::Kind kind) const;

    // Drains the queue until `done` holds or the deadline passes; false on the deadline. The
    // deadlines only bound a hung test: a sanitized build on a loaded machine needs seconds.
    static constexpr std::chrono::milliseconds kDeadline = std::chrono::seconds(30);
    static bool pumpUntil(platform::MainThreadQueue& queue, const std::function<bool()>& done,
                          std::chrono::milliseconds deadline = kDeadline);
    // Waits, without draining, until `done` holds or the deadline passes.
    static bool waitUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds deadline = kDeadline);
    bool pumpUntilCalls(platform::MainThreadQueue& queue, std::size_t n,
                        std::chrono::milliseconds deadline = kDeadline) {
        return pumpUntil(
            queue, [&] { return calls.size() >= n; }, deadline);
    }

  private:
    platform::NetEnvelope netdata_;  // the client's g_netdata
};

}  // namespace platform::testing
