/*
 * Turns the host's callbacks into an ordered list of calls that tests can filter, count and wait
 * on. Each recording callback appends its entry first and then runs the reaction, which therefore
 * sees the call in the list.
 */
#include "support/RecordingClient.h"

#include <thread>

namespace platform::testing {

using platform::HostEntryPoints;
using platform::NetEnvelope;

// The callbacks hold a pointer to this client, so it must outlive them and stay where it is.
HostEntryPoints RecordingClient::entryPoints() {
    HostEntryPoints e;
    auto record = [this](Call call) {
        calls.push_back(std::move(call));
        // The reference points into the list and holds only until another call is appended.
        if (react) react(calls.back());
    };
    e.OnUIMsg = [record](int code, const std::string& text) {
        record(Call{Call::Kind::UIMsg, code, text, {}});
    };
    // Filling is not recorded itself. OnData copies the envelope stored last, so two fills before
    // one OnData leave only the second visible.
    e.FillNetData = [this](const NetEnvelope& envelope) { netdata_ = envelope; };
    e.OnData = [this, record] { record(Call{Call::Kind::Data, 0, {}, netdata_}); };
    e.SendReLoginPacket = [record] { record(Call{Call::Kind::ReLogin, 0, {}, {}}); };
    e.Restart = [record] { record(Call{Call::Kind::Restart, 0, {}, {}}); };
    e.G_FromJavaCall = [record](const std::string& text) {
        record(Call{Call::Kind::JavaCall, 0, text, {}});
    };
    e.FromObjectCCall = [record](int id, const std::string& payload) {
        record(Call{Call::Kind::ObjectCCall, id, payload, {}});
    };
    return e;
}

std::vector<int> RecordingClient::codes() const {
    std::vector<int> out;
    for (const auto& call : calls) {
        // ObjectCCall ids share the code field, so the kind has to be checked.
        if (call.kind == Call::Kind::UIMsg) out.push_back(call.code);
    }
    return out;
}

std::vector<RecordingClient::Call> RecordingClient::messages() const {
    std::vector<Call> out;
    for (const auto& call : calls) {
        if (call.kind == Call::Kind::Data) out.push_back(call);
    }
    return out;
}

std::size_t RecordingClient::count(Call::Kind kind) const {
    std::size_t n = 0;
    for (const auto& call : calls) n += call.kind == kind;
    return n;
}

bool RecordingClient::pumpUntil(platform::MainThreadQueue& queue, const std::function<bool()>& done,
                                std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        // Draining comes before the test and the clock after it, so queued work runs at least once
        // even with a zero deadline, and success on the last pass still counts.
        queue.drain();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace platform::testing

namespace platform::testing {

// For conditions that other threads bring about; work waiting in a main-thread queue does not run
// here.
bool RecordingClient::waitUntil(const std::function<bool()>& done,
                                std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace platform::testing
