#pragma once

// The game connection over TCP: one network thread that connects (with a deadline), reads and
// splits frames, decodes server messages and writes queued requests. Frames and messages follow
// WireFormat.h.
//
// A server cannot hold the thread or the client's memory: each wake-up reads a bounded amount
// before the thread serves its commands (connect, close, stop) again, and an ongoing decode
// stops for a command. What waits for the client is bounded in messages and bytes; when it is
// full the socket is not read, so TCP pushes back on the server, until the client has handled
// some. Requests the server does not take are bounded too: past that the connection is lost.
//
// The network thread never spins: it sleeps in poll on the socket and on a wake-up descriptor
// that commands, requests left for it to write and room made in the inbox signal. A quiet
// connection does not wake it at all (the game has no heartbeat).
//
// A request goes to the socket from the sending thread when nothing waits before it. While the
// main thread waits on its queue (waitHelper) it takes the reader's part and sleeps on the
// socket itself, so a request and its reply cost no hand-off between threads; one reader at a
// time, so frames keep their order. The network thread then sleeps on its wake-up descriptor
// alone, a few milliseconds at a time (through a wait longer than that, until it ends), and
// takes the part back for a command, a request left to write or a loss, and once the main
// thread has not waited for those milliseconds. A request and its reply wake no other thread.
// While replies come within a tenth of a millisecond of a wait's start (a server on the same
// machine), the main thread's wait looks for the reply for at most
// MainThreadQueue::kMaxBusyLook before it sleeps, as a sleep and its wake-up take longer.

#include <chrono>
#include <memory>

#include "platform/host/HostEntryPoints.h"
#include "platform/host/NetTransport.h"

namespace platform {

struct TcpTransportOptions {
    std::chrono::milliseconds connectTimeout{10000};
    std::size_t maxFrameSize = kDefaultMaxFrameSize;
    // Messages handed to the sink and not yet let go (NetTransportEvent::hold): past either
    // bound the socket is not read. A single frame larger than the byte bound still passes.
    std::size_t maxWaitingMessages = 1024;
    std::size_t maxWaitingBytes = 8u << 20;
    // Bytes read from the socket per wake-up of the network thread.
    std::size_t readBudget = 1u << 20;
    // Request bytes the server has not taken yet; one more and the connection is lost.
    std::size_t maxUnsentBytes = 16u << 20;
    HostLog log;
};

class TcpTransport : public NetTransport {
  public:
    explicit TcpTransport(TcpTransportOptions options = {});
    ~TcpTransport() override;  // stops and joins the thread; no report

    void attach(NetTransportSink sink) override;
    void start() override;
    bool running() const override;
    void connect(std::uint64_t attempt, const std::string& host, int port) override;
    void send(std::uint64_t attempt, std::string_view body) override;
    void close() override;
    MainThreadQueue::WaitHelper* waitHelper() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
