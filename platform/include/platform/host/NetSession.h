#pragma once

// The main-thread side of the game connection: turns the transport's reports into the client's
// connection codes (0 connected, 1 lost, 2 failed, 3 timed out, 4 reconnected) and its messages
// into g_netdata + OnData, one at a time, and sends requests as {"id":N,"params":{...}}.
//
// After SetRelogin(true) the next connect is a relogin: its success is reported as code 4 (or,
// when so configured, by calling SendReLoginPacket instead). A lost connection is not retried
// by the host; the client reconnects when the player asks.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/host/ClientPoster.h"
#include "platform/host/HostEntryPoints.h"
#include "platform/host/NetTransport.h"
#include "platform/host/ParamObject.h"

namespace platform {

enum class ReloginReport { Code4, SendReLoginPacket };

class NetSession {
  public:
    enum class State { Idle, Connecting, Connected };

    NetSession(ClientPoster& poster, const HostEntryPoints& entryPoints,
               std::unique_ptr<NetTransport> transport, HostLog log,
               ReloginReport reloginReport = ReloginReport::Code4);
    ~NetSession();
    NetSession(const NetSession&) = delete;
    NetSession& operator=(const NetSession&) = delete;

    // Replaces the transport (the old one is closed and destroyed, without reports).
    void setTransport(std::unique_ptr<NetTransport> transport);
    NetTransport& transport() { return *transport_; }

    void startNetThread();
    void setRelogin(bool relogin) { relogin_ = relogin; }
    bool relogin() const { return relogin_; }
    // Starts the network thread when needed, drops any current connection silently, connects.
    void connect(const std::string& host, int port);
    // Encodes and queues a request; false (with a log line) when not connected.
    bool send(std::int64_t id, const ParamObject& params);
    // Closes without a report (restart, shutdown).
    void disconnect();

    State state() const { return state_; }
    std::uint64_t requestsSent() const { return sent_; }
    std::uint64_t messagesDelivered() const { return delivered_; }

  private:
    void handle(NetTransportEvent event);
    // Takes the transport's wait helper off the queue, before the transport goes.
    void releaseWaitHelper();
    void uiMsg(int code, const std::string& text);
    void log(const std::string& line) const {
        if (log_) log_(line);
    }

    ClientPoster& poster_;
    const HostEntryPoints& entryPoints_;
    HostLog log_;
    ReloginReport reloginReport_;
    std::unique_ptr<NetTransport> transport_;
    State state_ = State::Idle;
    bool relogin_ = false;
    bool attemptIsRelogin_ = false;
    std::uint64_t attempt_ = 0;
    std::uint64_t sent_ = 0;
    std::uint64_t delivered_ = 0;
    // The last request's encoding, its buffer kept for the next (send).
    std::string request_;
    static constexpr std::size_t kKeptRequestBytes = 64u << 10;
    // Reports arrive through the poster; this token keeps them away from a destroyed session.
    std::shared_ptr<NetSession*> self_;
};

}  // namespace platform
