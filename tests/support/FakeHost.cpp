/*
 * Replaces the host's socket with a transport that records the client's traffic and lets a test
 * play the server. Connects and requests come down through the host's session and end in the
 * transport's two lists. The test's calls go the other way: each becomes an event that emit passes
 * to the sink given to attach. Events carry the number of the latest connect attempt, so a reply
 * belongs to whichever connect came last.
 */
#include "support/FakeHost.h"

#include "platform/Json.h"

namespace platform::testing {

class FakeHost::Transport : public NetTransport {
  public:
    void attach(NetTransportSink sink) override { sink_ = std::move(sink); }
    void start() override { running_ = true; }
    bool running() const override { return running_; }
    void connect(std::uint64_t attempt, const std::string& host, int port) override {
        attempt_ = attempt;
        open_ = false;
        connects.push_back(ConnectCall{host, port});
        // Comes after attempt_ is stored, so the event carries the new attempt's number and not
        // the previous one.
        if (autoAccept) emit(NetTransportEvent::Type::Connected);
    }
    void send(std::uint64_t attempt, std::string_view body) override {
        // A request sent before the connect is accepted, after a close, or under an older attempt
        // is dropped and never shows in requests.
        if (!open_ || attempt != attempt_) return;
        auto parsed = tryParseJson(body);
        if (parsed) requests.push_back(Request{parsed->get("id").asInt(), parsed->get("params")});
    }
    void close() override { open_ = false; }

    void emit(NetTransportEvent::Type type, std::string reason = {}, NetMessage message = {}) {
        if (type == NetTransportEvent::Type::Connected) open_ = true;
        // A refusal, a timeout or a loss closes the connection; a message leaves the state as it
        // was, so a reply alone never opens one.
        if (type != NetTransportEvent::Type::Connected && type != NetTransportEvent::Type::Message)
            open_ = false;
        NetTransportEvent event;
        event.type = type;
        event.attempt = attempt_;
        event.reason = std::move(reason);
        event.message = std::move(message);
        if (sink_) sink_(std::move(event));
    }

    std::vector<Request> requests;
    std::vector<ConnectCall> connects;
    bool autoAccept = false;

  private:
    NetTransportSink sink_;
    bool running_ = false;
    bool open_ = false;
    std::uint64_t attempt_ = 0;
};

FakeHost::FakeHost(HostConfig config) {
    // Overwrites any log callback the caller put in the config, and must be set before the config
    // is moved into the host.
    config.log = [this](std::string_view line) {
        std::lock_guard lock(logMutex_);
        log_.emplace_back(line);
    };
    host_ = std::make_unique<Host>(queue_, std::move(config));
    auto transport = std::make_unique<Transport>();
    // The plain pointer is taken before ownership moves to the session, because the unique_ptr is
    // empty afterwards.
    transport_ = transport.get();
    host_->net().setTransport(std::move(transport));
}

FakeHost::~FakeHost() = default;

const std::vector<FakeHost::Request>& FakeHost::requests() const { return transport_->requests; }

std::optional<FakeHost::Request> FakeHost::lastRequest(std::int64_t id) const {
    // Searches from the newest, so after requests 1, 2, 1 a lookup of 1 gives the third.
    for (auto it = transport_->requests.rbegin(); it != transport_->requests.rend(); ++it) {
        if (it->id == id) return *it;
    }
    return std::nullopt;
}

std::vector<std::string> FakeHost::logLines() const {
    std::lock_guard lock(logMutex_);
    return log_;
}

void FakeHost::clearRequests() { transport_->requests.clear(); }
const std::vector<FakeHost::ConnectCall>& FakeHost::connects() const {
    return transport_->connects;
}
bool FakeHost::netThreadStarted() const { return transport_->running(); }

void FakeHost::acceptConnect() { transport_->emit(NetTransportEvent::Type::Connected); }
void FakeHost::refuseConnect(const std::string& reason) {
    transport_->emit(NetTransportEvent::Type::ConnectFailed, reason);
}
void FakeHost::timeOutConnect() {
    transport_->emit(NetTransportEvent::Type::ConnectTimedOut, "no answer in time");
}
void FakeHost::loseConnection(const std::string& reason) {
    transport_->emit(NetTransportEvent::Type::Lost, reason);
}

void FakeHost::reply(std::int64_t id, std::int64_t flag, Value data) {
    transport_->emit(NetTransportEvent::Type::Message, {},
                     NetMessage{id, flag, data.isNil() ? Value::table() : std::move(data)});
}

void FakeHost::setAutoAccept(bool on) { transport_->autoAccept = on; }

}  // namespace platform::testing
