#pragma once

// The game connection's transport, as the host's session drives it. The real one is
// TcpTransport; tests may install a fake. Every connection attempt carries a number chosen by
// the session, and every report names the attempt it belongs to, so reports of a superseded
// connection can be told apart.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/MainThreadQueue.h"
#include "platform/host/WireFormat.h"

namespace platform {

// A message's place among those that wait for the client, when the transport bounds them:
// letting it go (reset, or the hold's end) makes room for the next, from any thread. Move-only:
// one message, one place. Empty when default-made.
class MessageHold {
  public:
    // Called once, with the owner and the bytes the hold was made with.
    using Release = void (*)(const void* owner, std::size_t bytes) noexcept;

    MessageHold() noexcept = default;
    // The owner lives at least as long as the hold.
    MessageHold(std::shared_ptr<const void> owner, std::size_t bytes, Release release) noexcept
        : owner_(std::move(owner)), bytes_(bytes), release_(release) {}
    MessageHold(MessageHold&& other) noexcept
        : owner_(std::move(other.owner_)), bytes_(other.bytes_), release_(other.release_) {
        other.release_ = nullptr;
    }
    MessageHold& operator=(MessageHold&& other) noexcept {
        if (this != &other) {
            reset();
            owner_ = std::move(other.owner_);
            bytes_ = other.bytes_;
            release_ = other.release_;
            other.release_ = nullptr;
        }
        return *this;
    }
    MessageHold(const MessageHold&) = delete;
    MessageHold& operator=(const MessageHold&) = delete;
    ~MessageHold() { reset(); }

    void reset() noexcept {
        if (Release release = release_) {
            release_ = nullptr;
            release(owner_.get(), bytes_);
        }
        owner_.reset();
    }
    explicit operator bool() const noexcept { return release_ != nullptr; }

  private:
    std::shared_ptr<const void> owner_;
    std::size_t bytes_ = 0;
    Release release_ = nullptr;
};

struct NetTransportEvent {
    enum class Type { Connected, ConnectFailed, ConnectTimedOut, Lost, Message };
    Type type = Type::Lost;
    std::uint64_t attempt = 0;
    std::string reason;  // for failures and losses
    NetMessage message;  // for Message
    // For Message, when the transport bounds what waits for the client: keep it until the
    // message has been handled (or dropped); letting it go makes room for the next.
    MessageHold hold;
};

// Called on the transport's own thread, or on the main thread inside the queue's wait when the
// transport reads there (waitHelper).
using NetTransportSink = std::function<void(NetTransportEvent event)>;

class NetTransport {
  public:
    virtual ~NetTransport() = default;

    // Set once, before start.
    virtual void attach(NetTransportSink sink) = 0;
    // Starts the network thread; a second call does nothing.
    virtual void start() = 0;
    virtual bool running() const = 0;
    // Closes any current connection without a report, then opens a new one; the outcome is
    // reported as Connected, ConnectFailed or ConnectTimedOut, later Lost.
    virtual void connect(std::uint64_t attempt, const std::string& host, int port) = 0;
    // Queues one request body for the attempt's connection; dropped when that connection is no
    // longer the open one. The body is not kept past the call: the caller may reuse its buffer.
    virtual void send(std::uint64_t attempt, std::string_view body) = 0;
    // Closes the current connection without a report.
    virtual void close() = 0;
    // What lets the main thread read the connection itself while it waits on its queue, so that
    // a reply it waits for costs no hand-off between threads; nullptr when it cannot. Lives as
    // long as the transport.
    virtual MainThreadQueue::WaitHelper* waitHelper() { return nullptr; }
};

}  // namespace platform
