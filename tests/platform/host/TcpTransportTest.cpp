// The network thread against servers that flood or never read: what waits for the client stays
// within its bounds, commands are served meanwhile, and requests that pile up lose the
// connection with its reason; a quiet connection lets the thread sleep.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "platform/host/TcpTransport.h"
#include "support/ScriptedGameServer.h"

namespace platform {
namespace {

using testing::ScriptedGameServer;
using testing::Step;
using Type = NetTransportEvent::Type;

// How long an awaited event may take: long, since a loaded machine (or a sanitizer) can stall
// the threads for seconds; a passing run never waits for it.
constexpr std::chrono::seconds kPatience{30};

// The transport's sink: keeps every event, holds included, until told to let them go.
class Collector {
  public:
    NetTransportSink sink() {
        return [this](NetTransportEvent event) {
            std::lock_guard lock(mutex_);
            if (event.type == Type::Message) ++messages_;
            if (dropAtOnce_) event.hold.reset();
            events_.push_back(std::move(event));
            changed_.notify_all();
        };
    }
    void dropHoldsAtOnce() {
        std::lock_guard lock(mutex_);
        dropAtOnce_ = true;
    }
    void release() {
        std::lock_guard lock(mutex_);
        for (auto& event : events_) event.hold.reset();
    }
    std::size_t messages() {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    bool find(Type type) {
        std::lock_guard lock(mutex_);
        for (const auto& event : events_)
            if (event.type == type) return true;
        return false;
    }
    // The first event of that type and attempt, waited for.
    std::optional<NetTransportEvent> await(Type type, std::uint64_t attempt = 1) {
        std::unique_lock lock(mutex_);
        std::optional<NetTransportEvent> found;
        changed_.wait_for(lock, kPatience, [&] {
            for (const auto& event : events_) {
                if (event.type == type && event.attempt == attempt) {
                    found.emplace();  // all but the hold, which stays with the kept event
                    found->type = event.type;
                    found->attempt = event.attempt;
                    found->reason = event.reason;
                    found->message = event.message;
                    return true;
                }
            }
            return false;
        });
        return found;
    }
    bool awaitMessages(std::size_t n) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kPatience, [&] { return messages_ >= n; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<NetTransportEvent> events_;
    std::size_t messages_ = 0;
    bool dropAtOnce_ = false;
};

// Starts the transport, reporting to the collector, and connects it to the local server.
void startAndConnect(TcpTransport& transport, Collector& collector, int port) {
    transport.attach(collector.sink());
    transport.start();
    transport.connect(1, "127.0.0.1", port);
}

// A hold makes room once, whether it is reset, moved on or ends, and the owner it names lives
// until then.
TEST(MessageHold, LetsGoOnceWhereverItWasMoved) {
    struct Owner {
        std::size_t released = 0;
        int calls = 0;
    };
    const auto release = [](const void* owner, std::size_t bytes) noexcept {
        auto* o = static_cast<Owner*>(const_cast<void*>(owner));
        o->released += bytes;
        ++o->calls;
    };
    auto owner = std::make_shared<Owner>();
    std::weak_ptr<Owner> watch = owner;
    {
        MessageHold a(owner, 5, release);
        MessageHold b(std::move(a));
        EXPECT_FALSE(a);
        EXPECT_TRUE(b);
        MessageHold c;
        c = std::move(b);
        a.reset();
        b.reset();
        EXPECT_EQ(owner->calls, 0);
        c.reset();
        c.reset();
        EXPECT_EQ(owner->calls, 1);
        MessageHold d(owner, 7, release);
        d = MessageHold(owner, 11, release);  // the old one lets go as it is replaced
        EXPECT_EQ(owner->released, 12u);
        MessageHold last(owner, 100, release);
        owner.reset();
        EXPECT_FALSE(watch.expired()) << "the hold keeps its owner";
    }
    EXPECT_TRUE(watch.expired());
}

TEST(TcpTransport, AFloodWaitsForTheClientWithinItsBounds) {
    const Value kilobyte = Value::record({{"text", std::string(1000, 'x')}});
    struct Case {
        const char* name;
        std::size_t maxMessages, maxBytes;
        Value data;
        std::size_t held;  // messages handed out before the transport waits
    } cases[] = {
        {"by messages", 50, 1u << 30, Value::record({{"n", 1}}), 50},
        // Frames of 1,036 bytes: the 64th takes the bytes past 64 KiB.
        {"by bytes", 100000, 64u << 10, kilobyte, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedGameServer server({Step::accept(), Step::flood(900, 1, c.data)});
        Collector collector;
        TcpTransportOptions options;
        options.maxWaitingMessages = c.maxMessages;
        options.maxWaitingBytes = c.maxBytes;
        TcpTransport transport(options);
        startAndConnect(transport, collector, server.port());
        ASSERT_TRUE(collector.awaitMessages(c.held));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(collector.messages(), c.held) << "nothing more while the client holds them";

        collector.release();
        EXPECT_TRUE(collector.awaitMessages(2 * c.held)) << "reading goes on once they are let go";
        transport.close();
        EXPECT_TRUE(server.finish()) << server.failureText();
    }
}

// Both commands come while a server floods the connection: the connect to another server and
// then the stop. How fast the stop is served is measured in bench/ (BM_StopUnderFlood); here
// only that it is served while the flood goes on, whatever the machine's load.
TEST(TcpTransport, CommandsAreServedWhileAServerFloods) {
    const Value small = Value::record({{"n", 1}});
    ScriptedGameServer flooding({Step::accept(), Step::flood(900, 1, small)});
    ScriptedGameServer other({Step::accept(), Step::flood(901, 1, small)});
    Collector collector;
    collector.dropHoldsAtOnce();  // a client that keeps up: the thread reads all it can
    auto transport = std::make_unique<TcpTransport>();
    transport->attach(collector.sink());
    transport->start();
    transport->connect(1, "127.0.0.1", flooding.port());
    ASSERT_TRUE(collector.awaitMessages(5000));

    transport->connect(2, "127.0.0.1", other.port());
    ASSERT_TRUE(collector.await(Type::Connected, 2)) << "a connect while flooded";
    EXPECT_TRUE(flooding.finish()) << "the flooded connection was closed";
    // Messages after the second connect are the second server's: it floods too.
    ASSERT_TRUE(collector.awaitMessages(collector.messages() + 5000));

    auto stopped = std::async(std::launch::async, [&] { transport.reset(); });
    ASSERT_EQ(stopped.wait_for(kPatience), std::future_status::ready) << "the stop was stuck";
    EXPECT_TRUE(other.finish()) << "the stop closed the flooded connection: "
                                << other.failureText();
}

// After an exchange the network thread polls the socket for a moment before it sleeps; a quiet
// connection must then cost no processor time (a busy look that never ends would spin a core
// for as long as the client runs).
TEST(TcpTransport, AQuietConnectionLetsTheNetworkThreadSleep) {
    ScriptedGameServer server({Step::accept(), Step::expect(7), Step::send(7, 1, Value::record({})),
                               Step::awaitClose()});
    Collector collector;
    TcpTransport transport;
    startAndConnect(transport, collector, server.port());
    ASSERT_TRUE(collector.await(Type::Connected));
    transport.send(1, R"({"id":7,"params":{}})");
    ASSERT_TRUE(collector.awaitMessages(1));

    auto processorTime = [] {
        timespec t{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // past the busy look
    const auto before = processorTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_LT(processorTime() - before, std::chrono::milliseconds(100));
    transport.close();
    EXPECT_TRUE(server.finish()) << server.failureText();
}

// A small frame is joined before it is written, a larger one written in two parts: frames on
// either side of that size, sent back to back, each arrive whole and in order.
TEST(TcpTransport, FramesOfEverySizeAroundTheJoinedOneArriveWhole) {
    // Bodies of 2,043 to 2,045 bytes make frames of 2,047 to 2,049.
    const std::size_t bodySizes[] = {2040, 2043, 2044, 2045, 2046, 40, 100000, 2044};
    struct Request {
        std::string text, body;
    };
    std::vector<Request> requests;
    for (const std::size_t size : bodySizes) {
        const int id = static_cast<int>(requests.size()) + 1;
        const std::string head = "{\"id\":" + std::to_string(id) + ",\"params\":{\"text\":\"";
        const std::string tail = "\"}}";
        std::string text(size - head.size() - tail.size(), static_cast<char>('a' + id));
        requests.push_back({text, head + text + tail});
        ASSERT_EQ(requests.back().body.size(), size);
    }
    std::vector<Step> script = {Step::accept()};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        script.push_back(Step::expect(static_cast<std::int64_t>(i) + 1,
                                      [want = requests[i].text](const Value& params) {
                                          return params["text"].asText() == want;
                                      }));
    }
    ScriptedGameServer server(script);
    Collector collector;
    TcpTransport transport;
    startAndConnect(transport, collector, server.port());
    ASSERT_TRUE(collector.await(Type::Connected));
    for (const auto& request : requests) transport.send(1, request.body);
    EXPECT_TRUE(server.finish()) << server.failureText();
    EXPECT_FALSE(collector.find(Type::Lost));
}

// Requests sent while the server is not reading go partly to the socket and partly into the
// transport's own buffer, split anywhere in a frame; the server must still get each one whole.
TEST(TcpTransport, RequestsThatWaitForTheSocketArriveWhole) {
    auto text = [](int i) { return std::string(300000 + 7 * i, static_cast<char>('a' + i)); };
    std::vector<Step> script = {Step::accept(), Step::sleep(std::chrono::milliseconds(300))};
    constexpr int kRequests = 20;
    for (int i = 1; i <= kRequests; ++i) {
        script.push_back(Step::expect(
            i, [text, i](const Value& params) { return params["text"].asText() == text(i); }));
    }
    ScriptedGameServer server(script);
    Collector collector;
    TcpTransport transport;
    startAndConnect(transport, collector, server.port());
    ASSERT_TRUE(collector.await(Type::Connected));
    for (int i = 1; i <= kRequests; ++i) {
        transport.send(1, "{\"id\":" + std::to_string(i) + ",\"params\":{\"text\":\"" + text(i) +
                              "\"}}");
    }
    EXPECT_TRUE(server.finish()) << server.failureText();
    EXPECT_FALSE(collector.find(Type::Lost));
}

TEST(TcpTransport, AServerThatNeverReadsLosesTheConnection) {
    ScriptedGameServer server({Step::accept(), Step::sleep(std::chrono::seconds(20))});
    Collector collector;
    TcpTransportOptions options;
    options.maxUnsentBytes = 256u << 10;
    TcpTransport transport(options);
    startAndConnect(transport, collector, server.port());
    ASSERT_TRUE(collector.await(Type::Connected));

    // Requests go as fast as the client makes them; the kernel's buffers take a few
    // megabytes, then the transport's own, then the connection is lost. The client stops at
    // 64 MB, far past both: the loss must have been decided by then, however late the
    // network thread gets to report it (a busy machine may let the client run on meanwhile).
    const std::string request = R"({"id":7,"params":{"text":")" + std::string(4000, 'x') + "\"}}";
    std::size_t sent = 0;
    while (sent < (64u << 20) && !collector.find(Type::Lost)) {
        transport.send(1, request);
        sent += request.size();
    }
    auto lost = collector.await(Type::Lost);
    ASSERT_TRUE(lost) << "still connected after " << sent << " bytes of requests";
    EXPECT_NE(lost->reason.find("takes no requests"), std::string::npos) << lost->reason;
}

}  // namespace
}  // namespace platform
