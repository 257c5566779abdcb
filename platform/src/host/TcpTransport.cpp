#include "platform/host/TcpTransport.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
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

}  // namespace

struct TcpTransport::Impl {
    TcpTransportOptions options;
    NetTransportSink sink;

    std::mutex mutex;
    std::deque<Command> commands;
    int wakeFd = -1;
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
    // Network thread only.
    Clock::time_point deadline;
    FrameReader reader;

    explicit Impl(TcpTransportOptions o) : options(std::move(o)), reader(options.maxFrameSize) {
        wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    }
    ~Impl() {
        if (wakeFd >= 0) ::close(wakeFd);
    }

    void log(const std::string& line) const {
        if (options.log) options.log(line);
    }

    void push(Command command) {
        {
            std::lock_guard lock(mutex);
            commands.push_back(std::move(command));
        }
        wake();
    }

    void report(NetTransportEvent::Type type, std::string reason = {}, NetMessage message = {}) {
        if (!sink) return;
        NetTransportEvent event;
        event.type = type;
        event.attempt = attempt;
        event.reason = std::move(reason);
        event.message = std::move(message);
        sink(std::move(event));
    }

    void closeSocket() {
        std::lock_guard lock(ioMutex);
        if (fd >= 0) ::close(fd);
        fd = -1;
        phase = Phase::Idle;
        reader = FrameReader(options.maxFrameSize);
        out.clear();
        outPos = 0;
    }

    void setSocket(int s, Phase p) {
        std::lock_guard lock(ioMutex);
        fd = s;
        phase = p;
    }

    // Main thread: writes at once when the connection is open and nothing waits before it.
    // True when the network thread must be woken to write what is left.
    bool sendNow(std::uint64_t forAttempt, std::string frame) {
        std::lock_guard lock(ioMutex);
        if (phase != Phase::Open || forAttempt != attempt) return false;
        if (outPos < out.size()) {
            out.append(frame);
            return true;
        }
        std::size_t done = 0;
        while (done < frame.size()) {
            ssize_t n =
                ::send(fd, frame.data() + done, frame.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                return false;  // the network thread sees the loss when it reads
            }
            done += static_cast<std::size_t>(n);
        }
        if (done == frame.size()) return false;
        out.assign(frame, done);
        outPos = 0;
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

    // False once the connection is gone.
    bool readAvailable() {
        char buffer[65536];
        std::vector<std::string> frames;
        for (;;) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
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
            frames.clear();
            std::string error;
            const bool ok =
                reader.feed(std::string_view(buffer, static_cast<std::size_t>(n)), frames, &error);
            for (auto& frame : frames) {
                std::string why;
                auto message = decodeServerMessage(frame, &why);
                if (!message) {
                    lose("bad frame: " + why);
                    return false;
                }
                report(NetTransportEvent::Type::Message, {}, std::move(*message));
            }
            if (!ok) {
                lose("bad frame: " + error);
                return false;
            }
        }
    }

    bool writePending() {
        std::unique_lock lock(ioMutex);
        while (outPos < out.size()) {
            ssize_t n = ::send(fd, out.data() + outPos, out.size() - outPos, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
                const int err = errno;
                lock.unlock();
                lose(errnoText(err));
                return false;
            }
            outPos += static_cast<std::size_t>(n);
        }
        out.clear();
        outPos = 0;
        return true;
    }

    bool hasPending() {
        std::lock_guard lock(ioMutex);
        return outPos < out.size();
    }

    void wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(wakeFd, &one, sizeof one);
    }

    // False when asked to stop.
    bool runCommands() {
        std::uint64_t counter;
        [[maybe_unused]] ssize_t n = ::read(wakeFd, &counter, sizeof counter);
        std::deque<Command> batch;
        {
            std::lock_guard lock(mutex);
            batch.swap(commands);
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
        if (phase == Phase::Open && hasPending()) writePending();
        return true;
    }

    void loop() {
        for (;;) {
            pollfd fds[2];
            fds[0] = {wakeFd, POLLIN, 0};
            nfds_t count = 1;
            int timeout = -1;
            if (phase == Phase::Connecting) {
                fds[1] = {fd, POLLOUT, 0};
                count = 2;
                auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                timeout = static_cast<int>(std::max<long long>(0, left.count()));
            } else if (phase == Phase::Open) {
                fds[1] = {fd, static_cast<short>(POLLIN | (hasPending() ? POLLOUT : 0)), 0};
                count = 2;
            }
            int ready = ::poll(fds, count, timeout);
            if (ready < 0 && errno != EINTR) {
                log(std::string("network poll failed: ") + errnoText(errno));
                return;
            }
            if (count == 2 && ready >= 0) {
                const short revents = fds[1].revents;
                if (phase == Phase::Connecting) {
                    if (revents) {
                        finishConnect();
                    } else if (Clock::now() >= deadline) {
                        closeSocket();
                        report(NetTransportEvent::Type::ConnectTimedOut, "no answer in time");
                    }
                } else if (phase == Phase::Open) {
                    bool alive = true;
                    if (revents & (POLLIN | POLLHUP | POLLERR)) alive = readAvailable();
                    if (alive && (revents & POLLOUT)) writePending();
                }
            }
            if (ready > 0 && (fds[0].revents & POLLIN) && !runCommands()) return;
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
    if (impl_->sendNow(attempt, encodeFrame(body))) impl_->wake();
}

void TcpTransport::close() { impl_->push(Command{Command::Type::Close, 0, {}, 0}); }

}  // namespace platform
