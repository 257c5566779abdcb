#include "platform/host/TcpTransport.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

struct Command {
    enum class Type { Connect, Close, Stop };
    Type type;
    std::uint64_t attempt = 0;
    std::string host;
    int port = 0;
};

std::string errnoText(int err) { return std::strerror(err); }

// Wakes the network thread out of poll. Shared with the holds of the messages in flight, which
// may be let go after the transport is gone.
class Waker {
  public:
    Waker() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~Waker() {
        if (fd_ >= 0) ::close(fd_);
    }
    Waker(const Waker&) = delete;
    Waker& operator=(const Waker&) = delete;
    int fd() const { return fd_; }
    void wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(fd_, &one, sizeof one);
    }
    void clear() const {
        std::uint64_t counter;
        [[maybe_unused]] ssize_t n = ::read(fd_, &counter, sizeof counter);
    }

  private:
    int fd_;
};

// What has been handed to the client and not yet let go, in messages and frame bytes. The
// network thread counts each message in; its hold counts it out from whatever thread lets it
// go, and wakes the network thread when that one waits for room.
struct Inbox {
    Waker waker;
    std::atomic<std::size_t> messages{0};
    std::atomic<std::size_t> bytes{0};
    std::atomic<bool> waitingForRoom{false};
};

std::shared_ptr<const void> holdFor(const std::shared_ptr<Inbox>& inbox, std::size_t bytes) {
    inbox->messages.fetch_add(1);
    inbox->bytes.fetch_add(bytes);
    return std::shared_ptr<const void>(nullptr, [inbox, bytes](const void*) {
        inbox->messages.fetch_sub(1);
        inbox->bytes.fetch_sub(bytes);
        if (inbox->waitingForRoom.exchange(false)) inbox->waker.wake();
    });
}

constexpr std::size_t kReadChunk = 64u << 10;

}  // namespace

struct TcpTransport::Impl {
    TcpTransportOptions options;
    NetTransportSink sink;
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();

    std::mutex mutex;
    std::deque<Command> commands;
    // Set with every command, so that a long decode gives way to it; cleared when they run.
    std::atomic<bool> commandWaiting{false};
    std::thread thread;
    std::atomic<bool> running{false};

    // Changed by the network thread only, always under ioMutex; the main thread reads them
    // under ioMutex to write a request straight to the socket when nothing is queued before it.
    std::mutex ioMutex;
    enum class Phase { Idle, Connecting, Open };
    Phase phase = Phase::Idle;
    int fd = -1;
    std::uint64_t attempt = 0;
    std::string out;  // bytes waiting for the socket (appended by either thread)
    std::size_t outPos = 0;
    // Whether bytes wait in `out`, for the network thread to look at without the lock, which
    // the main thread holds while it sends.
    std::atomic<bool> unsent{false};
    bool unsentOverflow = false;  // set by the main thread: the network thread reports the loss
    // Network thread only.
    Clock::time_point deadline;
    FrameReader reader;
    bool backlog = false;  // complete frames left in the reader for want of room
    std::vector<char> chunk = std::vector<char>(kReadChunk);

    explicit Impl(TcpTransportOptions o) : options(std::move(o)), reader(options.maxFrameSize) {}

    void log(const std::string& line) const {
        if (options.log) options.log(line);
    }

    void push(Command command) {
        {
            std::lock_guard lock(mutex);
            commands.push_back(std::move(command));
        }
        commandWaiting = true;
        inbox->waker.wake();
    }

    void report(NetTransportEvent::Type type, std::string reason = {}, NetMessage message = {},
                std::shared_ptr<const void> hold = {}) {
        if (!sink) return;
        NetTransportEvent event;
        event.type = type;
        event.attempt = attempt;
        event.reason = std::move(reason);
        event.message = std::move(message);
        event.hold = std::move(hold);
        sink(std::move(event));
    }

    void closeSocket() {
        std::lock_guard lock(ioMutex);
        if (fd >= 0) ::close(fd);
        fd = -1;
        phase = Phase::Idle;
        reader = FrameReader(options.maxFrameSize);
        backlog = false;
        out.clear();
        outPos = 0;
        unsent.store(false, std::memory_order_relaxed);
        unsentOverflow = false;
    }

    void setSocket(int s, Phase p) {
        std::lock_guard lock(ioMutex);
        fd = s;
        phase = p;
    }

    // Main thread: writes the frame at once when the connection is open and nothing waits
    // before it, header and body in one call without joining them first. True when the
    // network thread must be woken to write what is left, or to report that too much is left.
    bool sendNow(std::uint64_t forAttempt, const std::string& body) {
        const auto header = frameHeader(body.size());
        const std::size_t frameSize = header.size() + body.size();
        std::lock_guard lock(ioMutex);
        if (phase != Phase::Open || forAttempt != attempt || unsentOverflow) return false;
        if (outPos < out.size()) {
            if (out.size() - outPos + frameSize > options.maxUnsentBytes) {
                unsentOverflow = true;
                return true;
            }
            out.append(header.data(), header.size());
            out.append(body);
            return true;
        }
        std::size_t done = 0;  // of the frame
        while (done < frameSize) {
            iovec parts[2];
            std::size_t count = 0;
            if (done < header.size())
                parts[count++] = {const_cast<char*>(header.data()) + done, header.size() - done};
            const std::size_t bodyDone = done > header.size() ? done - header.size() : 0;
            if (bodyDone < body.size())
                parts[count++] = {const_cast<char*>(body.data()) + bodyDone,
                                  body.size() - bodyDone};
            msghdr message{};
            message.msg_iov = parts;
            message.msg_iovlen = count;
            ssize_t n = ::sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                return false;  // the network thread sees the loss when it reads
            }
            done += static_cast<std::size_t>(n);
        }
        if (done == frameSize) return false;
        if (frameSize - done > options.maxUnsentBytes) {
            unsentOverflow = true;
            return true;
        }
        out.clear();
        if (done < header.size()) out.append(header.data() + done, header.size() - done);
        out.append(body, done > header.size() ? done - header.size() : 0);
        outPos = 0;
        unsent.store(true, std::memory_order_release);
        return true;
    }

    void lose(const std::string& reason) {
        closeSocket();
        log("game connection lost: " + reason);
        report(NetTransportEvent::Type::Lost, reason);
    }

    void opened() {
        setSocket(fd, Phase::Open);
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        report(NetTransportEvent::Type::Connected);
    }

    void beginConnect(const Command& command) {
        closeSocket();
        {
            std::lock_guard lock(ioMutex);
            attempt = command.attempt;
        }
        if (command.port <= 0 || command.port > 65535) {
            report(NetTransportEvent::Type::ConnectFailed,
                   "invalid port " + std::to_string(command.port));
            return;
        }
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo* found = nullptr;
        const std::string service = std::to_string(command.port);
        if (int rc = ::getaddrinfo(command.host.c_str(), service.c_str(), &hints, &found);
            rc != 0) {
            report(NetTransportEvent::Type::ConnectFailed,
                   "cannot resolve " + command.host + ": " + ::gai_strerror(rc));
            return;
        }
        std::string lastError = "no address";
        for (addrinfo* a = found; a; a = a->ai_next) {
            int s = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                             a->ai_protocol);
            if (s < 0) {
                lastError = errnoText(errno);
                continue;
            }
            if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
                setSocket(s, Phase::Idle);
                ::freeaddrinfo(found);
                opened();
                return;
            }
            if (errno == EINPROGRESS) {
                setSocket(s, Phase::Connecting);
                deadline = Clock::now() + options.connectTimeout;
                ::freeaddrinfo(found);
                return;
            }
            lastError = errnoText(errno);
            ::close(s);
        }
        ::freeaddrinfo(found);
        report(NetTransportEvent::Type::ConnectFailed, lastError);
    }

    void finishConnect() {
        int err = 0;
        socklen_t len = sizeof err;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
        if (err == 0) {
            opened();
            return;
        }
        closeSocket();
        report(NetTransportEvent::Type::ConnectFailed, errnoText(err));
    }

    // True when the client holds as much as it may; the network thread then waits for a hold
    // to be let go. The mark is set before the second look, so a release between the two
    // either is seen or wakes the thread.
    bool inboxFull() {
        auto full = [&] {
            return inbox->messages.load() >= options.maxWaitingMessages ||
                   inbox->bytes.load() >= options.maxWaitingBytes;
        };
        if (!full()) return false;
        inbox->waitingForRoom = true;
        if (full()) return true;
        inbox->waitingForRoom = false;
        return false;
    }

    // Hands the complete frames read so far to the client while it has room. False once the
    // connection is gone.
    bool deliverFrames() {
        std::string frame, error;
        backlog = true;
        while (!inboxFull() && !commandWaiting.load(std::memory_order_relaxed)) {
            switch (reader.next(frame, &error)) {
                case FrameReader::Next::NeedMore:
                    backlog = false;
                    return true;
                case FrameReader::Next::Failed:
                    lose("bad frame: " + error);
                    return false;
                case FrameReader::Next::Frame:
                    break;
            }
            auto message = decodeServerMessage(frame, &error, &commandWaiting);
            if (!message) {
                // A decode cut short by a command drops the frame: every command closes.
                if (commandWaiting.load()) return true;
                lose("bad frame: " + error);
                return false;
            }
            report(NetTransportEvent::Type::Message, {}, std::move(*message),
                   holdFor(inbox, frame.size()));
        }
        return true;
    }

    // One wake-up's reading: at most the read budget, and nothing while the client is full.
    // False once the connection is gone.
    bool readSome() {
        std::size_t budget = options.readBudget;
        bool drained = false;  // the last read took less than it asked for: the socket is empty
        for (;;) {
            if (!deliverFrames()) return false;
            if (backlog || budget == 0 || drained) return true;
            const std::size_t asked = std::min(chunk.size(), budget);
            ssize_t n = ::recv(fd, chunk.data(), asked, 0);
            if (n == 0) {
                lose("closed by the server");
                return false;
            }
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
                lose(errnoText(errno));
                return false;
            }
            reader.append(std::string_view(chunk.data(), static_cast<std::size_t>(n)));
            budget -= static_cast<std::size_t>(n);
            // Rather than a read that finds nothing, the next poll tells when more comes.
            drained = static_cast<std::size_t>(n) < asked;
        }
    }

    bool writePending() {
        std::unique_lock lock(ioMutex);
        while (outPos < out.size()) {
            ssize_t n = ::send(fd, out.data() + outPos, out.size() - outPos, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) {
                    // Drop what has gone, so that a server that reads slowly but never quite
                    // catches up does not grow the buffer.
                    if (outPos > kReadChunk && outPos * 2 > out.size()) {
                        out.erase(0, outPos);
                        outPos = 0;
                    }
                    return true;
                }
                const int err = errno;
                lock.unlock();
                lose(errnoText(err));
                return false;
            }
            outPos += static_cast<std::size_t>(n);
        }
        out.clear();
        outPos = 0;
        unsent.store(false, std::memory_order_relaxed);
        return true;
    }

    // The main thread sets it before it wakes the network thread to write.
    bool hasPending() { return unsent.load(std::memory_order_acquire); }

    // False when asked to stop.
    bool runCommands() {
        inbox->waker.clear();
        std::deque<Command> batch;
        {
            std::lock_guard lock(mutex);
            batch.swap(commands);
            commandWaiting = false;
        }
        for (auto& command : batch) {
            switch (command.type) {
                case Command::Type::Stop:
                    closeSocket();
                    return false;
                case Command::Type::Close:
                    closeSocket();
                    break;
                case Command::Type::Connect:
                    beginConnect(command);
                    break;
            }
        }
        bool overflow;
        {
            std::lock_guard lock(ioMutex);
            overflow = unsentOverflow;
        }
        if (overflow) {
            lose("the server takes no requests: more than " +
                 std::to_string(options.maxUnsentBytes) + " bytes wait to be sent");
        } else if (phase == Phase::Open && hasPending()) {
            writePending();
        }
        return true;
    }

    // One turn of the loop; false when asked to stop.
    bool turn() {
        pollfd fds[2];
        fds[0] = {inbox->waker.fd(), POLLIN, 0};
        nfds_t count = 1;
        int timeout = -1;
        bool reading = false;
        if (phase == Phase::Connecting) {
            fds[1] = {fd, POLLOUT, 0};
            count = 2;
            // Rounded up: a wait cut short of the deadline would poll again at once.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            timeout = static_cast<int>(std::max<long long>(0, left.count()));
        } else if (phase == Phase::Open) {
            reading = !inboxFull();
            if (reading && backlog) timeout = 0;  // frames already read wait for the room
            const short events =
                static_cast<short>((reading ? POLLIN : 0) | (hasPending() ? POLLOUT : 0));
            if (events) {
                fds[1] = {fd, events, 0};
                count = 2;
            }
        }
        // The thread only ever sleeps here: woken by the socket, or by the waker for a command,
        // a request the main thread could not write whole, or room made in the inbox.
        int ready = ::poll(fds, count, timeout);
        if (ready < 0 && errno != EINTR) {
            log(std::string("network poll failed: ") + errnoText(errno));
            return false;
        }
        const short revents = count == 2 && ready > 0 ? fds[1].revents : 0;
        if (phase == Phase::Connecting && count == 2 && ready >= 0) {
            if (revents) {
                finishConnect();
            } else if (Clock::now() >= deadline) {
                closeSocket();
                report(NetTransportEvent::Type::ConnectTimedOut, "no answer in time");
            }
        } else if (phase == Phase::Open) {
            bool alive = true;
            if (reading && (backlog || (revents & (POLLIN | POLLHUP | POLLERR))))
                alive = readSome();
            if (alive && (revents & (POLLOUT | POLLHUP | POLLERR)) && hasPending()) writePending();
        }
        if (ready > 0 && (fds[0].revents & POLLIN)) return runCommands();
        return true;
    }

    void loop() {
        for (;;) {
            try {
                if (!turn()) return;
            } catch (const std::bad_alloc&) {
                // What the server sent did not fit: that connection goes, the client stays.
                try {
                    lose("not enough memory for what the server sent");
                } catch (...) {
                    closeSocket();
                }
            }
        }
    }
};

TcpTransport::TcpTransport(TcpTransportOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

TcpTransport::~TcpTransport() {
    if (impl_->thread.joinable()) {
        impl_->push(Command{Command::Type::Stop, 0, {}, 0});
        impl_->thread.join();
    }
}

void TcpTransport::attach(NetTransportSink sink) { impl_->sink = std::move(sink); }

void TcpTransport::start() {
    if (impl_->running.exchange(true)) return;
    impl_->thread = std::thread([impl = impl_.get()] { impl->loop(); });
}

bool TcpTransport::running() const { return impl_->running.load(); }

void TcpTransport::connect(std::uint64_t attempt, const std::string& host, int port) {
    impl_->push(Command{Command::Type::Connect, attempt, host, port});
}

void TcpTransport::send(std::uint64_t attempt, std::string body) {
    if (impl_->sendNow(attempt, body)) impl_->inbox->waker.wake();
}

void TcpTransport::close() { impl_->push(Command{Command::Type::Close, 0, {}, 0}); }

}  // namespace platform
