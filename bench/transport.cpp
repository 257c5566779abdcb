// Request-reply round trips over loopback through the whole game connection: parameter object,
// frame encoding, the network thread, a TCP echo server, frame splitting and JSON decoding, and
// delivery to the client's entry points on the main thread. Reports messages per second, with
// an echo server that sleeps between requests and with one that stays awake (server_awake:1),
// each beside a bare blocking socket's floor measured in the same run, in turns with it
// (floor_per_s, and vs_floor: the round trip's rate over the floor's), with the calling thread's
// processor time a trip (cpu_us, floor_cpu_us), and the floors alone. Per trip too: the calling
// thread's time runnable but without a processor (queued_us, floor_queued_us), its context
// switches (switches, floor_switches) and allocations (allocs, floor_allocs), and the context
// switches of the client's other threads (net_switches).
// No thread of the client spins for long: the network thread sleeps in poll, and the main
// thread in the queue's wait, where it reads the socket itself, as the floor's thread does;
// while replies come within a tenth of a millisecond, as here, the wait looks for the reply for
// at most MainThreadQueue::kMaxBusyLook before it sleeps.
// And how long stopping the transport takes while a server floods it with small frames, or
// with frames of the maximum size.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "RoundTripRequest.h"
#include "platform/Json.h"
#include "platform/MainThreadQueue.h"
#include "platform/host/CGameNetEvent.h"
#include "platform/host/CSendDataHelper.h"
#include "platform/host/Host.h"
#include "platform/host/TcpTransport.h"

namespace {

// Allocations made by the calling thread.
thread_local std::uint64_t allocations = 0;

}  // namespace

// The replacements below pair malloc with free themselves; the warning sees only half of it.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++allocations;
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace platform;

// Nanoseconds the calling thread has spent runnable but waiting for a processor.
double runQueueWait() {
    std::ifstream stat("/proc/thread-self/schedstat");
    double run = 0, wait = 0;
    stat >> run >> wait;
    return wait;
}

// Context switches, voluntary and not, of the calling thread.
long threadSwitches() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// Context switches of every thread of the process but the ones named.
long otherThreadsSwitches(const std::vector<long>& skip) {
    long total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        const long tid = std::atol(task.path().filename().c_str());
        if (std::find(skip.begin(), skip.end(), tid) != skip.end()) continue;
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::atol(line.c_str() + line.find(':') + 1);
    }
    return total;
}

// A server on 127.0.0.1 whose thread runs `serve` on the listening socket until destroyed.
class LoopbackServer {
  public:
    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 4);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~LoopbackServer() { stop(); }
    int port() const { return port_; }

  protected:
    // Derived servers stop before their own members go.
    void stop() {
        if (listener_ < 0) return;
        ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
        listener_ = -1;
    }
    template <class Serve>
    void start(Serve serve) {
        thread_ = std::thread(serve);
    }
    int listener_ = -1;

  private:
    int port_ = 0;
    std::thread thread_;
};

// Answers every request with its own id, flag 1 and its params as data. An awake server reads
// on without sleeping for a moment after each answer, as a busy server's thread is seldom asleep
// when a request comes: the round trip then holds no wake-up of the server's thread, which on
// a virtual machine can cost more than all the rest of it. With two connections one thread
// serves both, waiting on both at once, so that two sides measured in turns see the same
// server thread, placed where the scheduler put it once.
class EchoServer : public LoopbackServer {
  public:
    explicit EchoServer(bool awake = false, int connections = 1)
        : awake_(awake), connections_(connections) {
        start([this] {
            tid_ = ::gettid();
            if (connections_ == 1)
                run();
            else
                runShared();
        });
    }
    // Its thread's id, once it runs.
    long tid() const { return tid_.load(); }

  private:
    struct Connection {
        int fd = -1;
        FrameReader reader;
    };

    ssize_t receive(int fd, char* buffer, std::size_t size) const {
        if (awake_) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
            do {
                ssize_t n = ::recv(fd, buffer, size, MSG_DONTWAIT);
                if (n >= 0 || (errno != EAGAIN && errno != EINTR)) return n;
            } while (std::chrono::steady_clock::now() < until);
        }
        ssize_t n;
        do n = ::recv(fd, buffer, size, 0);
        while (n < 0 && errno == EINTR);
        return n;
    }

    int acceptOne() const {
        int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) return -1;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return fd;
    }

    // Answers the n bytes read from the connection; false when it is to be dropped.
    bool answer(Connection& connection, const char* buffer, ssize_t n) {
        if (n <= 0) return false;
        frames_.clear();
        if (!connection.reader.feed(std::string_view(buffer, static_cast<std::size_t>(n)), frames_))
            return false;
        out_.clear();
        for (const auto& frame : frames_) {
            Value request = parseJson(frame);
            out_ += encodeFrame(encodeServerMessage(request["id"].asInt(), 1, request["params"]));
        }
        return out_.empty() || ::send(connection.fd, out_.data(), out_.size(), MSG_NOSIGNAL) >= 0;
    }

    void run() {
        Connection connection;
        connection.fd = acceptOne();
        if (connection.fd < 0) return;
        char buffer[65536];
        while (answer(connection, buffer, receive(connection.fd, buffer, sizeof buffer))) {
        }
        ::close(connection.fd);
    }

    // Every connection from one thread: awake, it reads each in turn without sleeping for a
    // moment after an answer, the one it answered last first; then it sleeps in poll on all.
    void runShared() {
        std::vector<Connection> connections(static_cast<std::size_t>(connections_));
        std::vector<pollfd> waits;
        for (auto& connection : connections) {
            connection.fd = acceptOne();
            if (connection.fd < 0) break;
            waits.push_back({connection.fd, POLLIN, 0});
        }
        char buffer[65536];
        bool open = waits.size() == connections.size();
        std::size_t last = 0;
        while (open) {
            bool answered = false;
            if (awake_) {
                const auto until =
                    std::chrono::steady_clock::now() + std::chrono::microseconds(200);
                do {
                    for (std::size_t k = 0; k < connections.size() && !answered; ++k) {
                        const std::size_t i = (last + k) % connections.size();
                        ssize_t n = ::recv(connections[i].fd, buffer, sizeof buffer, MSG_DONTWAIT);
                        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
                        open = answer(connections[i], buffer, n);
                        answered = true;
                        last = i;
                    }
                } while (!answered && std::chrono::steady_clock::now() < until);
            }
            if (answered) continue;
            if (::poll(waits.data(), waits.size(), -1) < 0) {
                open = errno == EINTR;
                continue;
            }
            for (std::size_t i = 0; i < waits.size() && open; ++i) {
                if (waits[i].revents == 0) continue;
                ssize_t n = ::recv(waits[i].fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
                open = answer(connections[i], buffer, n);
                last = i;
            }
        }
        for (auto& connection : connections)
            if (connection.fd >= 0) ::close(connection.fd);
    }

    bool awake_;
    int connections_;
    std::atomic<long> tid_{0};
    std::vector<std::string> frames_;
    std::string out_;
};

// The client connected to its own echo server, or to one it shares.
struct Rig {
    MainThreadQueue queue;
    std::unique_ptr<Host> host;
    std::unique_ptr<EchoServer> ownServer;
    EchoServer& server;
    std::int64_t delivered = 0;
    bool connected = false;

    explicit Rig(bool awakeServer = false)
        : ownServer(std::make_unique<EchoServer>(awakeServer)), server(*ownServer) {
        connect();
    }
    explicit Rig(EchoServer& shared) : server(shared) { connect(); }
    ~Rig() { host->net().disconnect(); }

    void connect() {
        HostConfig config;
        config.log = [](std::string_view) {};
        host = std::make_unique<Host>(queue, config);
        HostEntryPoints entry;
        entry.OnUIMsg = [this](int code, const std::string&) {
            connected = code == kUIMsgOnConnect;
        };
        entry.FillNetData = [](const NetEnvelope&) {};
        entry.OnData = [this] { ++delivered; };
        host->setEntryPoints(entry);
        CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
        pumpUntil([this] { return connected; });
    }

    template <class Done>
    void pumpUntil(Done done) {
        while (!done()) {
            if (queue.drain() == 0) queue.waitFor(std::chrono::seconds(1));
        }
    }

    static ParamObject::Ptr request(std::int64_t n) { return roundTripRequest(n); }
};

// A floor's echo server, its own or one it shares, and its socket to it with the client's
// options (-1 when it cannot connect), and the request the round trip sends, as one frame.
struct Floor {
    explicit Floor(bool awakeServer)
        : ownServer(std::make_unique<EchoServer>(awakeServer)), server(*ownServer) {
        connect();
    }
    explicit Floor(EchoServer& shared) : server(shared) { connect(); }
    void connect() {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(server.port()));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd);
            fd = -1;
            return;
        }
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~Floor() {
        if (fd >= 0) ::close(fd);
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    // One request and its reply; busy: reads again at once instead of sleeping in the read.
    bool trip(FrameReader& reader, std::vector<std::string>& frames, bool busy) const {
        if (::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL) < 0) return false;
        char buffer[4096];
        frames.clear();
        while (frames.empty()) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, busy ? MSG_DONTWAIT : 0);
            if (n < 0 && busy && errno == EAGAIN) continue;
            if (n <= 0 || !reader.feed(std::string_view(buffer, static_cast<std::size_t>(n)), frames))
                return false;
        }
        return true;
    }

    std::unique_ptr<EchoServer> ownServer;
    EchoServer& server;
    int fd = -1;
    const std::string frame = encodeFrame(R"({"id":20,"params":{"roleId":1,"token":)"
                                          R"("0123456789abcdef","ids":[0,1,2,3]}})");
};

// The floor under the round trip on this machine: the same request bytes and the same echo
// server, answered to a bare socket on the calling thread (no network thread, no queue, no
// decoding), which sleeps in its read or, busy, reads again until the reply is there. What
// BM_TransportRoundTrip takes above the busy floor is the client's.
void loopbackFloor(benchmark::State& state, bool busy) {
    Floor floor(state.range(0) != 0);
    if (floor.fd < 0) {
        state.SkipWithError("cannot connect");
        return;
    }
    FrameReader reader;
    std::vector<std::string> frames;
    for (auto _ : state) {
        if (!floor.trip(reader, frames, busy)) {
            state.SkipWithError("the echo server went");
            return;
        }
    }
    state.counters["msgs_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void BM_LoopbackFloor(benchmark::State& state) { loopbackFloor(state, false); }
void BM_LoopbackBusyFloor(benchmark::State& state) { loopbackFloor(state, true); }
BENCHMARK(BM_LoopbackFloor)->ArgName("server_awake")->Arg(0)->Arg(1)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_LoopbackBusyFloor)
    ->ArgName("server_awake")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->MinTime(1.0);

// The floor with the client's shape: a second thread sleeps on the socket (poll, then a read)
// and hands each reply to the calling thread through a main-thread queue, which the calling
// thread drains and waits on as the round trip's does. No encoding, no decoding. What BM_TransportRoundTrip
// takes above this is the client's own work; what this takes above BM_LoopbackFloor is the
// hand-off between two threads on this machine.
void BM_LoopbackHandOffFloor(benchmark::State& state) {
    Floor floor(state.range(0) != 0);
    if (floor.fd < 0) {
        state.SkipWithError("cannot connect");
        return;
    }
    const int fd = floor.fd;
    MainThreadQueue queue;
    std::int64_t delivered = 0;
    std::thread reader([&queue, &delivered, fd] {
        FrameReader frames;
        std::vector<std::string> got;
        char buffer[65536];
        for (;;) {
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, -1) < 0 && errno != EINTR) return;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) return;
            got.clear();
            if (!frames.feed(std::string_view(buffer, static_cast<std::size_t>(n)), got)) return;
            for (std::size_t i = 0; i < got.size(); ++i) queue.post([&delivered] { ++delivered; });
        }
    });
    for (auto _ : state) {
        const std::int64_t want = delivered + 1;
        if (::send(fd, floor.frame.data(), floor.frame.size(), MSG_NOSIGNAL) < 0) break;
        while (delivered < want)
            if (queue.drain() == 0) queue.waitFor(std::chrono::seconds(1));
    }
    ::shutdown(fd, SHUT_RDWR);
    reader.join();
    state.counters["msgs_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoopbackHandOffFloor)
    ->ArgName("server_awake")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->MinTime(1.0);

// What one side of BM_TransportRoundTrip costs the calling thread, summed over its turns:
// the clocks are read nearest the trips, the counters outside them.
struct TripCosts {
    using Clock = std::chrono::steady_clock;
    Clock::duration time{};
    double cpuSeconds = 0;  // processor time: the thread's own work, apart from its waits
    double queuedNs = 0;
    long switches = 0;
    std::uint64_t allocated = 0;

    static double cpu() {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    template <class Trips>
    void add(Trips trips) {
        const double queuedBegan = runQueueWait();
        const long switchesBegan = threadSwitches();
        const std::uint64_t allocationsBegan = allocations;
        const auto began = Clock::now();
        const double cpuBegan = cpu();
        trips();
        const double cpuEnded = cpu();
        const auto ended = Clock::now();
        allocated += allocations - allocationsBegan;
        switches += threadSwitches() - switchesBegan;
        queuedNs += runQueueWait() - queuedBegan;
        cpuSeconds += cpuEnded - cpuBegan;
        time += ended - began;
        last = ended - began;
    }
    Clock::duration last{};
};

// One request, then wait for its reply on the main thread, again and again; against a server
// that sleeps between requests, or one that stays awake. In turns of kTurn trips with the same
// trips over a bare blocking socket (loopbackFloor's), so that both see the same machine: one
// echo-server thread serves both, as two threads the scheduler places apart can differ by more
// than the client's whole cost, and the two take the first turn by turns, as the first is the
// dearer one against an awake server.
void BM_TransportRoundTrip(benchmark::State& state) {
    constexpr int kTurn = 64;
    const bool awake = state.range(0) != 0;
    EchoServer server(awake, 2);
    Rig rig(server);
    Floor floor(server);
    if (floor.fd < 0) {
        state.SkipWithError("cannot connect");
        return;
    }
    FrameReader reader;
    std::vector<std::string> frames;
    TripCosts client, bare;
    while (server.tid() == 0) std::this_thread::yield();
    const std::vector<long> notClient{::gettid(), server.tid()};
    const long othersBefore = otherThreadsSwitches(notClient);
    bool failed = false;
    const auto clientTurn = [&] {
        for (int i = 0; i < kTurn; ++i) {
            const std::int64_t want = rig.delivered + 1;
            CSendDataHelper::SendClientRequest(20, Rig::request(want));
            rig.pumpUntil([&] { return rig.delivered >= want; });
        }
    };
    const auto bareTurn = [&] {
        for (int i = 0; i < kTurn && !failed; ++i) failed = !floor.trip(reader, frames, false);
    };
    for (auto _ : state) {
        if (state.iterations() % 2 == 0) {
            client.add(clientTurn);
            bare.add(bareTurn);
        } else {
            bare.add(bareTurn);
            client.add(clientTurn);
        }
        if (failed) {
            state.SkipWithError("the echo server went");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(client.last).count());
    }
    const double trips = static_cast<double>(state.iterations()) * kTurn;
    const double clientRate = trips / std::chrono::duration<double>(client.time).count();
    const double floorRate = trips / std::chrono::duration<double>(bare.time).count();
    state.SetItemsProcessed(static_cast<std::int64_t>(trips));
    state.counters["msgs_per_s"] = clientRate;
    state.counters["floor_per_s"] = floorRate;
    state.counters["vs_floor"] = clientRate / floorRate;
    state.counters["cpu_us"] = client.cpuSeconds / trips * 1e6;
    state.counters["floor_cpu_us"] = bare.cpuSeconds / trips * 1e6;
    state.counters["queued_us"] = client.queuedNs / trips * 1e-3;
    state.counters["floor_queued_us"] = bare.queuedNs / trips * 1e-3;
    state.counters["switches"] = static_cast<double>(client.switches) / trips;
    state.counters["floor_switches"] = static_cast<double>(bare.switches) / trips;
    state.counters["allocs"] = static_cast<double>(client.allocated) / trips;
    state.counters["floor_allocs"] = static_cast<double>(bare.allocated) / trips;
    state.counters["net_switches"] =
        static_cast<double>(otherThreadsSwitches(notClient) - othersBefore) / trips;
}
BENCHMARK(BM_TransportRoundTrip)
    ->ArgName("server_awake")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->MinTime(1.0);

// A window of requests in flight, as a screen that opens with several requests sends them.
void BM_TransportWindow(benchmark::State& state) {
    Rig rig;
    const auto window = state.range(0);
    for (auto _ : state) {
        const std::int64_t want = rig.delivered + window;
        for (std::int64_t i = 0; i < window; ++i)
            CSendDataHelper::SendClientRequest(20, Rig::request(i));
        rig.pumpUntil([&] { return rig.delivered >= want; });
    }
    const auto messages = static_cast<double>(state.iterations() * window);
    state.SetItemsProcessed(static_cast<std::int64_t>(messages));
    state.counters["msgs_per_s"] = benchmark::Counter(messages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TransportWindow)->Arg(8)->Arg(64)->UseRealTime()->MinTime(1.0);

// Sends one frame again and again, as fast as the client takes it, until the client goes.
class FloodServer : public LoopbackServer {
  public:
    explicit FloodServer(const std::string& frame) {
        while (burst_.size() < (1u << 20)) burst_ += frame;
        start([this] { run(); });
    }
    ~FloodServer() { stop(); }

  private:
    void run() {
        for (;;) {
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            while (::send(fd, burst_.data(), burst_.size(), MSG_NOSIGNAL) > 0) {
            }
            ::close(fd);
        }
    }

    std::string burst_;
};

// From the stop's call to its return, with the network thread busy reading a flood that a
// client keeping up lets go of at once.
void BM_StopUnderFlood(benchmark::State& state) {
    const bool large = state.range(0) != 0;
    std::string body = R"({"id":900,"flag":1,"data":[1)";
    while (body.size() < (large ? kDefaultMaxFrameSize - 2 : 40)) body += ",1";
    FloodServer server(encodeFrame(body + "]}"));
    for (auto _ : state) {
        state.PauseTiming();
        std::atomic<std::int64_t> received{0};
        auto transport = std::make_unique<TcpTransport>();
        transport->attach([&](NetTransportEvent event) {
            if (event.type == NetTransportEvent::Type::Message) ++received;
        });
        transport->start();
        transport->connect(1, "127.0.0.1", server.port());
        while (received < (large ? 1 : 10000))
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        state.ResumeTiming();
        transport.reset();
    }
}
BENCHMARK(BM_StopUnderFlood)
    ->ArgName("max_size_frames")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
