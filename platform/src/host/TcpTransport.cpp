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

MessageHold holdFor(const std::shared_ptr<Inbox>& inbox, std::size_t bytes) {
    inbox->messages.fetch_add(1);
    inbox->bytes.fetch_add(bytes);
    return MessageHold(inbox, bytes, [](const void* owner, std::size_t held) noexcept {
        auto* box = static_cast<Inbox*>(const_cast<void*>(owner));
        box->messages.fetch_sub(1);
        box->bytes.fetch_sub(held);
        if (box->waitingForRoom.exchange(false)) box->waker.wake();
    });
}

constexpr std::size_t kReadChunk = 64u << 10;

// Who reads the socket. The network thread does, unless the main thread took the reader's part
// for its waits on the queue (see WaitHelper below): Idle while the holder sleeps or is away,
// Busy while it reads or (network thread) runs commands. Each takes it only from an Idle state.
enum Reader : int { NetworkIdle, NetworkBusy, MainIdle, MainBusy };

// How long the main thread keeps the reader's part after its last wait on the queue, before
// the network thread takes it back.
constexpr int kReaderLeaseMs = 5;

// A reply that comes this soon after the main thread begins to wait for it comes from a server
// on the same machine: the next wait looks for its reply for a moment before it sleeps, as a
// sleep and its wake-up take longer. Replies from farther away are never looked for.
constexpr auto kQuickReply = std::chrono::microseconds(100);

// Frames up to this size are joined on the stack and written by the main thread in one part.
constexpr std::size_t kJoinedFrameSize = 2048;

}  // namespace

struct TcpTransport::Impl : MainThreadQueue::WaitHelper {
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
    // Set by the main thread, under ioMutex: the network thread reports the loss. Atomic for the
    // network thread's look while the main thread holds the reader's part.
    std::atomic<bool> unsentOverflow{false};
    Clock::time_point deadline;  // network thread only
    // Whoever holds the reader's part (below).
    FrameReader reader;
    bool backlog = false;  // complete frames left in the reader for want of room
    std::vector<char> chunk = std::vector<char>(kReadChunk);
    std::string frameScratch;

    // The reader's part. The network thread owns it between turns unless the main thread took
    // it; whoever holds it reads, splits, decodes and reports.
    // Only the network thread closes or opens the socket, and only while it holds the part.
    std::atomic<int> readerState{NetworkBusy};
    bool ownsReader = true;  // network thread only
    // The network thread wants the part back from a waiting main thread (which sleeps on
    // interruptWait), for a command, a write or a loss.
    std::atomic<bool> recall{false};
    // The network thread sleeps without a time-out until the main thread leaves its wait.
    std::atomic<bool> networkAsleep{false};
    std::atomic<std::uint64_t> mainWaits{0};
    bool leaseExpired = false;  // network thread only: a whole lease went by without a wait
    std::uint64_t leaseWaits = 0;  // network thread only: mainWaits when the last lease began
    // A loss the main thread met while reading, for the network thread to act on.
    std::string deferredLoss;
    // Main thread only: when its last wait on the socket began, and whether what it waited for
    // came within kQuickReply.
    Clock::time_point waitBegan;
    bool quickReplies = false;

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
                MessageHold hold = {}) {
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
        if (fd >= 0) {
            descriptorsClosing();
            ::close(fd);
        }
        fd = -1;
        phase = Phase::Idle;
        reader = FrameReader(options.maxFrameSize);
        backlog = false;
        out.clear();
        outPos = 0;
        unsent.store(false, std::memory_order_relaxed);
        unsentOverflow = false;
        deferredLoss.clear();
    }

    void setSocket(int s, Phase p) {
        std::lock_guard lock(ioMutex);
        fd = s;
        phase = p;
    }

    // Main thread: writes the frame at once when the connection is open and nothing waits
    // before it, header and body in one call: a small frame joined on the stack and written
    // as one part (a write of two parts costs the kernel more than copying a request), a
    // larger one as two parts without copying it. True when the network thread must be woken
    // to write what is left, or to report that too much is left.
    bool sendNow(std::uint64_t forAttempt, std::string_view body) {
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
        char joined[kJoinedFrameSize];
        const bool join = frameSize <= sizeof joined;
        if (join) {
            std::memcpy(joined, header.data(), header.size());
            if (!body.empty()) std::memcpy(joined + header.size(), body.data(), body.size());
        }
        std::size_t done = 0;  // of the frame
        while (done < frameSize) {
            ssize_t n;
            if (join) {
                n = ::send(fd, joined + done, frameSize - done, MSG_NOSIGNAL | MSG_DONTWAIT);
            } else {
                iovec parts[2];
                std::size_t count = 0;
                if (done < header.size())
                    parts[count++] = {const_cast<char*>(header.data()) + done,
                                      header.size() - done};
                const std::size_t bodyDone = done > header.size() ? done - header.size() : 0;
                if (bodyDone < body.size())
                    parts[count++] = {const_cast<char*>(body.data()) + bodyDone,
                                      body.size() - bodyDone};
                msghdr message{};
                message.msg_iov = parts;
                message.msg_iovlen = count;
                n = ::sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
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
        out.append(body.substr(done > header.size() ? done - header.size() : 0));
        outPos = 0;
        unsent.store(true, std::memory_order_release);
        return true;
    }

    // False: the connection is gone, at once on the network thread, or for it to act on when
    // the main thread hands the reader's part back.
    bool fail(const std::string& reason, bool onMain) {
        if (onMain)
            deferredLoss = reason;
        else
            lose(reason);
        return false;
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
    bool deliverFrames(bool onMain) {
        // The frame's buffer is kept from one call to the next, unless a large frame grew it.
        KeptFrameBuffer scratch(frameScratch, kReadChunk);
        std::string& frame = scratch.get();
        std::string error;
        backlog = true;
        while (!inboxFull() && !commandWaiting.load(std::memory_order_relaxed)) {
            switch (reader.next(frame, &error)) {
                case FrameReader::Next::NeedMore:
                    backlog = false;
                    return true;
                case FrameReader::Next::Failed:
                    return fail("bad frame: " + error, onMain);
                case FrameReader::Next::Frame:
                    break;
            }
            auto message = decodeServerMessage(frame, &error, &commandWaiting);
            if (!message) {
                // A decode cut short by a command drops the frame: every command closes.
                if (commandWaiting.load()) return true;
                return fail("bad frame: " + error, onMain);
            }
            report(NetTransportEvent::Type::Message, {}, std::move(*message),
                   holdFor(inbox, frame.size()));
        }
        return true;
    }

    // One wake-up's reading: at most the read budget, and nothing while the client is full.
    // False once the connection is gone.
    bool readSome(bool onMain) {
        std::size_t budget = options.readBudget;
        bool drained = false;  // the last read took less than it asked for: the socket is empty
        for (;;) {
            if (!deliverFrames(onMain)) return false;
            if (backlog || budget == 0 || drained) return true;
            const std::size_t asked = std::min(chunk.size(), budget);
            ssize_t n = ::recv(fd, chunk.data(), asked, 0);
            if (n == 0) return fail("closed by the server", onMain);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
                return fail(errnoText(errno), onMain);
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

    // Network thread: takes the reader's part back from the main thread, which gives it up as
    // soon as its wait wakes (interruptWait); meanwhile this thread sleeps until woken.
    void acquireReader() {
        recall.store(true);
        for (;;) {
            int state = readerState.load();
            if (state != MainBusy) {
                if (readerState.compare_exchange_strong(state, NetworkBusy)) break;
                continue;
            }
            networkAsleep.store(true);
            interruptWait();
            // Commands stay queued and are run next; what else woke the thread is looked at
            // again once it reads.
            inbox->waker.clear();
            if (readerState.load() == MainBusy) {
                pollfd wait{inbox->waker.fd(), POLLIN, 0};
                ::poll(&wait, 1, -1);
            }
            networkAsleep.store(false);
        }
        recall.store(false);
        ownsReader = true;
        leaseExpired = false;
        takeDeferredLoss();
    }

    void takeDeferredLoss() {
        if (deferredLoss.empty()) return;
        std::string reason;
        reason.swap(deferredLoss);
        lose(reason);
    }

    // A turn while the main thread holds the reader's part: this thread sleeps on its waker,
    // and on the socket only for requests left to write. It takes the part back for a command,
    // a write, a loss, or once the main thread has not waited for a whole lease.
    // It sleeps a lease at a time, and wakes on its own only to see whether the main thread
    // waited meanwhile; the main thread wakes it only after a wait that outlasted a lease,
    // never for every wait, so that a request and its reply wake no other thread.
    bool parkedTurn() {
        int state = readerState.load();
        if (state == NetworkIdle || (state == MainIdle && leaseExpired)) {
            if (readerState.compare_exchange_strong(state, NetworkBusy)) {
                ownsReader = true;
                leaseExpired = false;
                takeDeferredLoss();
            }
            return true;
        }
        // A whole lease went by inside one wait: sleep until that wait ends, then a lease
        // starts.
        const bool untilWaitEnds = leaseExpired && state == MainBusy;
        leaseExpired = false;
        pollfd fds[2];
        fds[0] = {inbox->waker.fd(), POLLIN, 0};
        nfds_t count = 1;
        if (phase == Phase::Open && hasPending()) {
            fds[1] = {fd, POLLOUT, 0};
            count = 2;
        }
        int timeout = kReaderLeaseMs;
        if (untilWaitEnds) {
            networkAsleep.store(true);
            if (readerState.load() != MainBusy || mainWaits.load() != leaseWaits) {
                networkAsleep.store(false);
                return true;
            }
            timeout = -1;
        }
        const std::uint64_t waits = mainWaits.load();
        leaseWaits = waits;
        int ready = ::poll(fds, count, timeout);
        networkAsleep.store(false);
        if (ready < 0 && errno != EINTR) {
            log(std::string("network poll failed: ") + errnoText(errno));
            return false;
        }
        if (ready == 0 && timeout > 0 && mainWaits.load() == waits) leaseExpired = true;
        // Cleared before the looks, so that whatever is signalled after them wakes it again.
        if (ready > 0 && (fds[0].revents & POLLIN)) inbox->waker.clear();
        if (commandWaiting.load() || unsentOverflow.load() ||
            (count == 2 && ready > 0 && fds[1].revents)) {
            acquireReader();
            return runCommands();
        }
        return true;
    }

    // One turn of the loop; false when asked to stop.
    bool turn() {
        if (!ownsReader) return parkedTurn();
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
        // While it sleeps on an open connection a main thread that waits may take the reader's
        // part; this thread then leaves the socket to it.
        const bool lend = phase == Phase::Open;
        if (lend) readerState.store(NetworkIdle);
        // The thread only ever sleeps here (or in parkedTurn): woken by the socket, or by the
        // waker for a command, a request the main thread could not write whole, or room made
        // in the inbox.
        int ready = ::poll(fds, count, timeout);
        if (lend) {
            int idle = NetworkIdle;
            if (!readerState.compare_exchange_strong(idle, NetworkBusy)) {
                ownsReader = false;
                return true;
            }
            // The main thread read meanwhile and handed a loss back: the socket's state is
            // not what this turn looked at.
            if (!deferredLoss.empty()) {
                takeDeferredLoss();
                return true;
            }
        }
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
                alive = readSome(false);
            if (alive && (revents & (POLLOUT | POLLHUP | POLLERR)) && hasPending()) writePending();
        }
        if (ready > 0 && (fds[0].revents & POLLIN)) return runCommands();
        return true;
    }

    // Main thread, waiting on its queue: takes the reader's part when the connection is open and
    // the network thread sleeps (or the main thread kept it from its last wait), and sleeps on
    // the socket itself.
    std::size_t beginWait(pollfd* fds) override {
        if (recall.load() || commandWaiting.load()) return 0;
        int was = readerState.load();
        if (was != NetworkIdle && was != MainIdle) return 0;
        if (!readerState.compare_exchange_strong(was, MainBusy)) return 0;
        int socket = -1;
        {
            std::lock_guard lock(ioMutex);
            if (phase == Phase::Open && !unsentOverflow) socket = fd;
        }
        if (socket < 0 || backlog || !deferredLoss.empty() || inboxFull()) {
            leaveReader(NetworkIdle);
            return 0;
        }
        mainWaits.fetch_add(1);
        // The network thread may sleep on the socket too: it wakes, finds the part taken and
        // sleeps on its waker alone from then on.
        if (was == NetworkIdle) inbox->waker.wake();
        fds[0] = {socket, POLLIN, 0};
        waitBegan = Clock::now();
        return 1;
    }

    std::chrono::microseconds busyLook() const override {
        return quickReplies ? MainThreadQueue::kMaxBusyLook : std::chrono::microseconds{};
    }

    void endWait(const pollfd* fds, std::size_t) override {
        const bool arrived = fds[0].revents & (POLLIN | POLLHUP | POLLERR);
        const auto waited = Clock::now() - waitBegan;
        // A wait cut short before kQuickReply with nothing (a post) tells nothing.
        if (arrived || waited > kQuickReply) quickReplies = arrived && waited <= kQuickReply;
        bool keep = true;
        if (!recall.load() && arrived) {
            struct GiveBack {  // whatever the sink throws, the network thread can take over
                Impl& impl;
                bool done = false;
                ~GiveBack() {
                    if (!done) impl.leaveReader(NetworkIdle);
                }
            } giveBack{*this};
            try {
                keep = readSome(true) && !backlog;
            } catch (const std::bad_alloc&) {
                deferredLoss = "not enough memory for what the server sent";
                keep = false;
            }
            giveBack.done = true;
        }
        // Frames left for want of room or for a command, and losses, are the network thread's.
        leaveReader(keep ? MainIdle : NetworkIdle);
    }

    // Main thread: ends its hold; the network thread is woken when it waits for that, or
    // must act.
    void leaveReader(int to) {
        readerState.store(to);
        if (networkAsleep.exchange(false) || to == NetworkIdle) inbox->waker.wake();
    }

    void loop() {
        for (;;) {
            try {
                if (!turn()) return;
            } catch (const std::bad_alloc&) {
                // What the server sent did not fit: that connection goes, the client stays.
                try {
                    if (!ownsReader) acquireReader();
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

void TcpTransport::send(std::uint64_t attempt, std::string_view body) {
    if (impl_->sendNow(attempt, body)) impl_->inbox->waker.wake();
}

void TcpTransport::close() { impl_->push(Command{Command::Type::Close, 0, {}, 0}); }

MainThreadQueue::WaitHelper* TcpTransport::waitHelper() { return impl_.get(); }

}  // namespace platform
