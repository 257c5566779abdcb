/*
 * Plays a list of steps on a background thread against one client connection at a time. The Step
 * factories only fill in data; the constructor opens the listening socket and starts the thread,
 * where run hands the steps to runStep until one fails or the server is stopped. Incoming bytes
 * gather through fill in a buffer, from which readRequest cuts frames and records requests;
 * messages go out through writeAll or the flood's own loop. The test thread waits in finish and
 * reads the results. The same listening helper also serves the refused and the unanswered port.
 */
#include "support/ScriptedGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <stdexcept>
#include <thread>

#include "platform/Json.h"
#include "platform/host/WireFormat.h"

namespace platform::testing {

using Clock = std::chrono::steady_clock;

namespace {
// Leaves the other fields at their defaults, so a factory sets just what its own step type reads.
Step of(Step::Type type) {
    Step s;
    s.type = type;
    return s;
}
}  // namespace

Step Step::accept() { return of(Step::Type::Accept); }
Step Step::expect(std::int64_t id, std::function<bool(const Value&)> check) {
    Step s = of(Type::Expect);
    s.id = id;
    s.check = std::move(check);
    return s;
}
Step Step::send(std::int64_t id, std::int64_t flag, Value data) {
    Step s = of(Type::Send);
    s.id = id;
    s.flag = flag;
    s.data = std::move(data);
    return s;
}
Step Step::rawBytes(std::string bytes) {
    Step s = of(Type::Raw);
    s.raw = std::move(bytes);
    return s;
}
Step Step::close() { return of(Step::Type::Close); }
Step Step::awaitClose() { return of(Step::Type::AwaitClose); }
Step Step::echoUntilClosed() { return of(Step::Type::EchoUntilClosed); }
Step Step::serveConnections(Responder responder) {
    Step s = of(Type::ServeConnections);
    s.responder = std::move(responder);
    return s;
}
// Takes id, flag and data as a Send step does, then changes the type, which is what runStep
// switches on.
Step Step::flood(std::int64_t id, std::int64_t flag, Value data) {
    Step s = send(id, flag, std::move(data));
    s.type = Type::Flood;
    return s;
}
Step Step::sleep(std::chrono::milliseconds duration) {
    Step s = of(Type::Sleep);
    s.duration = duration;
    return s;
}

// The caller owns the returned descriptor and must close it; after a failed bind or listen it is
// closed here before the throw.
int listenOnLoopback(int backlog, int* port, int wanted) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    // Lets a fixed port be bound again while closed connections of an earlier run linger in
    // TIME_WAIT.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(wanted));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd, backlog) != 0) {
        ::close(fd);
        // The port is named only when a fixed one was asked for: 7001 ends the text with ":7001",
        // 0 adds nothing.
        throw std::runtime_error("cannot listen on 127.0.0.1" +
                                 (wanted ? ":" + std::to_string(wanted) : std::string()));
    }
    // With wanted 0 the kernel picks the port during bind, so the real number has to be read back
    // from the socket.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}


// State shared by two threads. The script, stepDeadline, listener and port are set before the
// thread starts and not reassigned; connection and pending belong to the server thread until it is
// joined. The mutex guards writes to done, failure, requests and connections, and the test
// thread's reads of them; stopping and flooded are atomic and need no lock.
struct ScriptedGameServer::Impl {
    std::vector<Step> script;
    std::chrono::milliseconds stepDeadline;
    int listener = -1;
    int port = 0;
    int connection = -1;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<std::uint64_t> flooded{0};

    mutable std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    std::string failure;
    std::vector<ServerRequest> requests;
    std::size_t connections = 0;
    std::string pending;  // bytes read beyond the last frame

    // Keeps the first reason, since later ones tend to be consequences of it. Takes the mutex
    // itself, so it must not be called with the mutex held.
    void fail(std::string why) {
        std::lock_guard lock(mutex);
        if (failure.empty()) failure = std::move(why);
    }

    // Waits for `events` on fd within the deadline, in slices so that stopping is noticed.
    bool waitFor(int fd, short events, Clock::time_point deadline) {
        while (!stopping) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count();
            // The time left is cut to whole milliseconds, so less than one counts as expired. With
            // 50 left the poll below waits 20 and the loop comes round again; with 5 left it waits
            // 5.
            if (left <= 0) return false;
            pollfd p{fd, events, 0};
            int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 20)));
            // Also reached when poll reports a hang-up or an error; the recv or accept that
            // follows finds out which.
            if (r > 0) return true;
            if (r < 0 && errno != EINTR) return false;
        }
        return false;
    }

    void dropConnection() {
        if (connection >= 0) ::close(connection);
        connection = -1;
        // Bytes left over from the old connection would otherwise be read as the start of the next
        // one's first frame.
        pending.clear();
    }

    bool writeAll(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
            // SIGPIPE would by default end the test process. One send may take only part of the
            // bytes, hence the loop.
            ssize_t n = ::send(connection, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Reads until `pending` holds n bytes. 0 = ok, 1 = the client closed, 2 = deadline or error.
    int fill(std::size_t n, Clock::time_point deadline) {
        char buffer[65536];
        // An earlier read may have left enough in pending, and then nothing is received. One recv
        // can also bring in several frames; the surplus stays there for the next call.
        while (pending.size() < n) {
            if (!waitFor(connection, POLLIN, deadline)) return 2;
            ssize_t r = ::recv(connection, buffer, sizeof buffer, 0);
            if (r == 0) return 1;
            if (r < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                // A reset or another receive error counts as the client having closed.
                return 1;
            }
            pending.append(buffer, static_cast<std::size_t>(r));
        }
        return 0;
    }

    // 0 = a request read, 1 = closed, 2 = deadline or error, 3 = not a request.
    int readRequest(ServerRequest& out, Clock::time_point deadline) {
        if (int r = fill(kFrameHeaderSize, deadline)) return r;
        const auto* p = reinterpret_cast<const unsigned char*>(pending.data());
        // The body's length, high byte first and without the header: bytes 0, 0, 1, 2 give 258. It
        // is worked out before the second fill, whose append may move the buffer and leave p
        // dangling.
        const std::size_t length = (std::size_t{p[0]} << 24) | (std::size_t{p[1]} << 16) |
                                   (std::size_t{p[2]} << 8) | std::size_t{p[3]};
        if (int r = fill(kFrameHeaderSize + length, deadline)) return r;
        std::string body = pending.substr(kFrameHeaderSize, length);
        // The frame leaves the buffer before it is parsed, so a body that is not a request is
        // consumed too and the next read starts at a frame boundary.
        pending.erase(0, kFrameHeaderSize + length);
        auto parsed = tryParseJson(body);
        if (!parsed || !parsed->get("id").isNumber() || !parsed->get("params").isTable()) return 3;
        out.id = parsed->get("id").asInt();
        out.params = parsed->get("params");
        // Read without the lock because only this thread changes the count.
        out.connection = connections;
        std::lock_guard lock(mutex);
        requests.push_back(out);
        return 0;
    }

    bool acceptOne(Clock::time_point deadline) {
        dropConnection();
        if (!waitFor(listener, POLLIN, deadline)) return false;
        connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return false;
        // Switches off Nagle's algorithm, so that a small frame is not held back while earlier
        // data awaits its acknowledgement.
        int one = 1;
        ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::lock_guard lock(mutex);
        ++connections;
        return true;
    }

    // Until the server stops: a connection, its requests answered until it closes, the next.
    bool serveConnections(const Step& step) {
        const auto forever = [] { return Clock::now() + std::chrono::hours(24); };
        while (!stopping) {
            // A false result can mean a stop, a failed accept or the day-long wait running out;
            // the loop condition ends the serving only for the stop.
            if (!acceptOne(forever())) continue;
            for (;;) {
                ServerRequest request;
                if (readRequest(request, forever()) != 0) break;
                bool sent = true;
                // The responder runs on the server thread. An empty answer sends nothing and
                // leaves the connection open for the next request.
                for (const auto& message : step.responder(request))
                    if (!writeAll(encodeFrame(
                            encodeServerMessage(message.id, message.flag, message.data))))
                        sent = false;
                if (!sent) break;
            }
            dropConnection();
        }
        return true;
    }

    bool runStep(const Step& step) {
        // One deadline covers the whole step, so the header and body of an expected request share
        // it; the echo step sets its own for each request.
        const auto deadline = Clock::now() + stepDeadline;
        auto needConnection = [&] {
            if (connection >= 0) return true;
            fail("no connection for a step");
            return false;
        };
        switch (step.type) {
            case Step::Type::Accept:
                if (!acceptOne(deadline)) {
                    fail("no client connected in time");
                    return false;
                }
                return true;
            case Step::Type::Expect: {
                if (!needConnection()) return false;
                ServerRequest request;
                int r = readRequest(request, deadline);
                if (r != 0) {
                    fail("expected request " + std::to_string(step.id) +
                         (r == 1   ? ": the client closed"
                          : r == 2 ? ": none in time"
                                   : ": not a request"));
                    return false;
                }
                if (request.id != step.id) {
                    fail("expected request " + std::to_string(step.id) + ", got " +
                         std::to_string(request.id));
                    return false;
                }
                if (step.check && !step.check(request.params)) {
                    fail("request " + std::to_string(step.id) +
                         " has unexpected params: " + toJson(request.params));
                    return false;
                }
                return true;
            }
            case Step::Type::Send:
                if (!needConnection()) return false;
                if (!writeAll(encodeFrame(encodeServerMessage(step.id, step.flag, step.data)))) {
                    fail("cannot send message " + std::to_string(step.id));
                    return false;
                }
                return true;
            case Step::Type::Raw:
                if (!needConnection()) return false;
                if (!writeAll(step.raw)) {
                    fail("cannot send raw bytes");
                    return false;
                }
                return true;
            case Step::Type::Close:
                dropConnection();
                return true;
            case Step::Type::AwaitClose: {
                if (!needConnection()) return false;
                for (;;) {
                    // Asking for one byte more than is held forces a read on each turn. Whatever
                    // the client still sends is thrown away when the connection is dropped, and it
                    // does not extend the deadline.
                    int r = fill(pending.size() + 1, deadline);
                    if (r == 1) break;
                    if (r == 2) {
                        fail("the client did not close in time");
                        return false;
                    }
                }
                dropConnection();
                return true;
            }
            case Step::Type::EchoUntilClosed: {
                if (!needConnection()) return false;
                for (;;) {
                    ServerRequest request;
                    // Renewed for each request: the exchange may last longer than stepDeadline as
                    // long as no single request takes that long to arrive.
                    int r = readRequest(request, Clock::now() + stepDeadline);
                    if (r == 1) break;
                    if (r != 0) {
                        fail("echo: the client neither sent nor closed in time");
                        return false;
                    }
                    if (!writeAll(encodeFrame(encodeServerMessage(request.id, 1, request.params))))
                        break;
                }
                dropConnection();
                return true;
            }
            case Step::Type::ServeConnections:
                return serveConnections(step);
            case Step::Type::Flood: {
                if (!needConnection()) return false;
                // Many frames per write, as a server pushing at full speed does.
                const std::string frame =
                    encodeFrame(encodeServerMessage(step.id, step.flag, step.data));
                // Holds whole frames only, so it can be repeated end to end. A frame of 100 bytes
                // is added 656 times, giving 65600 bytes and a perBurst of 656.
                std::string burst;
                while (burst.size() < 65536) burst += frame;
                const std::uint64_t perBurst = burst.size() / frame.size();
                std::size_t at = 0;
                while (!stopping) {
                    // The short poll together with MSG_DONTWAIT keeps the thread from blocking on
                    // a client that has stopped reading, so a stop is still noticed.
                    pollfd p{connection, POLLOUT, 0};
                    if (::poll(&p, 1, 20) <= 0) continue;
                    if (p.revents & (POLLERR | POLLHUP)) break;
                    ssize_t n = ::send(connection, burst.data() + at, burst.size() - at,
                                       MSG_NOSIGNAL | MSG_DONTWAIT);
                    if (n < 0) {
                        if (errno == EAGAIN || errno == EINTR) continue;
                        break;  // the client closed
                    }
                    // A send may end in the middle of a frame; the next one must go on from that
                    // byte, or the client would lose the frame boundaries.
                    at += static_cast<std::size_t>(n);
                    if (at == burst.size()) {
                        at = 0;
                        // Counted once the kernel has taken the full burst, so the figure can
                        // trail what was sent by up to one burst.
                        flooded += perBurst;
                    }
                }
                dropConnection();
                return true;
            }
            case Step::Type::Sleep: {
                // Slept in short pieces so that the destructor need not wait for the full
                // duration.
                const auto end = Clock::now() + step.duration;
                while (!stopping && Clock::now() < end)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return true;
            }
        }
        return false;
    }

    void run() {
        for (const auto& step : script) {
            if (stopping || !runStep(step)) break;
        }
        // Done is set after a failed step as well, which lets finish return early with the reason.
        // The lock is taken only now because the steps lock the same mutex. A connection still
        // open here stays open until the destructor.
        std::lock_guard lock(mutex);
        done = true;
        changed.notify_all();
    }
};

ScriptedGameServer::ScriptedGameServer(std::vector<Step> script,
                                       std::chrono::milliseconds stepDeadline, int port)
    : impl_(std::make_unique<Impl>()) {
    impl_->script = std::move(script);
    impl_->stepDeadline = stepDeadline;
    // Listening begins before the constructor returns, so a client may connect at once and wait in
    // the queue for the Accept step. The thread starts last, when the fields it reads are set.
    impl_->listener = listenOnLoopback(16, &impl_->port, port);
    impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

ScriptedGameServer::~ScriptedGameServer() {
    impl_->stopping = true;
    // The thread uses the connection, the listener and Impl itself, so it must have ended before
    // the sockets are closed and Impl is freed.
    impl_->thread.join();
    impl_->dropConnection();
    ::close(impl_->listener);
}

int ScriptedGameServer::port() const { return impl_->port; }

bool ScriptedGameServer::finish(std::chrono::milliseconds deadline) {
    std::unique_lock lock(impl_->mutex);
    // The predicate covers a script that ended before this call. On a timeout the lock is held
    // again, so the reason can be set directly; fail would lock the mutex a second time.
    if (!impl_->changed.wait_for(lock, deadline, [&] { return impl_->done; })) {
        if (impl_->failure.empty()) impl_->failure = "the script did not finish in time";
        return false;
    }
    return impl_->failure.empty();
}

std::string ScriptedGameServer::failureText() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->failure;
}

std::vector<ServerRequest> ScriptedGameServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::uint64_t ScriptedGameServer::flooded() const { return impl_->flooded.load(); }

std::size_t ScriptedGameServer::connections() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->connections;
}

int refusedPort() {
    int port = 0;
    int fd = listenOnLoopback(1, &port);
    ::close(fd);  // nothing listens there now
    return port;
}

UnansweredListener::UnansweredListener() {
    listener_ = listenOnLoopback(0, &port_);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port_));
    // A few connections fill the accept queue; the kernel then drops further handshakes.
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, so connect returns at once even when the handshake gets no answer. The
        // descriptors are kept because closing them would give up the attempts that fill the
        // queue.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers_.push_back(fd);
    }
    // Gives the loopback handshakes time to settle, so that the queue is full before a test
    // connects.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

UnansweredListener::~UnansweredListener() {
    for (int fd : fillers_) ::close(fd);
    ::close(listener_);
}

}  // namespace platform::testing
