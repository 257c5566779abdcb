// The client's own work in one request-reply round trip, apart from the sockets and the threads
// that make BM_TransportRoundTrip noisy: building and encoding a request as a screen does,
// decoding replies of a few typical shapes, and handing a decoded reply to the entry points on
// the main thread.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/host/CSendDataHelper.h"
#include "platform/host/ClientPoster.h"
#include "platform/host/NetSession.h"
#include "platform/host/WireFormat.h"
#include "RoundTripRequest.h"

namespace {

using namespace platform;

// Connects at once and keeps the last request body; its reports go straight to the sink.
class NullTransport : public NetTransport {
  public:
    void attach(NetTransportSink sink) override { sink_ = std::move(sink); }
    void start() override {}
    bool running() const override { return true; }
    void connect(std::uint64_t attempt, const std::string&, int) override {
        NetTransportEvent event;
        event.type = NetTransportEvent::Type::Connected;
        event.attempt = attempt_ = attempt;
        sink_(std::move(event));
    }
    void send(std::uint64_t, std::string_view body) override { last.assign(body); }
    void close() override {}

    void deliver(NetMessage message) {
        NetTransportEvent event;
        event.type = NetTransportEvent::Type::Message;
        event.attempt = attempt_;
        event.message = std::move(message);
        sink_(std::move(event));
    }

    std::string last;

  private:
    NetTransportSink sink_;
    std::uint64_t attempt_ = 0;
};

// A session connected through a NullTransport, whose entry points count what they are given.
struct Session {
    MainThreadQueue queue;
    ClientPoster poster{queue};
    HostEntryPoints entry;
    NullTransport* transport = nullptr;
    std::unique_ptr<NetSession> session;
    std::int64_t delivered = 0;

    Session() {
        entry.FillNetData = [this](const NetEnvelope& envelope) {
            benchmark::DoNotOptimize(envelope.msg_data);
        };
        entry.OnData = [this] { ++delivered; };
        auto owned = std::make_unique<NullTransport>();
        transport = owned.get();
        session = std::make_unique<NetSession>(poster, entry, std::move(owned), nullptr);
        session->connect("127.0.0.1", 1);
        queue.drain();
    }
};

// Parameters built and encoded to the body that goes to the transport.
void BM_EncodeRequest(benchmark::State& state) {
    Session s;
    std::int64_t n = 0;
    for (auto _ : state) {
        s.session->send(20, *roundTripRequest(++n));
        benchmark::DoNotOptimize(s.transport->last.data());
    }
    state.counters["bytes"] = static_cast<double>(s.transport->last.size());
}
BENCHMARK(BM_EncodeRequest);

enum ReplyShape { RoundTripReply, ItemList, TextRows };

// 0: the round trip's echo; 1: a bag's list of 40 items; 2: 20 rows of names and rates with
// Chinese text and escapes.
std::string replyOf(ReplyShape shape) {
    switch (shape) {
        case RoundTripReply:
            return R"({"id":20,"flag":1,"data":{"roleId":12,"token":"0123456789abcdef",)"
                   R"("ids":[0,1,2,3]}})";
        case ItemList: {
            std::string body = R"({"id":1203,"flag":1,"data":{"bagType":1,"items":[)";
            for (int i = 0; i < 40; ++i) {
                if (i) body += ',';
                body += R"({"id":)" + std::to_string(900000 + i) + R"(,"baseId":)" +
                        std::to_string(4000 + i) + R"(,"count":)" + std::to_string(i % 7 + 1) +
                        R"(,"bind":0,"time":1767225600000})";
            }
            return body + "]}}";
        }
        case TextRows: {
            std::string body = R"({"id":3010,"flag":1,"data":[)";
            for (int i = 0; i < 20; ++i) {
                if (i) body += ',';
                body += R"({"name":"火龙\")" + std::to_string(i) +
                        R"(\"","rate":0.)" + std::to_string(i + 1) +
                        R"(,"desc":"第一行\n第二行","tags":["a","b"],"owner":null})";
            }
            return body + "]}";
        }
    }
    return {};
}

void BM_DecodeReply(benchmark::State& state) {
    const std::string body = replyOf(static_cast<ReplyShape>(state.range(0)));
    for (auto _ : state) {
        auto message = decodeServerMessage(body);
        if (!message) {
            state.SkipWithError("does not decode");
            return;
        }
        benchmark::DoNotOptimize(message->data);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_DecodeReply)->ArgName("shape")->DenseRange(RoundTripReply, TextRows);

// A decoded reply from the transport's report to OnData on the main thread, and let go (the
// replies are decoded ahead, outside the timing, a batch at a time).
void BM_DeliverReply(benchmark::State& state) {
    Session s;
    const std::string body = replyOf(RoundTripReply);
    std::vector<NetMessage> batch;
    for (auto _ : state) {
        if (batch.empty()) {
            state.PauseTiming();
            for (int i = 0; i < 1024; ++i) batch.push_back(*decodeServerMessage(body));
            state.ResumeTiming();
        }
        s.transport->deliver(std::move(batch.back()));
        batch.pop_back();
        s.queue.drain();
    }
    if (s.delivered != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("not every reply was delivered");
}
BENCHMARK(BM_DeliverReply);

}  // namespace

BENCHMARK_MAIN();
