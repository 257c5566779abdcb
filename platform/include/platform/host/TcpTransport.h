#pragma once

// The game connection over TCP: one network thread that connects (with a deadline), reads and
// splits frames, decodes server messages and writes queued requests. Frames and messages follow
// WireFormat.h.

#include <chrono>
#include <memory>

#include "platform/host/HostEntryPoints.h"
#include "platform/host/NetTransport.h"

namespace platform {

struct TcpTransportOptions {
    std::chrono::milliseconds connectTimeout{10000};
    std::size_t maxFrameSize = kDefaultMaxFrameSize;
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
    void send(std::uint64_t attempt, std::string body) override;
    void close() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
